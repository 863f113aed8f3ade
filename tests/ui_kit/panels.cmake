# Info, message and issue panels, badges and the beat counter.
vornakit_test(ui_kit_panels_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panels/panel_formulas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/panels/panels_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
