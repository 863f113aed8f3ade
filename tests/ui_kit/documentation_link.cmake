# Documentation addresses of help items and the kebab-case form of their keys.
vornakit_test(ui_kit_documentation_link_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/documentation_link/documentation_link_test.cpp
  LIBS vornakit_ui_kit GTest::gtest_main)
