# The real processes' start: the topic programs from build/bin next to a bare Qt window.
suite_tool(bare_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp LIBS shell)
suite_tool(process_start_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/process_start_bench.cpp LIBS Qt6::Core benchmark::benchmark bench_real_display)
add_dependencies(process_start_bench bare_window)
