# The watcher through which views follow state.
vornakit_test(ui_kit_state_watcher_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_watcher/state_watcher_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
