# Which inspector views a selection shows.
vornakit_test(inspectors_inspector_views_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/inspector_views/inspector_views_test.cpp
  LIBS vornakit_inspectors GTest::gtest_main)
