suite_tool(ropetheory_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ropetheory_bench.cpp LIBS ropetheory_windows bench_headless_main)
