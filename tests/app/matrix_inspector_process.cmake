# The matrix inspector in the shipped executable: clicks under Xvfb, the host's record.
vornakit_test(app_matrix_inspector_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/matrix_inspector_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_matrix_inspector_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_matrix_inspector_process_test vornakit-app)
