# The painted slot grid: geometry, watching, painting, gestures and drops against real hosts.
vornakit_test(matrix_slot_grid_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_grid/grid_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_grid/slot_grid_gestures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_grid/slot_grid_view_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_grid/slot_grid_shots_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_grid/unit_frame_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
