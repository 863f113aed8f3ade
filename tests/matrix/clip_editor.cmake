# The clip editor pane: detail loading against the gRPC test host, the waveform box and its drawing.
vornakit_test(matrix_clip_editor_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clip_editor/clip_editor_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
