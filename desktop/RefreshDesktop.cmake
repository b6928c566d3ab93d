# Run last by `cmake --install`: brings the desktop's file types and its list of programs under the prefix up to
# date when their tools are there, so that a file manager opens the files at once. An install staged under
# DESTDIR (a package) leaves that to the package. Given: ZAVO_DATADIR.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(share "${CMAKE_INSTALL_PREFIX}/${ZAVO_DATADIR}")
find_program(update_mime update-mime-database)
if(update_mime)
  execute_process(COMMAND "${update_mime}" "${share}/mime")
endif()
find_program(update_desktop update-desktop-database)
if(update_desktop)
  execute_process(COMMAND "${update_desktop}" "${share}/applications")
endif()
