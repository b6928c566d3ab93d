# Whether a program can load the graph module (plot/): the dynamic loader maps the module into the program and
# binds every symbol the module takes at once, as the program's own load does (platform/LoadableModule), but runs
# none of the program's code; and the module defines the entry points the programs ask it for.
#
#   cmake -DPROGRAM=<program> -DMODULE=<libzavo_plot.so> -DENTRIES=<plot-entries.list> -DNM=<nm>
#         -P CheckGraphModuleHost.cmake
foreach(input PROGRAM MODULE ENTRIES NM)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "${input} is not given")
  endif()
endforeach()

# LD_WARN with LD_TRACE_LOADED_OBJECTS: the loader lists what it maps, reports each symbol it cannot bind, and
# stops before the program's first instruction.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${MODULE} LD_BIND_NOW=1 LD_WARN=yes LD_TRACE_LOADED_OBJECTS=1
          ${PROGRAM}
  OUTPUT_VARIABLE mapped ERROR_VARIABLE warnings RESULT_VARIABLE result)
string(REGEX MATCHALL "undefined symbol: [^\t\n ]+" undefined "${mapped}\n${warnings}")
list(TRANSFORM undefined REPLACE "undefined symbol: " "")
list(REMOVE_DUPLICATES undefined)

execute_process(COMMAND ${NM} -D --defined-only ${MODULE} OUTPUT_VARIABLE exported RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
# The entry points, as the linker reads the list: a pattern may stand for several.
file(STRINGS ${ENTRIES} patterns REGEX "^[ \t]*[A-Za-z_][A-Za-z_0-9*]*;")
set(missing_entries "")
foreach(pattern ${patterns})
  string(REGEX REPLACE "[ \t;]" "" pattern "${pattern}")
  string(REPLACE "*" "[A-Za-z_0-9]*" entry "${pattern}")
  if(NOT exported MATCHES "[ \t]T ${entry}\n")
    list(APPEND missing_entries ${pattern})
  endif()
endforeach()

if(NOT result EQUAL 0 OR undefined OR missing_entries)
  find_program(demangler c++filt)
  if(demangler AND undefined)
    execute_process(COMMAND ${demangler} ${undefined} OUTPUT_VARIABLE undefined OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" undefined "${undefined}")
  endif()
  set(lacks "")
  foreach(symbol ${undefined})
    string(APPEND lacks "\n  ${symbol}")
  endforeach()
  foreach(entry ${missing_entries})
    string(APPEND lacks "\n  ${entry} (an entry point the module lacks)")
  endforeach()
  get_filename_component(program_name ${PROGRAM} NAME)
  if(NOT lacks)
    message(FATAL_ERROR "The graph module cannot be loaded by ${program_name} (status ${result}):\n${warnings}")
  endif()
  message(FATAL_ERROR "The graph module cannot be loaded by ${program_name}; unresolved:${lacks}")
endif()
