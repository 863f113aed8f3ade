# The option selectors' tables and the mode pickers' texts, without widgets.
vornakit_test(inspectors_option_selectors_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/option_selectors/option_selectors_test.cpp
  LIBS vornakit_inspectors GTest::gtest_main)
