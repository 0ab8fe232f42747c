suite_tool(wavephasor_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/wavephasor_bench.cpp LIBS wavephasor_windows bench_headless_main)
