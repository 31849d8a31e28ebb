# Installation as a desktop application, and the Debian package made by CPack.
#
# The program reads its word lists and help page from the working directory;
# the menu entry therefore starts carrix-lanceur, which prepares a folder of the
# user's own and starts the program there.
include(GNUInstallDirs)

set(CARRIX_LISTE_SYSTEME "/usr/share/dict/french" CACHE FILEPATH
    "Word list from which the default word lists are made")
set(CARRIX_DICTIONNAIRE_SYSTEME "/usr/share/hunspell/fr_FR.dic" CACHE FILEPATH
    "Hunspell dictionary (.dic beside its .aff) stacked on the word list for the default word lists")

# The launcher finds the help page relative to itself, so an installed tree can
# be moved (or unpacked anywhere) and still work.
file(RELATIVE_PATH CARRIX_BIN_VERS_PARTAGE
     "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/carrix")
configure_file(packaging/carrix-lanceur.in ${CMAKE_BINARY_DIR}/packaging/carrix-lanceur @ONLY)

install(TARGETS carrix carrix-bds carrix-exporter carrix-remplir RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/carrix-lanceur DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/CarrixC.html DESTINATION ${CMAKE_INSTALL_DATADIR}/carrix)
# carrix-bds finds it from its own folder, as ../share/carrix; its licence asks for the notice.
install(FILES data/frequences/frequences-fr-50k.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/carrix)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/carrix)

# The default lists are made once, when the tree is first installed (and so when the package
# is built), with the tool just built, and kept in the build tree for later installs until the
# tool or a source changes: the launcher copies them at a user's first start instead of
# checking a whole dictionary there.
install(CODE "
  set(sources)
  foreach(source \"${CARRIX_LISTE_SYSTEME}\" \"${CARRIX_DICTIONNAIRE_SYSTEME}\")
    if(EXISTS \"\${source}\")
      list(APPEND sources \"\${source}\")
    endif()
  endforeach()
  set(outil \"$<TARGET_FILE:carrix-bds>\")
  set(faites \"${CMAKE_BINARY_DIR}/listes-installees\")
  set(anciennes OFF)
  foreach(origine \"\${outil}\" \"${CMAKE_SOURCE_DIR}/data/frequences/frequences-fr-50k.txt\" \${sources})
    if(\"\${origine}\" IS_NEWER_THAN \"\${faites}/Bds/15.bd\")
      set(anciennes ON)
    endif()
  endforeach()
  if(NOT sources)
    message(WARNING \"Neither ${CARRIX_LISTE_SYSTEME} nor ${CARRIX_DICTIONNAIRE_SYSTEME}: no word lists installed\")
  else()
    if(anciennes)
      message(STATUS \"Building the word lists: \${faites}/Bds\")
      file(REMOVE_RECURSE \"\${faites}\")
      execute_process(COMMAND \"\${outil}\" \${sources} \"\${faites}\" RESULT_VARIABLE resultat OUTPUT_QUIET)
      if(resultat)
        file(REMOVE_RECURSE \"\${faites}\")
        message(FATAL_ERROR \"carrix-bds failed: \${resultat}\")
      endif()
    endif()
    file(INSTALL \"\${faites}/Bds\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/carrix\")
  endif()
")

install(FILES packaging/carrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/fr.carrix.Carrix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/images/carrix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille 16 32 48 256)
  install(FILES data/images/carrix-${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
          RENAME carrix.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME carrix)
set(CPACK_PACKAGE_VENDOR "L'équipe Carrix")
set(CPACK_PACKAGE_CONTACT "L'équipe Carrix <carrix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "éditeur de grilles de mots croisés")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Carrix compose des grilles de mots croisés jusqu'à 45 × 26 cases avec leurs\n"
    "définitions, vérifie les mots dans des listes de 2 à 15 lettres, enregistre\n"
    "grilles et définitions, l'image de la grille, et les imprime ; il publie la\n"
    "grille et ses définitions en page PDF, SVG ou PNG et échange des grilles ipuz.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Qt's and Hunspell's libraries come from the shared-library scan; the word list and Qt's
# French texts are data files that no scan can see. The lists ship made; the dictionary is
# only needed to make them again, by the clue workbench for its lemmas and by the spelling check of
# the clues (which without it underlines nothing and says why). The Qt SQLite driver is a plugin
# (the clue base), the Littré and the thesaurus data the workbench reads when present.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wfrench, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, hunspell-fr-comprehensive, stardict-xmlittre, mythes-fr")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin")
include(CPack)

# The installation test installs these: building it builds them.
if(TARGET tst_installation)
  add_dependencies(tst_installation carrix carrix-bds carrix-exporter carrix-remplir)
endif()
