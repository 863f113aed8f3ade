# Applying a changed clip to an open clip inspector.
vornakit_bench(clip_inspector_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/clip_inspector_bench.cpp
  LIBS vornakit_inspectors Qt6::Widgets)
