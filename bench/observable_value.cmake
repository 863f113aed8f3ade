# Live grid values: a slot update must stay well below 1 µs.
vornakit_bench(bench_observable_value SOURCES ${CMAKE_CURRENT_LIST_DIR}/observable_value_bench.cpp LIBS vornakit_platform)
