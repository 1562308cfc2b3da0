# Installs the program as a desktop application and packs it as a Debian package:
#   cmake --install build --prefix DIR      (files under DIR, as the tests check them)
#   cpack --config build/CPackConfig.cmake  (veltrix-quiz_VERSION_ARCH.deb)
include(GNUInstallDirs)

set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)
configure_file(${data}/app.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${VELTRIX_APP_ID}.desktop
               @ONLY)
configure_file(${data}/app.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${VELTRIX_APP_ID}.metainfo.xml @ONLY)

install(TARGETS veltrix-quiz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VELTRIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VELTRIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/icons/${VELTRIX_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
    install(FILES ${data}/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELTRIX_APP_ID}.png)
endforeach()
install(FILES ${data}/veltrix-quiz.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/debian/copyright ${data}/debian/changelog
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrix-quiz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix-quiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Veltrix Tests")
set(CPACK_PACKAGE_CONTACT "Veltrix Tests <author@corvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice test for an introductory Linux course")
set(CPACK_PACKAGE_DESCRIPTION "\
Corvane Intro Quiz 2.4 on the Veltrix Test Engine 2.40: four quizzes of 51
questions for an introductory Linux course, taken one question at a time, with
explanations, clues, a live score, an optional time limit and a results screen
to review every answer.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.veltrixtests.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for these faces (metric twins of the designs' fonts); the history
# needs Qt's SQLite driver, and WebP pictures of a bank file Qt's image plugins: plugins that
# the shared-library scan cannot see.
# A class's record store is reached through Qt Network.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, libqt6sql6-sqlite, qt6-image-formats-plugins, libqt6network6")
# xdg-open hands the corrections mail to the user's mail program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Debian keeps manual pages and changelogs compressed; cmake --install leaves them plain.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/compress_docs.cmake)
include(CPack)
