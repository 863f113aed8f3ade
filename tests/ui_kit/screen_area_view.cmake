# The important areas of a page and their highlighting.
vornakit_test(ui_kit_screen_area_view_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_area_view/screen_area_view_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
