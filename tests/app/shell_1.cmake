# The shell's frame: title bar, home page and instance actions, help and About, themes, the toast and
# the start-up gate view.
vornakit_test(app_shell_1_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/shell_test_support.h
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/frame_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/themed_surfaces_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/home_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/theme_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/toast_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/help_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/gate_view_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_1/frame_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Widgets Qt6::DBus Qt6::Test)
if(TARGET app_shell_1_test)
  target_compile_definitions(app_shell_1_test PRIVATE
    VORNAKIT_DOCS_BASE_URL="${VORNAKIT_DOCS_BASE_URL}"
    VORNAKIT_WEBSITE_URL="${VORNAKIT_WEBSITE_URL}")
endif()
