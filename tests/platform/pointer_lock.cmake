# The pointer-lock channel against a fake native side, and the Qt pointer lock under a real X server.
vornakit_test(platform_pointer_lock_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pointer_lock/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pointer_lock/fake_pointer_lock.h
    ${CMAKE_CURRENT_LIST_DIR}/pointer_lock/pointer_lock_test.cpp
  LIBS vornakit_platform_widgets Qt6::Widgets Qt6::Test)
vornakit_test(platform_pointer_lock_xvfb_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pointer_lock/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pointer_lock/pointer_lock_xvfb_test.cpp
  LIBS vornakit_platform_widgets Qt6::Widgets Qt6::Test)
