# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, written in scdoc, one source a language under man/<language>/, turned
# into compressed troff at build time. English is man's default; the other languages go
# under their own folder, where man finds them by the locale.
find_program(SCDOC scdoc REQUIRED)

# Each entry is a page, NAME.SECTION, with a source in every language of the list.
set(pagine_manuale gridolo.6 gridolo-schede.1)
set(lingue_manuale en it)

set(pagine_fatte "")
foreach(pagina IN LISTS pagine_manuale)
  string(REGEX MATCH "[^.]+$" sezione ${pagina})
  foreach(lingua IN LISTS lingue_manuale)
    set(cartella ${CMAKE_CURRENT_BINARY_DIR}/man/${lingua})
    # The version comes in at configure time.
    configure_file(man/${lingua}/${pagina}.scd ${cartella}/${pagina}.scd @ONLY)
    # scdoc dates the page by SOURCE_DATE_EPOCH: the release's date, not the build's.
    add_custom_command(OUTPUT ${cartella}/${pagina}.gz
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${GRIDOLO_DATA_RILASCIO}
              sh -c "\"$0\" <\"$1\" >\"$2\"" ${SCDOC} ${cartella}/${pagina}.scd
              ${cartella}/${pagina}
      COMMAND gzip -9nf ${cartella}/${pagina}
      DEPENDS ${cartella}/${pagina}.scd
      COMMENT "Writing the manual page ${pagina} (${lingua})"
      VERBATIM)
    list(APPEND pagine_fatte ${cartella}/${pagina}.gz)
    if(lingua STREQUAL "en")
      set(destinazione ${CMAKE_INSTALL_MANDIR}/man${sezione})
    else()
      set(destinazione ${CMAKE_INSTALL_MANDIR}/${lingua}/man${sezione})
    endif()
    install(FILES ${cartella}/${pagina}.gz DESTINATION ${destinazione})
  endforeach()
endforeach()
add_custom_target(gridolo_manuale ALL DEPENDS ${pagine_fatte})
