# Events, controllers, presets, instance, units, engine and app settings documents.
vornakit_test(model_settings_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/settings/app_enums_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/app_settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/control_units_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/controllers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/dev_status_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/engine_settings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/info_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/notification_test.cpp
  LIBS vornakit_model GTest::gtest_main)
# Merged units: each source pays the JSON and document headers again.
vornakit_merge_units(model_settings_test 4)
