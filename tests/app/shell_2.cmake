# The shell's second part: the clip-launcher gate, the app settings page and the side pane.
vornakit_test(app_shell_2_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/settings_content_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/settings_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/gate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/side_pane_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Widgets Qt6::DBus Qt6::Test)
if(TARGET app_shell_2_test)
  target_compile_definitions(app_shell_2_test PRIVATE
    VORNAKIT_DOCS_BASE_URL="${VORNAKIT_DOCS_BASE_URL}"
    VORNAKIT_WEBSITE_URL="${VORNAKIT_WEBSITE_URL}")
endif()
# The first values of the matrix-scope holders that the gate and the title bar read.
vornakit_test(app_clip_launcher_holders_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_2/clip_launcher_holders_test.cpp
  LIBS vornakit_app Qt6::Widgets)
