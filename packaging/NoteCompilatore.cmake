# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files of the package, after stripping: every program and
# library loses the compilers' .comment notes too, as Debian strips its own packages.
file(GLOB_RECURSE file_pacchetto LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS file_pacchetto)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} inizio LIMIT 4 HEX)
  if(inizio STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_GRIDOLO_OBJCOPY} --remove-section=.comment ${file}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
