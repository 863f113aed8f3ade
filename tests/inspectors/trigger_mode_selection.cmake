# The trigger-mode selection shared by the column and matrix inspectors, without widgets.
vornakit_test(inspectors_trigger_mode_selection_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trigger_mode_selection/trigger_mode_selection_test.cpp
  LIBS vornakit_inspectors GTest::gtest_main)
