# The selection list and the drop-down field: navigation, filtering, the reported key.
vornakit_test(ui_kit_selection_list_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/selection_list/selection_list_logic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_list/selection_list_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
