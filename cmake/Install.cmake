# Installing the suite as a desktop application, and its Debian package (cpack -G DEB).
# The programs go to a folder of their own under the library directory, because the launcher
# starts them from its own folder and names like `halb` do not belong in the command path;
# one command in bin starts the launcher.

include(GNUInstallDirs)

# Installing and packaging take the programs as they are built: building every test and
# benchmark first would only make cpack slow.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(SUITE_PACKAGE_NAME wellensuite)
set(SUITE_APP_ID de.wellensuite.wellensuite)
set(SUITE_PACKAGE_CONTACT "Schwingungen und Wellen <wellensuite@wellensuite.invalid>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
set(SUITE_SCREENSHOT_BASE_URL "https://wellensuite.invalid/screenshots"
    CACHE STRING "Where the screenshots named in the AppStream metainfo are published")

# Every deliverable that this tree builds; folders that are not there yet are left out.
set(SUITE_DELIVERABLES
  Menu Zeiger wavephasor frequ Welle Fourier ropetheory Feld Huygens refl Linse Gitter halb
  Fermat Michelson koh Bragg EPR slitpattern)
set(SUITE_INSTALLED_PROGRAMS)
foreach(program IN LISTS SUITE_DELIVERABLES)
  if(TARGET ${program})
    list(APPEND SUITE_INSTALLED_PROGRAMS ${program})
  endif()
endforeach()

set(SUITE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/${SUITE_PACKAGE_NAME})
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS ${SUITE_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${SUITE_PROGRAM_DIR})

# The command is a relative link, so the tree can move (DESTDIR, a package). The launcher finds
# the topic programs beside the file the link points to: the system resolves the link before
# the program asks for its own folder.
file(RELATIVE_PATH command_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${SUITE_PROGRAM_DIR}/Menu)
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  message(STATUS \"Installing: \${bindir}/${SUITE_PACKAGE_NAME} -> ${command_target}\")
  file(CREATE_LINK \"${command_target}\" \"\${bindir}/${SUITE_PACKAGE_NAME}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bindir}/${SUITE_PACKAGE_NAME}\")
")

install(FILES ${packaging}/${SUITE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${SUITE_APP_ID}.metainfo.xml.in ${generated}/${SUITE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${SUITE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The screenshots the metainfo names, for whoever publishes them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/frmSinus.png ${PROJECT_SOURCE_DIR}/docs/frmMenu4.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${SUITE_PACKAGE_NAME}/screenshots)

set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging}/icons/${SUITE_PACKAGE_NAME}.svg DESTINATION ${icon_theme}/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${packaging}/icons/${SUITE_PACKAGE_NAME}-${size}.png
          DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${SUITE_PACKAGE_NAME}.png)
endforeach()

# The manual page and the Debian documents, compressed as Debian wants them: no name and no
# time stamp inside, so that a package built twice is the same.
configure_file(${packaging}/${SUITE_PACKAGE_NAME}.1.in ${generated}/${SUITE_PACKAGE_NAME}.1 @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
foreach(document ${SUITE_PACKAGE_NAME}.1 changelog)
  execute_process(COMMAND gzip -9 -n -f -k ${generated}/${document} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${generated}/${document}")
  endif()
endforeach()
install(FILES ${generated}/${SUITE_PACKAGE_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${SUITE_PACKAGE_NAME})
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${docdir})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SUITE_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics simulations of oscillations and waves, in German")
set(CPACK_PACKAGE_DESCRIPTION
"German teaching simulations for upper-secondary physics: rotating phasors
show oscillations, running and standing waves, resonance and Fourier
analysis; the Huygens principle explains reflection, refraction, diffraction
at slit, edge and grating, coherence, the Michelson interferometer and Bragg
reflection. A menu starts one program per topic; every demonstration runs in
steps and can be enlarged for a projector.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time rather than link: the platform plugins, the fonts that
# stand in for the designed ones, and Qt's German texts for its own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
include(CPack)
