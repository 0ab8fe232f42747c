suite_tool(Linse_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Linse_bench.cpp LIBS linse_windows bench_headless_main)
target_include_directories(Linse_bench PRIVATE ${CMAKE_SOURCE_DIR}/Linse)
