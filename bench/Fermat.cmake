suite_tool(Fermat_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Fermat_bench.cpp LIBS fermat_windows bench_headless_main)
target_include_directories(Fermat_bench PRIVATE ${CMAKE_SOURCE_DIR}/Fermat)
