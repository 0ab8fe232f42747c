suite_tool(Bragg_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Bragg_bench.cpp LIBS bragg_windows bench_headless_main)
target_include_directories(Bragg_bench PRIVATE ${CMAKE_SOURCE_DIR}/Bragg)
