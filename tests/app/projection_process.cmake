# The Projection page as users reach it: clicks in the shipped executable under Xvfb against the gRPC
# test host (a copy of the frame in the test process tells where each control is).
vornakit_test(app_projection_process_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/user_input/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.h
    ${CMAKE_CURRENT_LIST_DIR}/user_input/frame_replica.cpp
    ${CMAKE_CURRENT_LIST_DIR}/user_input/projection_process_test.cpp
  LIBS vornakit_app vornakit_test_support vornakit_app_driver Qt6::Widgets Qt6::Test)
target_compile_definitions(app_projection_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_projection_process_test vornakit-app)
