# Run by `cmake --install` for one program: its link in the programs' folder on the PATH and its desktop entry.
# Given: ZAVO_PROGRAM_NAME, ZAVO_LINK_TARGET (the program relative to the bin folder), ZAVO_BINDIR, ZAVO_DATADIR,
# ZAVO_ENTRY_TEMPLATE and ZAVO_ENTRY_NAME.
set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ZAVO_BINDIR}")
file(MAKE_DIRECTORY "${bin}")
message(STATUS "Installing: ${bin}/${ZAVO_PROGRAM_NAME}")
# A relative link: the installed tree may be moved, or staged under DESTDIR.
file(CREATE_LINK "${ZAVO_LINK_TARGET}" "${bin}/${ZAVO_PROGRAM_NAME}" SYMBOLIC)

# The entry starts the program by its full path in the prefix given at install time, which need not be on the
# PATH of the desktop's session; a path with blanks is quoted, as the entry's format wants.
set(ZAVO_PROGRAM "${CMAKE_INSTALL_PREFIX}/${ZAVO_BINDIR}/${ZAVO_PROGRAM_NAME}")
set(ZAVO_EXEC "${ZAVO_PROGRAM}")
if(ZAVO_EXEC MATCHES " ")
  set(ZAVO_EXEC "\"${ZAVO_EXEC}\"")
endif()
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ZAVO_DATADIR}/applications/${ZAVO_ENTRY_NAME}")
message(STATUS "Installing: ${entry}")
configure_file("${ZAVO_ENTRY_TEMPLATE}" "${entry}" @ONLY)
