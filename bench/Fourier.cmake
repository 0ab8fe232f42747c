suite_tool(Fourier_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Fourier_bench.cpp LIBS fourier_windows bench_headless_main)
