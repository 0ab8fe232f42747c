suite_tool(zeiger_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Zeiger_bench.cpp LIBS zeiger benchmark::benchmark)
