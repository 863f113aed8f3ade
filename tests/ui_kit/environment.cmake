# The environment's clock and URL launcher, and the blink clock.
vornakit_test(ui_kit_environment_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/environment/environment_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
