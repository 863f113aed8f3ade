# What the slot cells and clip chips share: clip colours, offline clips, drag payloads.
vornakit_test(matrix_cell_core_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_core/slot_colors_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_core/drag_payloads_test.cpp
  LIBS vornakit_matrix Qt6::Test)
