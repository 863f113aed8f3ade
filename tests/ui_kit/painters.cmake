# Painter geometry, the waveform outline and its column fill.
vornakit_test(ui_kit_painters_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/painters/painters_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/painters/waveform_columns_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
