# Control layouts, their documents and the lookups, without widgets.
vornakit_test(controllers_projection_layout_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout/controller_layout_test.cpp
  LIBS vornakit_controllers GTest::gtest_main)
# The layout editor's rules: modes, selection, move, new, combine, remove, tap and long press.
vornakit_test(controllers_layout_editor_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_editor/layout_editor_test.cpp
  LIBS vornakit_controllers GTest::gtest_main)
