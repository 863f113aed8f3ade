# Theme colours, tints, gradients, cell frame colours, bundled fonts and the icon table.
vornakit_test(ui_kit_styling_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/styling/styling_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
