suite_tool(refl_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/refl_bench.cpp LIBS refl_windows bench_headless_main)
target_include_directories(refl_bench PRIVATE ${CMAKE_SOURCE_DIR}/refl)
