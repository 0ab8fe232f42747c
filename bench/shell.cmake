suite_tool(shell_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp LIBS bench_headless_main)
