# Continuous slot and column updates on a 64 x 256 grid with 128 playing slots: under 1 µs per slot
# update and no heap allocation per update.
vornakit_bench(bench_update_appliers SOURCES ${CMAKE_CURRENT_LIST_DIR}/update_appliers_bench.cpp
  LIBS vornakit_host_api Qt6::Core)
target_compile_definitions(bench_update_appliers PRIVATE QT_NO_KEYWORDS)
