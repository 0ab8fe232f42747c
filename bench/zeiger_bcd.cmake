suite_tool(zeiger_bcd_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/zeiger_bcd_bench.cpp LIBS zeiger benchmark::benchmark)
