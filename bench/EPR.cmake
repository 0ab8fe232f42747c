suite_tool(EPR_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/EPR_bench.cpp LIBS epr_windows bench_headless_main)
target_include_directories(EPR_bench PRIVATE ${CMAKE_SOURCE_DIR}/EPR)
