# REAPER peak files: reading, the choice of mipmap, peak indexes and the clip's ranges.
vornakit_test(model_peak_file_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/peak_file/peak_file_test.cpp
  LIBS vornakit_model GTest::gtest_main)
