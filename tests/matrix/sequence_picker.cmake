# The toolbar's sequence picker button.
vornakit_test(matrix_sequence_picker_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sequence_picker/sequence_picker_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
