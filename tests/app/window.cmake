# Window geometry and state, and the settings store.
vornakit_test(app_window_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/window_geometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/window_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/settings_store_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Widgets Qt6::Test)
