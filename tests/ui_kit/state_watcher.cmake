# The watcher through which views follow state.
vornakit_test(ui_kit_state_watcher_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/state_watcher/state_watcher_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
