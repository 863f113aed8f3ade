# Control views: geometry and colours by table, borders and labels by pixels.
vornakit_test(controllers_control_view_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_view/control_view_test.cpp
  LIBS vornakit_controllers Qt6::Test)
# The projection viewer: states, canvas, partial repaints, gestures, and the "knobwire" link against
# both test hosts.
vornakit_test(controllers_projection_viewer_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/projection_viewer/projection_viewer_test.cpp
  LIBS vornakit_controllers vornakit_test_support Qt6::Test)
