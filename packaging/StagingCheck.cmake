# Run by cpack on the staging tree before it packs it: the build must be configured for /usr,
# the programs must be in usr/games, and they and the tool's store module lose the compiler's
# .comment and .note sections as Debian's own packages do.
if(NOT CPACK_QUBRIX_CONFIGURED_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "the build is configured for ${CPACK_QUBRIX_CONFIGURED_PREFIX}, the package installs in /usr: "
                      "configure it with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/usr/games/*)
if(NOT programs)
  message(FATAL_ERROR "no program in usr/games: configure the build with -DCMAKE_INSTALL_BINDIR=games")
endif()
file(GLOB_RECURSE modules ${CPACK_TEMPORARY_DIRECTORY}/usr/lib/*.so)
list(FILTER modules INCLUDE REGEX "/qubrix-sudoku/tool/[^/]+\\.so$")
list(APPEND programs ${modules})
find_program(OBJCOPY objcopy REQUIRED)
foreach(program ${programs})
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
