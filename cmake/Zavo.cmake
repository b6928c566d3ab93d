# A cold build spends most of its time starting the compiler on the shared precompiled header, once per
# translation unit: unity batches compile a folder's sources a few dozen to a unit instead of one by one.
set(ZAVO_UNITY_BATCH 24 CACHE STRING "Sources compiled together in one unit (1: each source on its own)")

# zavo_unity(<target>): compile the target's sources in unity batches.
function(zavo_unity target)
  if(ZAVO_UNITY_BATCH GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZAVO_UNITY_BATCH})
    # A source included into a batch counts as a header, so GCC would warn on every test fixture in an
    # anonymous namespace.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# zavo_test_code(<target>): code that only tests (test programs, fixtures, simulated devices). Under the sanitizers
# it leaves out the null and alignment checks of every pointer use, about a quarter of test code's compile time;
# an access through a null pointer still stops the test (the address sanitizer reports it), and the program's
# libraries keep every check.
# It also leaves out the address sanitizer's poisoning of each local as its scope ends: every assertion's
# temporaries paid for it, a fifth of a heavy test unit's compile time. The cost is that a test's own use of a
# local after its scope goes unreported; the program's code keeps the check, and heap, stack overflow and
# use-after-free reports stay on in test code.
function(zavo_test_code target)
  if(ZAVO_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=null,alignment -fno-sanitize-address-use-after-scope)
  endif()
endfunction()

# zavo_library(<name> [DEPS <targets>...] [PLOT <units>...]): one static library from every .cpp and .h of the
# calling folder. The PLOT units (base names: the .cpp and .h) go to the graph module instead (plot/).
function(zavo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PLOT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(unit ${ARG_PLOT})
    foreach(ext cpp h)
      set(file ${CMAKE_CURRENT_SOURCE_DIR}/${unit}.${ext})
      if(EXISTS ${file})
        list(REMOVE_ITEM srcs ${file})
        target_sources(zavo_plot_parts PRIVATE ${file})
      endif()
    endforeach()
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC zavo_qt ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM zavo_pch)
  zavo_unity(${name})
endfunction()

# zavo_test(<name> [SLOW] DEPS <targets>...): one GoogleTest program from every test_*.cpp of the calling folder.
# Starting Qt under the sanitizers costs more than most tests, so each program runs as a few shards of
# about ZAVO_TESTS_PER_SHARD tests, each shard one process; the count comes from the sources' TEST lines.
# SLOW: tests that take seconds each (whole programs against simulated devices) run in shards a quarter as
# big, started first, so that none of them is left running alone at the end.
set(ZAVO_TESTS_PER_SHARD 20 CACHE STRING "Tests run in one process")
function(zavo_test name)
  cmake_parse_arguments(ARG "SLOW" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  # The graph module's code is linked in: tests reach its windows directly.
  target_link_libraries(${name} PRIVATE zavo_test_support ${ARG_DEPS} zavo_plot_parts)
  target_precompile_headers(${name} REUSE_FROM zavo_test_pch)
  zavo_unity(${name})
  zavo_test_code(${name})

  set(count 0)
  foreach(src ${srcs})
    file(STRINGS ${src} lines REGEX "^(TEST|TEST_F|TEST_P)\\(")
    list(LENGTH lines n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  set(per_shard ${ZAVO_TESTS_PER_SHARD})
  set(cost 1)
  if(ARG_SLOW)
    math(EXPR per_shard "(${per_shard} + 3) / 4")
    set(cost 100)
  endif()
  math(EXPR shards "(${count} + ${per_shard} - 1) / ${per_shard}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}.${i} COMMAND ${name})
    set_tests_properties(${name}.${i} PROPERTIES TIMEOUT 1500 COST ${cost}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i};GTEST_OUTPUT=xml:${CMAKE_BINARY_DIR}/test-results/${name}.${i}.xml"
      ENVIRONMENT_MODIFICATION "ZAVO_FIXTURES=set:${CMAKE_SOURCE_DIR}/tests/fixtures")
  endforeach()
endfunction()

# zavo_graph_module_host(<program>): the program loads the graph module (plot/). The module takes the program's
# own code from the program that loads it, so that the two share one copy of it (one TGlobalVariables, one
# metaobject per window class): the program links whole the libraries the module calls (ZAVO_PLOT_CALLS) and
# exports their symbols. Checked by CheckGraphModuleHost.cmake: by ctest in a tree with tests, else as the program
# is linked.
function(zavo_graph_module_host program)
  string(JOIN "," whole_archives WHOLE_ARCHIVE ${ZAVO_PLOT_CALLS})
  # whole: the module may call what nothing else in the program does
  set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON LINK_LIBRARY_OVERRIDE "${whole_archives}")
  set_property(GLOBAL APPEND PROPERTY ZAVO_GRAPH_MODULE_HOSTS ${program})
  set(check ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DMODULE=$<TARGET_FILE:zavo_plot>
            -DENTRIES=${CMAKE_SOURCE_DIR}/cmake/plot-entries.list -DNM=${CMAKE_NM}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckGraphModuleHost.cmake)
  if(ZAVO_TESTS)
    add_test(NAME graph_module_host.${program} COMMAND ${check})
  else()
    add_dependencies(${program} zavo_plot)
    add_custom_command(TARGET ${program} POST_BUILD COMMAND ${check} VERBATIM)
  endif()
endfunction()

# zavo_require_graph_module_hosts(): a program that wires the windows' services through the ZavoTools assembly
# loads the graph module, unless it links the module's code in (the tests do, and find its entry points in
# themselves): each such program must be declared with zavo_graph_module_host().
function(zavo_require_graph_module_hosts)
  get_property(hosts GLOBAL PROPERTY ZAVO_GRAPH_MODULE_HOSTS)
  zavo_all_targets(targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND zavo_zavotools_assembly IN_LIST libraries
       AND NOT zavo_plot_parts IN_LIST libraries AND NOT target IN_LIST hosts)
      message(FATAL_ERROR "${target} links the ZavoTools assembly and so may load the graph module: "
                          "declare it with zavo_graph_module_host(${target})")
    endif()
  endforeach()
endfunction()

# zavo_all_targets(<out>): every target defined in the source tree's folders.
function(zavo_all_targets out)
  set(all "")
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# zavo_empty_mocs_without_pch(): a target whose headers declare no Q_OBJECT (its sources include their own moc
# output, or have none) gets an empty mocs_compilation.cpp from AUTOMOC; compiled with the precompiled header,
# loading that header alone took a second or two per target, for thirty-odd targets. Such files skip it.
function(zavo_empty_mocs_without_pch)
  zavo_all_targets(targets)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT automoc OR NOT pch)
      continue()
    endif()
    get_target_property(srcs ${target} SOURCES)
    get_target_property(srcdir ${target} SOURCE_DIR)
    set(moc_headers "")
    foreach(src ${srcs})
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${srcdir})
      # AUTOMOC also reads the header beside each source
      cmake_path(REPLACE_EXTENSION src LAST_ONLY .h OUTPUT_VARIABLE header)
      foreach(file ${src} ${header})
        if(file MATCHES "\\.h$" AND EXISTS ${file})
          file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
          if(hits)
            set(moc_headers ${file})
            break()
          endif()
        endif()
      endforeach()
      if(moc_headers)
        break()
      endif()
    endforeach()
    if(NOT moc_headers)
      get_target_property(bindir ${target} BINARY_DIR)
      set_source_files_properties(${bindir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
