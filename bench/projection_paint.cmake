# Painting the projection canvas at 1920x1080: 128 controls with two labels each, half of them circles
# with their labels along the rim; and a routing update that changes one control's labels.
vornakit_bench(projection_paint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/projection_paint_bench.cpp
  LIBS vornakit_controllers Qt6::Widgets)
