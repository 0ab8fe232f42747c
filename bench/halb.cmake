suite_tool(halb_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/halb_bench.cpp LIBS halb_windows bench_headless_main)
target_include_directories(halb_bench PRIVATE ${CMAKE_SOURCE_DIR}/halb)
