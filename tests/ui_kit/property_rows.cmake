# Property rows and sections.
vornakit_test(ui_kit_property_rows_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/property_rows/property_rows_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
