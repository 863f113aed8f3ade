# The scene column: row cells and their list, the matrix cell and the master output cell, over the gRPC
# and the embedded test host.
vornakit_test(matrix_scene_column_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_column/scene_cell_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_column/scene_column_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
