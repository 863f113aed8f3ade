# Info, message and issue panels, badges and the beat counter.
vornakit_test(ui_kit_panels_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/panels/panel_formulas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panels/panels_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
