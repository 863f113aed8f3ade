# The clip chips, the slot clip picker and the slot view model.
vornakit_test(matrix_clip_chips_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clip_chips/clip_chips_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
