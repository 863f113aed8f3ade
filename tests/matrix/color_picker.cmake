# The palette colour picker and the display palette.
vornakit_test(matrix_color_picker_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/color_picker/color_picker_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
