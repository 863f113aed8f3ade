# Document rules and the matrix documents: golden round trips, read errors, text forms, hostile input,
# and the reader against an independent parse of the same texts.
vornakit_test(model_documents_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/documents/document_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documents/matrix_documents_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documents/hostile_input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documents/differential_read_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/documents/settings_writers_test.cpp
  LIBS vornakit_model GTest::gtest_main)
if(TARGET model_documents_test)
  # Each source pays the JSON and document headers again: merged in pairs they pay it half as often.
  vornakit_merge_units(model_documents_test 2)
  target_compile_definitions(model_documents_test PRIVATE
    VORNAKIT_FUZZ_CORPUS="${PROJECT_SOURCE_DIR}/fuzz/corpus")
endif()
