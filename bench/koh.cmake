suite_tool(koh_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/koh_bench.cpp LIBS koh_windows bench_headless_main)
target_include_directories(koh_bench PRIVATE ${CMAKE_SOURCE_DIR}/koh)
