# The clip document that SetClipData carries, the inspector's clip edits, quick actions and tempo.
vornakit_test(matrix_clip_document_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/clip_document/clip_document_test.cpp
  LIBS vornakit_matrix GTest::gtest_main)
