# The watcher through which views follow state.
vornakit_test(ui_kit_state_watcher_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kit1/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_watcher/state_watcher_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
