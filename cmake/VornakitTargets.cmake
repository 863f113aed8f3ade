# Common settings for every target of the project.
set(VORNAKIT_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

# vornakit_include_root(<out-var> <name> <files>...): a directory of the build tree that holds links
# to the headers among <files> only, at their paths below src/. A library's include directory is its
# root and never src/ itself, so that code reaches a header only through a library it links.
function(vornakit_include_root out name)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  # Made anew at every configure: a header moved to another library must not stay reachable here.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(file ${ARGN})
    if(NOT file MATCHES "\\.h$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${file})
    get_filename_component(dir ${root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${file} ${root}/${relative} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# vornakit_library(<name> [QT] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# QT turns on AUTOMOC (only for targets that have Q_OBJECT classes). The library exposes the headers
# among its SOURCES.
function(vornakit_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  vornakit_include_root(root ${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  target_compile_options(${name} PRIVATE ${VORNAKIT_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
  endif()
endfunction()

# vornakit_test(<name> [QT] [XVFB] SOURCES ... LIBS ...)
# One executable per group of tests, run headless. XVFB tests need a real X server (see scripts/test.sh).
function(vornakit_test name)
  cmake_parse_arguments(ARG "QT;XVFB" "" "SOURCES;LIBS" ${ARGN})
  # A test left out quietly would look green: a missing source fails the configure, here as in CI.
  foreach(src ${ARG_SOURCES})
    if(NOT EXISTS ${src})
      message(FATAL_ERROR "Test ${name}: ${src} does not exist")
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  # Headers of src/ come only through LIBS, so a test reaches only what it links.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VORNAKIT_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF QT_TESTCASE_BUILDDIR ".")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_XVFB)
    # Every such test moves the one X pointer and keyboard focus: never two at a time.
    set_tests_properties(${name} PROPERTIES LABELS xvfb RESOURCE_LOCK x_input
      ENVIRONMENT "VORNAKIT_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;VORNAKIT_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

function(vornakit_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VORNAKIT_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vornakit_glob_library(<name> [QT] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...]): a library of every
# .cpp/.h in the calling folder (not below it).
function(vornakit_glob_library name)
  cmake_parse_arguments(ARG "QT" "" "PUBLIC_LIBS;PRIVATE_LIBS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(cpps ${srcs} ${ARG_EXTRA_SOURCES})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # Nothing to compile yet: headers only.
    add_library(${name} INTERFACE)
    vornakit_include_root(root ${name} ${srcs} ${ARG_EXTRA_SOURCES})
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
    return()
  endif()
  set(qt_flag)
  if(ARG_QT)
    set(qt_flag QT)
  endif()
  vornakit_library(${name} ${qt_flag} SOURCES ${srcs} ${ARG_EXTRA_SOURCES}
    PUBLIC_LIBS ${ARG_PUBLIC_LIBS} PRIVATE_LIBS ${ARG_PRIVATE_LIBS})
endfunction()

# vornakit_merge_units(<target> <per-unit>): compiles the target's .cpp sources in merged units of
# <per-unit> sources each, in their listed order. The units include the sources by relative path, so
# that ccache's base directory still shares them between checkouts (CMake's unity build includes by
# absolute path). Each source still compiles and links on its own everywhere else (fuzz targets).
function(vornakit_merge_units target per_unit)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/merged_units)
  set(index 0)
  set(unit 0)
  set(content "// Generated by vornakit_merge_units: the sources of one merged unit.\n")
  foreach(src ${sources})
    file(RELATIVE_PATH relative ${dir} ${src})
    string(APPEND content "#include \"${relative}\"\n")
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR index "${index} + 1")
    math(EXPR rest "${index} % ${per_unit}")
    if(rest EQUAL 0 OR index EQUAL count)
      set(file ${dir}/${target}_${unit}.cpp)
      # Written only when its text changes, so that a configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
      target_sources(${target} PRIVATE ${file})
      math(EXPR unit "${unit} + 1")
      set(content "// Generated by vornakit_merge_units: the sources of one merged unit.\n")
    endif()
  endforeach()
endfunction()
