# The column inspector as users reach it: clicks and keys in the shipped executable under Xvfb.
vornakit_test(app_column_inspector_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/column_inspector_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_column_inspector_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_column_inspector_process_test vornakit-app)
