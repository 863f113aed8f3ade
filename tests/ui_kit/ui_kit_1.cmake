# UI kit I: help, styling, painters, selection lists, splits, cell frame, buttons, small views.
vornakit_test(ui_kit_1_logic_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kit1/logic_test.cpp
  LIBS vornakit_ui_kit GTest::gtest_main)
vornakit_test(ui_kit_1_widgets_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit1/widget_test_support.h
    ${CMAKE_CURRENT_LIST_DIR}/kit1/help_widgets_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit1/selection_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit1/gallery_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
