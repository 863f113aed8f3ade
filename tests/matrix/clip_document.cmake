# The clip document that SetClipData carries, the inspector's clip edits, quick actions and tempo.
vornakit_test(matrix_clip_document_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clip_document/clip_document_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clip_document/clip_actions_test.cpp
  LIBS vornakit_matrix vornakit_test_support)
