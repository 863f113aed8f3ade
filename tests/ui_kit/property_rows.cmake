# Property rows and sections.
vornakit_test(ui_kit_property_rows_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property_rows/property_rows_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
