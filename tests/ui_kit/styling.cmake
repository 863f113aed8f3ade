# Theme colours, tints, gradients, cell frame colours, bundled fonts and the icon table.
vornakit_test(ui_kit_styling_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/styling/styling_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
