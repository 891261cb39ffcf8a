# Compiles a source that includes one header, with a layer's include roots alone, and checks that
# the header is visible or hidden as the layer order says.
#   cmake -DCOMPILER=<c++> -DROOTS=<root|root...> -DHEADER=<ui/View.hpp> -DEXPECT=<visible|hidden>
#         -DPROBE=<file to write> -P CheckInclude.cmake
string(REPLACE "|" ";" roots "${ROOTS}")
list(TRANSFORM roots PREPEND "-I")
file(WRITE ${PROBE} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${roots} ${PROBE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(EXPECT STREQUAL "visible")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${HEADER} does not compile with ${ROOTS}:\n${output}")
  endif()
elseif(EXPECT STREQUAL "hidden")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} is visible with ${ROOTS}")
  endif()
  # Failing for another reason would prove nothing.
  string(REPLACE "." "\\." header_pattern "${HEADER}")
  if(NOT output MATCHES "${header_pattern}'? file not found|${header_pattern}: No such file")
    message(FATAL_ERROR "${HEADER} failed to compile, but not as a missing header:\n${output}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be visible or hidden, not '${EXPECT}'")
endif()
