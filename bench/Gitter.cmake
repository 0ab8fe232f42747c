suite_tool(Gitter_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Gitter_bench.cpp LIBS gitter_windows bench_headless_main)
target_include_directories(Gitter_bench PRIVATE ${CMAKE_SOURCE_DIR}/Gitter)
