# Builds one layering probe. With MISSING set, the build must fail with exactly one error: the probe's
# own source cannot find that header. Without it, the build must succeed.
# cmake -DBUILD_DIR=... -DTARGET=... -DSOURCE=<file name> [-DMISSING=<header>] -P build_probe.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(NOT MISSING)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SOURCE} must compile:\n${output}")
  endif()
  return()
endif()

if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but it must not reach ${MISSING}:\n${output}")
endif()
# File names here hold no other character that a regular expression treats specially.
string(REPLACE "." "\\." source_pattern "${SOURCE}")
string(REPLACE "." "\\." header_pattern "${MISSING}")
# GCC's wording, then Clang's.
set(expected "${source_pattern}:[0-9]+:[0-9]+: fatal error: (${header_pattern}: No such file or directory|'${header_pattern}' file not found)")
string(REGEX MATCHALL "error:" errors "${output}")
list(LENGTH errors error_count)
if(NOT output MATCHES "${expected}" OR NOT error_count EQUAL 1)
  message(FATAL_ERROR "${SOURCE} must fail only on the missing ${MISSING}:\n${output}")
endif()
