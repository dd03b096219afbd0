# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files of the package: every folder 0755, as Debian ships them.
# CPack makes some of them itself, with the build's umask, and packs them as it finds them.
file(GLOB_RECURSE cartelle LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(cartella IN LISTS cartelle)
  if(IS_DIRECTORY ${cartella} AND NOT IS_SYMLINK ${cartella})
    file(CHMOD ${cartella} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
