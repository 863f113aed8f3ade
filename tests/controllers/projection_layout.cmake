# Control layouts, their documents and the lookups, without widgets.
vornakit_test(controllers_projection_layout_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout/controller_layout_test.cpp
  LIBS vornakit_controllers GTest::gtest_main)
