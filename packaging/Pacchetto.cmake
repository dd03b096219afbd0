# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: gridolo_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gioco di aritmetica per bambini")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Uno schema di numeri da 1 a 99 uniti da somme e sottrazioni: trova il numero\n\
e il segno nascosti sotto la macchia e la stoffa. Con gridolo-schede chi\n\
insegna stampa per la classe libretti di schemi nuovi, con le soluzioni.")
set(CPACK_PACKAGE_CONTACT ${GRIDOLO_MANUTENTORE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A learning tool for school arithmetic, and its command stays in /usr/bin, in every
# session's PATH, where the menu entry's plain Exec finds it.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/NoteCompilatore.cmake
                             ${CMAKE_CURRENT_SOURCE_DIR}/ModiCartelle.cmake)
set(CPACK_GRIDOLO_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/DopoPacchetto.cmake)
set(CPACK_GRIDOLO_PYTHON ${Python3_EXECUTABLE})
set(CPACK_GRIDOLO_MODI_ARCHIVIO ${CMAKE_CURRENT_SOURCE_DIR}/modi_archivio.py)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/DataPacchetto.cmake)
set(CPACK_GRIDOLO_DATA_SORGENTI ${GRIDOLO_DATA_SORGENTI})

# The linked libraries come from dpkg-shlibdeps; named here is what it cannot see: the
# font the window substitutes, the platform plugins Qt loads at run time and the clients
# of the print server and of the sound server, opened on the first print and the first
# cue. Qt's SVG image plugin comes with libqt6svg6, which the game links, so
# dpkg-shlibdeps names it already.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, libcups2, libcanberra0")
# The cues are played through a PulseAudio server (libcanberra's backend for it brings in
# PulseAudio or PipeWire's stand-in); the X11 plugin opens libXcursor if present, for the
# desktop's mouse pointer theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, libxcursor1")

include(CPack)
