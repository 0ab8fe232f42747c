suite_tool(frequ_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/frequ_bench.cpp LIBS frequ_windows bench_headless_main)
