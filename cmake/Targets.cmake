# One folder is one target, made of every source file below it.

function(_lanternfold_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# lanternfold_library(hints/solver USES solving) defines the library hints_solver.
function(lanternfold_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATELY_USES")
  string(REPLACE "/" "_" name "${folder}")
  _lanternfold_sources(sources "${folder}")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY_USES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${arg_USES})
  endif()
endfunction()

# lanternfold_tests(hints/solver USES hints_solver) defines the program hints_solver_tests.
function(lanternfold_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  string(REPLACE "/" "_" name "${folder}_tests")
  _lanternfold_sources(sources "${folder}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${folder}" TIMEOUT 600)
endfunction()
