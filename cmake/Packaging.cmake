# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME alleypaw)
set(CPACK_PACKAGE_VENDOR "The Alleypaw studio")
set(CPACK_PACKAGE_CONTACT "The Alleypaw studio <studio@alleypaw.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A stray cat's days in a small town")
set(CPACK_PACKAGE_INSTALL_DIRECTORY alleypaw)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://alleypaw.com")
# dpkg-shlibdeps names the libraries the program links. SDL_mixer and libcurl are opened at run time
# (engine/audio/MixerLibrary, engine/cloud/CurlLibrary), and the fonts are read by path
# (engine/ui/FontLibrary), so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4, fonts-noto-cjk, fonts-dejavu-core")

include(CPack)
