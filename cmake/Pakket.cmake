# Installation and the Debian package (cpack -G DEB in the build folder).
#
# Installed, the programs live in <prefix>/bin (their own install rules) and the program folder in
# <prefix>/share/velmora,
# where the programs find it beside themselves. The desktop entry, the MIME type of gallery
# scripts, the icon, the AppStream description and the manual pages come from pakket/.
include(GNUInstallDirs)

set(VELMORA_PAKKET ${PROJECT_SOURCE_DIR}/pakket)
set(VELMORA_PAKKET_BOUW ${PROJECT_BINARY_DIR}/pakket)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/programma/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)

install(FILES ${VELMORA_PAKKET}/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_PAKKET}/velmora-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME velmora.xml)
# The AppStream description and the manual pages carry the version: configured from the project's.
configure_file(${VELMORA_PAKKET}/example.velmora.Velmora.metainfo.xml
               ${VELMORA_PAKKET_BOUW}/example.velmora.Velmora.metainfo.xml @ONLY)
install(FILES ${VELMORA_PAKKET_BOUW}/example.velmora.Velmora.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELMORA_PAKKET}/iconen/velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(maat 16 22 24 32 48 64 128 256)
  install(FILES ${VELMORA_PAKKET}/iconen/velmora-${maat}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}x${maat}/apps RENAME velmora.png)
endforeach()

# Manual pages and the changelog are installed compressed, without a time stamp (gzip -n),
# so that the package is the same on every build.
configure_file(${VELMORA_PAKKET}/changelog.in ${VELMORA_PAKKET_BOUW}/changelog @ONLY)
set(velmora_gz)
configure_file(${VELMORA_PAKKET}/man/velmora.1 ${VELMORA_PAKKET_BOUW}/velmora.1 @ONLY)
configure_file(${VELMORA_PAKKET}/man/velmora-genereer.1 ${VELMORA_PAKKET_BOUW}/velmora-genereer.1 @ONLY)
foreach(bron ${VELMORA_PAKKET_BOUW}/velmora.1 ${VELMORA_PAKKET_BOUW}/velmora-genereer.1
             ${VELMORA_PAKKET_BOUW}/changelog)
  get_filename_component(naam ${bron} NAME)
  add_custom_command(OUTPUT ${VELMORA_PAKKET_BOUW}/${naam}.gz
    COMMAND gzip -9 -n -c ${bron} > ${VELMORA_PAKKET_BOUW}/${naam}.gz
    DEPENDS ${bron} VERBATIM)
  list(APPEND velmora_gz ${VELMORA_PAKKET_BOUW}/${naam}.gz)
endforeach()
add_custom_target(velmora-pakketbestanden ALL DEPENDS ${velmora_gz})
install(FILES ${VELMORA_PAKKET_BOUW}/velmora.1.gz ${VELMORA_PAKKET_BOUW}/velmora-genereer.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELMORA_PAKKET}/copyright ${VELMORA_PAKKET_BOUW}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES ${VELMORA_PAKKET}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${VELMORA_VERSIE})
set(CPACK_PACKAGE_VENDOR "De makers van Velmora")
set(CPACK_PACKAGE_CONTACT "De makers van Velmora <maintainers@users.noreply.c-seed-2468582e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "photo gallery maker with a Dutch wizard")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmora turns a folder of JPEG photographs into a static HTML photo gallery:
a title page, an overview page with thumbnails, photo pages with captions and
navigation, a stylesheet and the assets of a template set. A wizard in three
steps (general data, captions, page settings) edits the gallery, which is kept
as a script file (.vms). The command velmora-genereer makes the gallery of a
script without windows. The user interface is Dutch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # also gives the ICU library (libicu72 on bookworm) its dependency
# The Qt libraries found by shlibdeps need the platform plugins to open a window; the Dutch
# texts of Qt's own dialogs and buttons come from qtbase_nl.qm. The default browser is asked
# through xdg-settings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
