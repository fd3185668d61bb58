# What `cmake --install` puts where a desktop looks, and the Debian package CPack makes of it: the
# executable, its data, the menu entry, the icon at the theme's sizes, the AppStream file and pompom(6).
set(POMPOM_APP_ID org.pompom.pompom)
set(POMPOM_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(POMPOM_ICON_SIZES 16 24 32 48 64 128 256)

# The man page is written at build time on the host, from the game's own option table.
add_executable(pompom_write_man_page ${POMPOM_PACKAGING}/write_man_page.cpp
  ${CMAKE_SOURCE_DIR}/app/man_page.cpp ${CMAKE_SOURCE_DIR}/app/option_table.cpp
  ${CMAKE_SOURCE_DIR}/app/command_line.cpp)
pompom_include_view(pompom_write_man_page ${engineFolders} app)
target_compile_options(pompom_write_man_page PRIVATE ${POMPOM_WARNINGS})
target_link_libraries(pompom_write_man_page PRIVATE pompom_platform CLI11::CLI11 fmt::fmt)

set(iconDir ${CMAKE_BINARY_DIR}/icons)
pompom_pet_face_icons(${iconDir} "${POMPOM_ICON_SIZES}" iconFiles)
set(manPage ${CMAKE_BINARY_DIR}/pompom.6)
add_custom_command(OUTPUT ${manPage} COMMAND pompom_write_man_page > ${manPage} DEPENDS pompom_write_man_page)
add_custom_target(pompom_desktop_files ALL DEPENDS ${iconFiles} ${manPage})

install(TARGETS pompom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/config/shell.cfg DESTINATION ${POMPOM_DATA_DIR}/config)
install(FILES ${POMPOM_PACKAGING}/${POMPOM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POMPOM_PACKAGING}/${POMPOM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS POMPOM_ICON_SIZES)
  install(FILES ${iconDir}/${size}.png RENAME ${POMPOM_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${manPage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# pompom_<version>_<arch>.deb; its dependencies are the shared libraries the executable links (found by
# dpkg-shlibdeps), the font it draws text with and the OpenGL libraries libepoxy opens at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pompom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Pompom developers <pompom@pompom.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "a plush virtual pet in a house, with seven mini-games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
include(CPack)

enable_testing()
set(packagingTests ${CMAKE_SOURCE_DIR}/tests/packaging)
add_test(NAME ManPageMatchesHelp COMMAND sh ${packagingTests}/man_page_matches_help.sh $<TARGET_FILE:pompom> ${manPage})
add_test(NAME DesktopEntryIsValid COMMAND desktop-file-validate ${POMPOM_PACKAGING}/${POMPOM_APP_ID}.desktop)
add_test(NAME MetainfoIsValid
  COMMAND appstreamcli validate --no-net --pedantic ${POMPOM_PACKAGING}/${POMPOM_APP_ID}.metainfo.xml)
add_test(NAME InstalledGameFindsItsData COMMAND sh ${packagingTests}/installed_game_finds_its_data.sh ${CMAKE_BINARY_DIR})
