# Installation (cmake --install <build> --prefix P) and the packages made by cpack
# (cpack -G DEB, cpack -G TGZ in the build folder).
#
# The programs find their data at <folder of the program>/../share/<project>/, so
# the data folder is share/<project> beside bin/ whatever CMAKE_INSTALL_DATADIR says;
# an installed tree keeps working when it is moved.
set(PAVE_INSTALL_DATA_DIR share/${PROJECT_NAME})

install(TARGETS flexpave rigidpave RUNTIME DESTINATION bin)
if(TARGET make_catalogues)
  install(TARGETS make_catalogues RUNTIME DESTINATION bin)
endif()
install(FILES data/FCRAFT.ZBX data/RCRAFT.ZBX data/aircraft.csv data/README.md
        DESTINATION ${PAVE_INSTALL_DATA_DIR})
install(DIRECTORY examples/ DESTINATION ${PAVE_INSTALL_DATA_DIR}/examples OPTIONAL)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(PAVE_PACKAGE_MAINTAINER
    "Airport pavement design maintainers <maintainers@airport-pavement-design.example>"
    CACHE STRING "Maintainer field of the Debian package (a role address)")

set(CPACK_PACKAGE_NAME airport-pavement-design)
set(CPACK_PACKAGE_VENDOR "Airport pavement design")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "airport pavement thickness design, flexible (CBR) and rigid (concrete)")
set(CPACK_PACKAGE_DESCRIPTION
    "Two interactive console programs for the thickness design of airport
pavements for a mix of aircraft traffic: flexpave designs flexible pavements
by the CBR method, rigidpave designs portland cement concrete pavements and
overlays. Both lead the engineer through a full-screen dialogue and write
reports to a disk file and to a printer file. With make_catalogues, which
makes the aircraft catalogues of the programs from a table of gear data, and
illustrative sample catalogues.")
set(CPACK_PACKAGE_CONTACT "${PAVE_PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Dependencies from the libraries the programs link, where dpkg-shlibdeps (Debian's
# dpkg-dev) and file can read them; otherwise the C and C++ run-time libraries,
# stated.
find_program(PAVE_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(PAVE_FILE_PROGRAM file)
if(PAVE_DPKG_SHLIBDEPS AND PAVE_FILE_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
endif()
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/build-[^/]*/" "/run/")
include(CPack)
