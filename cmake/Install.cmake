# `cmake --install` and `cpack -G DEB`: the game and the save tool in bin/, the content and assets in
# share/korvalen/ (found from bin/ by GameFiles), and what a desktop needs to list the game: a menu
# entry, the icon in the hicolor sizes and the AppStream description.
set(KORVALEN_APP_ID org.korvalen.Korvalen)

install(TARGETS korvalen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET korvalen-save)
  install(TARGETS korvalen-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalen/content)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalen/assets)
install(FILES packaging/${KORVALEN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KORVALEN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/korvalen.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The fixed sizes are drawn from the same SVG by the game's own rasteriser (SDL_image) at build time.
add_executable(korvalen-icon tools/korvalen-icon/main.cpp)
target_link_libraries(korvalen-icon PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/korvalen.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:korvalen-icon> ${CMAKE_SOURCE_DIR}/packaging/korvalen.svg ${size} ${png}
    DEPENDS korvalen-icon ${CMAKE_SOURCE_DIR}/packaging/korvalen.svg VERBATIM)
  list(APPEND KORVALEN_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(korvalen-icons ALL DEPENDS ${KORVALEN_ICON_PNGS})

set(CPACK_PACKAGE_NAME korvalen)
set(CPACK_PACKAGE_VERSION ${KORVALEN_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvalen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-finger arcade game: fly a dragon through an endless course of towers")
set(CPACK_PACKAGE_CONTACT "Korvalen developers <korvalen@localhost>")
set(CPACK_PACKAGE_FILE_NAME korvalen_${CPACK_PACKAGE_VERSION}_amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
