# Control layouts, their documents and the lookups, without widgets.
vornakit_test(controllers_projection_layout_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout/controller_layout_test.cpp
  LIBS vornakit_controllers GTest::gtest_main)
# The layout editor's rules: modes, selection, move, new, combine, remove, tap and long press.
vornakit_test(controllers_layout_editor_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_editor/layout_editor_test.cpp
  LIBS vornakit_controllers GTest::gtest_main)
# The Projection page against the test hosts of both transports: fetch, edit, save, unit chips, settings.
vornakit_test(controllers_projection_page_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/projection_page/projection_page_test.cpp
  LIBS vornakit_controllers vornakit_test_support Qt6::Test)
