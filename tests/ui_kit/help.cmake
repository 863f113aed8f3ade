# Help items, tooltips and the hover that publishes help.
vornakit_test(ui_kit_help_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/help/help_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
