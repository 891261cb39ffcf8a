include(GNUInstallDirs)

# Built libraries lie together, and the library's resources beside them, so the build tree finds
# its resources by the same rule as an installed library. Set per target, not globally, so that a
# project adding ours as a subdirectory keeps its own output layout.
set(TW_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(TW_INSTALL_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/ZRTonewrightUI)

# One library target per layer; sources are picked up from the layer's folder so that adding a
# file never needs a build-file edit.
#
# Each layer has an include root of its own in which only its headers are visible: by default a
# folder of the build tree holding one link, named after the layer's folder ("rx"), to that
# folder, so "rx/Publisher.hpp" resolves and no other layer's headers do. INCLUDE_ROOT names a
# folder of the sources that is the root itself (the library's src/). A layer sees the roots of
# the layers it depends on and no others.
#
# Each layer and its headers go into the exported package, except with NO_INSTALL.
function(tw_add_layer target)
  cmake_parse_arguments(ARG "NO_INSTALL" "ALIAS;TYPE;INCLUDE_ROOT" "DEPS;DIRS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_TYPE)
    set(ARG_TYPE SHARED)
  endif()

  if(ARG_INCLUDE_ROOT)
    set(root ${ARG_INCLUDE_ROOT})
    set(header_destination ${TW_INSTALL_INCLUDE_ROOT})
  else()
    get_filename_component(prefix ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    set(header_destination ${TW_INSTALL_INCLUDE_ROOT}/${prefix})
  endif()

  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} ${ARG_TYPE} ${sources})
    set(scope PUBLIC)
    tw_warnings(${target})
    if(ARG_TYPE STREQUAL "SHARED")
      # Calls inside a library go straight to its own functions (and may inline them) instead of
      # through the dynamic linker's stubs: nothing is meant to interpose on them.
      target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
    set_target_properties(${target} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${TW_LIBRARY_OUTPUT_DIRECTORY}
      INSTALL_RPATH "$ORIGIN")
  else()
    # A layer that is headers only so far.
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${root}> $<INSTALL_INTERFACE:${TW_INSTALL_INCLUDE_ROOT}>)
  target_compile_features(${target} ${scope} cxx_std_20)
  target_link_libraries(${target} ${scope} ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${ARG_ALIAS})
  add_library(ZRTonewrightUI::${ARG_ALIAS} ALIAS ${target})

  # Every root the layer sees, for the checks that nothing above it is visible.
  set(roots ${root})
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      get_target_property(dep_roots ${dep} TW_INCLUDE_ROOTS)
      if(dep_roots)
        list(APPEND roots ${dep_roots})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES roots)
  set_target_properties(${target} PROPERTIES TW_INCLUDE_ROOTS "${roots}")

  if(NOT ARG_NO_INSTALL)
    install(TARGETS ${target} EXPORT ZRTonewrightUITargets
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(ARG_INCLUDE_ROOT)
      set(header_source ${ARG_INCLUDE_ROOT}/)
    else()
      set(header_source ${CMAKE_CURRENT_SOURCE_DIR}/)
    endif()
    install(DIRECTORY ${header_source} DESTINATION ${header_destination}
      FILES_MATCHING PATTERN "*.hpp" PATTERN "*.h")
  endif()
endfunction()

function(tw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# One test executable per folder of tests/.
function(tw_add_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  tw_warnings(${name})
  # Line tables are enough to place a test's failure; full debug information of test files,
  # whose bodies build many views each, costs a quarter of their compile time and memory. The
  # debug preset keeps it whole.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
