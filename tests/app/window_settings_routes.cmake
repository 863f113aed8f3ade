# Window geometry and state, the settings store, the route table. The shell's sources under test are
# compiled in here, so that these tests depend only on the libraries those sources use.
set(window_settings_routes_sources
  ${PROJECT_SOURCE_DIR}/src/app/command_line.cpp
  ${PROJECT_SOURCE_DIR}/src/app/window_geometry.cpp
  ${PROJECT_SOURCE_DIR}/src/app/settings_store.cpp
  ${PROJECT_SOURCE_DIR}/src/app/routes.cpp
  ${PROJECT_SOURCE_DIR}/src/app/window_state.cpp
  ${PROJECT_SOURCE_DIR}/src/ui_kit/app_settings_state.cpp
  ${PROJECT_SOURCE_DIR}/src/ui_kit/pane_visibility.cpp)
vornakit_test(app_window_settings_routes_test QT
  SOURCES
    ${window_settings_routes_sources}
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/window_geometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/settings_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/routes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_settings_routes/window_state_test.cpp
  LIBS vornakit_host_api vornakit_test_support Qt6::Widgets Qt6::Test)
