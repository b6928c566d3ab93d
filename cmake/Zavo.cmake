# zavo_library(<name> [DEPS <targets>...]): one static library from every .cpp and .h of the calling folder.
function(zavo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC zavo_qt ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM zavo_pch)
endfunction()

# zavo_test(<name> DEPS <targets>...): one GoogleTest program from every test_*.cpp of the calling folder.
function(zavo_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE zavo_test_support ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM zavo_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "ZAVO_FIXTURES=set:${CMAKE_SOURCE_DIR}/tests/fixtures")
endfunction()
