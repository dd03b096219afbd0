# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# What the build dates (the resources' file dates inside the programs, the package's files
# and archives) it dates by SOURCE_DATE_EPOCH, so every build of one commit gives the same
# bytes wherever and whenever it runs. Unset, it is the last commit's date, read again after
# every commit; outside a checkout, the date of the newest release in the changelog.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(GRIDOLO_DATA_SORGENTI $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE GRIDOLO_DATA_SORGENTI OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse
                            --path-format=absolute --git-path logs/HEAD
                    OUTPUT_VARIABLE storia OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${storia}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${storia})
    endif()
  endif()
  if(NOT GRIDOLO_DATA_SORGENTI)
    find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${PROJECT_SOURCE_DIR}/packaging/changelog.in
                            -S Timestamp
                    OUTPUT_VARIABLE GRIDOLO_DATA_SORGENTI OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
# Qt's resource compiler reads it from the environment of each step; CPack from its own.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${GRIDOLO_DATA_SORGENTI}")
