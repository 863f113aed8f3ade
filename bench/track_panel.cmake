# The track row of a 64-column matrix page taking one continuous column reply: only the meters of the
# visible track panels repaint, within 0.5 ms.
vornakit_bench(track_panel_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/track_panel_bench.cpp
  LIBS vornakit_inspectors Qt6::Widgets)
