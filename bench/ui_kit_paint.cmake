# Painting the kit's live views: peak meter, rotary knob, waveform of 10 minutes of stereo peaks.
vornakit_bench(ui_kit_paint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui_kit_paint_bench.cpp
  LIBS vornakit_ui_kit Qt6::Widgets)
