suite_tool(Michelson_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Michelson_bench.cpp LIBS michelson_windows bench_headless_main)
target_include_directories(Michelson_bench PRIVATE ${CMAKE_SOURCE_DIR}/Michelson)
