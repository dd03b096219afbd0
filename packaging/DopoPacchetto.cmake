# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the finished packages: the ar members' modes made independent of the
# build's umask, so every build of one commit gives the same bytes.
execute_process(COMMAND ${CPACK_GRIDOLO_PYTHON} ${CPACK_GRIDOLO_MODI_ARCHIVIO}
                        ${CPACK_PACKAGE_FILES}
                COMMAND_ERROR_IS_FATAL ANY)
