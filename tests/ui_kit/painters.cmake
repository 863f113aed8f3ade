# Painter geometry, the waveform outline and its column fill.
vornakit_test(ui_kit_painters_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painters/painters_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painters/waveform_columns_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
