# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack before it packs: the package's files and archives are dated by the build's
# SOURCE_DATE_EPOCH (DataSorgenti.cmake), unless the environment of cpack names its own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_GRIDOLO_DATA_SORGENTI})
endif()
