suite_tool(Welle_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Welle_bench.cpp LIBS welle_windows bench_headless_main)
