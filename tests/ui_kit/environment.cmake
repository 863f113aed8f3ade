# The environment's clock and URL launcher, and the blink clock.
vornakit_test(ui_kit_environment_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/environment/environment_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
