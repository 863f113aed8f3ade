# Help items, tooltips and the hover that publishes help.
vornakit_test(ui_kit_help_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help/help_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
