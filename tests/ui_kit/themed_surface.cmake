# A themed fill and the kit's text colours, which follow the current theme.
vornakit_test(ui_kit_themed_surface_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/themed_surface/themed_surface_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
