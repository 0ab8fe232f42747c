suite_tool(Huygens_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Huygens_bench.cpp LIBS huygens_windows bench_headless_main)
target_include_directories(Huygens_bench PRIVATE ${CMAKE_SOURCE_DIR}/Huygens)
