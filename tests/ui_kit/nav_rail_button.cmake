# The navigation rail's button.
vornakit_test(ui_kit_nav_rail_button_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nav_rail_button/nav_rail_button_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
