suite_tool(feld_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Feld_bench.cpp LIBS feld_windows bench_headless_main)
