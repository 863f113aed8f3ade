# The scene column's row list with 256 rows: building it for a new matrix, and following a selection.
vornakit_bench(scene_rows_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_rows_bench.cpp
  LIBS vornakit_matrix Qt6::Widgets)
