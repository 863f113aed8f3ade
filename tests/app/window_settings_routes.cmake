# Window geometry and state, the settings store, the route table.
vornakit_test(app_window_settings_routes_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/window_geometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/settings_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/routes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/window_state_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Widgets Qt6::Test)
