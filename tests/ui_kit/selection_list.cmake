# The selection list and the drop-down field: navigation, filtering, the reported key.
vornakit_test(ui_kit_selection_list_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_list/selection_list_logic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_list/selection_list_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
