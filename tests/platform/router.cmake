# Path patterns, redirects, the not-found page and the router's view.
vornakit_test(platform_router_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/router/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/router/router_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/router/window_facade_test.cpp
  LIBS vornakit_platform_widgets Qt6::Widgets Qt6::Test)
