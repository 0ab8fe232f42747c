suite_tool(slitpattern_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/slitpattern_bench.cpp
  LIBS slitpattern_window slitpattern_model benchmark::benchmark)
