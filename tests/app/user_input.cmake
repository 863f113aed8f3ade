# The pages as users reach them: keys and clicks in the shipped executable under Xvfb (with a copy of
# its frame in the test process to find where a control is), and the same through the library entry
# point embedded in an in-process host.
vornakit_test(app_user_input_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/clip_launcher_process_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/matrix_page_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_user_input_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_user_input_process_test vornakit-app)

# One scenario per executable: the app-wide container and the application object exist once.
vornakit_test(app_user_input_embedded_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/embedded_host_script.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/embedded_host_script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/clip_launcher_embedded_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Test GTest::gtest_main)
vornakit_test(app_user_input_matrix_embedded_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/embedded_host_script.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/embedded_host_script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/matrix_gestures_embedded_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Test GTest::gtest_main)

# The row and slot panels of the side pane in the shipped executable.
vornakit_test(app_row_slot_inspector_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/gesture_matrix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/row_slot_inspector_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_row_slot_inspector_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_row_slot_inspector_process_test vornakit-app)

# The controller page of the shipped executable against the gRPC test host.
vornakit_test(app_user_input_controllers_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/controllers_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_user_input_controllers_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_user_input_controllers_process_test vornakit-app)

# The track panels in the shipped executable under Xvfb.
vornakit_test(app_track_panel_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/track_panel_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_track_panel_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_track_panel_process_test vornakit-app)
