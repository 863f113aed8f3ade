# The slot cell's rules, pure functions of the slot's state.
vornakit_test(matrix_slot_cell_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_cell/slot_cell_model_test.cpp
  LIBS vornakit_matrix Qt6::Test)
