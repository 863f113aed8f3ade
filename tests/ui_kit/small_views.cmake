# The small shared views: dialogs, settings rows, chips, tiles, indicators, strips.
vornakit_test(ui_kit_small_views_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/small_views/small_views_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
