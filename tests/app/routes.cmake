# The route table.
vornakit_test(app_routes_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routes/routes_test.cpp
  LIBS vornakit_app vornakit_test_support Qt6::Widgets Qt6::Test)

# The built executable's first page against the gRPC test host.
vornakit_test(app_routes_process_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/routes/routes_process_test.cpp
  LIBS vornakit_test_support Qt6::Core GTest::gtest_main)
target_compile_definitions(app_routes_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_routes_process_test vornakit-app)
