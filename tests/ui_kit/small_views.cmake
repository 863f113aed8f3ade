# The small shared views: dialogs, settings rows, chips, tiles, indicators, strips.
vornakit_test(ui_kit_small_views_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/small_views/small_views_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
