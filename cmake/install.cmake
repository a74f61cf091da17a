# Installation (cmake --install <build> --prefix P) and the packages made by cpack
# (cpack -G DEB, cpack -G TGZ in the build folder).
#
# The programs find their data at <folder of the program>/../share/<data folder>/, so
# the data folder is share/<data folder> beside bin/ whatever CMAKE_INSTALL_DATADIR
# says; an installed tree keeps working when it is moved. The data folder, the
# documentation folder (CMAKE_INSTALL_DOCDIR, share/doc/<project>) and the package
# share the project name.
set(PAVE_INSTALL_DATA_DIR share/${PAVE_DATA_FOLDER})

install(TARGETS flexpave rigidpave acnpcn paveweb RUNTIME DESTINATION bin)
if(TARGET make_catalogues)
  install(TARGETS make_catalogues RUNTIME DESTINATION bin)
endif()
install(FILES data/FCRAFT.ZBX data/RCRAFT.ZBX data/aircraft.csv data/README.md
        DESTINATION ${PAVE_INSTALL_DATA_DIR})
install(DIRECTORY examples/ DESTINATION ${PAVE_INSTALL_DATA_DIR}/examples OPTIONAL)
# The copyright file in the machine-readable Debian format, with the text of LICENSE,
# is the documentation's copyright file in the Debian package and in the .tar.gz.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The method reference (docs/*.md) beside the README, where the manual pages say it is.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.md")
install(FILES cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(PAVE_PACKAGE_MAINTAINER
    "Airport pavement design maintainers <maintainers@airport-pavement-design.example>"
    CACHE STRING "Maintainer field of the Debian package (a role address)")

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Airport pavement design")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "airport pavement thickness design, flexible (CBR) and rigid (concrete)")
set(CPACK_PACKAGE_DESCRIPTION
    "Two interactive console programs for the thickness design of airport
pavements for a mix of aircraft traffic: flexpave designs flexible pavements
by the CBR method, rigidpave designs portland cement concrete pavements and
overlays. Both lead the engineer through a full-screen dialogue and write
reports to a disk file and to a printer file. With paveweb, which serves a
design page of both programs on this machine, make_catalogues, which makes
the aircraft catalogues of the programs from a table of gear data, acnpcn,
which computes the ACN of aircraft and the PCN of existing pavements by the
ICAO ACN-PCN method, and illustrative sample catalogues.")
set(CPACK_PACKAGE_CONTACT "${PAVE_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The dependencies, each with the least version the programs need, are read from the
# libraries they link by dpkg-shlibdeps (Debian package dpkg-dev) and file. Without
# them the package would state no dependencies, so cpack -G DEB refuses to make it
# (cmake/package_checks.cmake); the other packages do not need them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package_checks.cmake")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/build-[^/]*/" "/run/")
include(CPack)
