# Split panes and the views that share their layout.
vornakit_test(ui_kit_split_pane_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/split_pane/split_pane_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
