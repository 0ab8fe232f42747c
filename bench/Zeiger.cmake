suite_tool(zeiger_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Zeiger_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/Zeiger_bcd_bench.cpp
  LIBS zeiger bench_headless_main)
