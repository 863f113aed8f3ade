# The controller list and the settings dialog against the test hosts of both transports.
vornakit_test(controllers_settings_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings/controller_list_test.cpp
  LIBS vornakit_controllers vornakit_test_support Qt6::Test)
