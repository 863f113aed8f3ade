# The matrix pages' small views: segmented bar, pan and play-rate knobs, pane toggler, containers,
# template panel and create prompt (over both transports), with their screenshots.
vornakit_test(matrix_small_views_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/small_views/segmented_bar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/small_views/knobs_and_toggler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/small_views/body_views_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/small_views/context_tint_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
