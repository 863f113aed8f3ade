# The update appliers and the state they write: grid, track registry, matrix and global holders.
vornakit_test(host_api_appliers_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/appliers/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appliers/appliers_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/appliers/matrix_grid_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appliers/occasional_matrix_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appliers/scope_appliers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appliers/global_appliers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appliers/end_to_end_test.cpp
  LIBS vornakit_host_api vornakit_platform_widgets vornakit_test_support Qt6::Core)
if(TARGET host_api_appliers_test)
  target_compile_definitions(host_api_appliers_test PRIVATE QT_NO_KEYWORDS)
endif()
