# Painting the slot grid: a full 1920x1080 frame of playing cells, a frame where 64 cells changed, and
# the whole page: a pixel of linked sideways scrolling and a selection change.
vornakit_bench(slot_grid_paint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/slot_grid_paint_bench.cpp
  LIBS vornakit_matrix Qt6::Widgets)
