# Split panes and the views that share their layout.
vornakit_test(ui_kit_split_pane_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/split_pane/split_pane_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
