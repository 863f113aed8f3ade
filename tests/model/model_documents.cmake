# Document rules and the matrix documents: golden round trips, read errors, text forms, hostile input.
vornakit_test(model_documents_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/documents/document_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documents/matrix_documents_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documents/hostile_input_test.cpp
  LIBS vornakit_model GTest::gtest_main)
