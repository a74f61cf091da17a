# Read by cpack for each package it makes (CPACK_GENERATOR is that package's kind).
# A Debian package states the versioned dependencies that dpkg-shlibdeps and file
# read from the programs; without them on the PATH cpack stops with a message rather
# than make a package that states none.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Only the PATH is searched, as a shell finds a command.
  string(REPLACE ":" ";" pave_path "$ENV{PATH}")
  foreach(tool_and_package "dpkg-shlibdeps;dpkg-dev" "file;file")
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 debian_package)
    find_program(PAVE_TOOL_${tool} ${tool} PATHS ${pave_path} NO_DEFAULT_PATH)
    if(NOT PAVE_TOOL_${tool})
      message(FATAL_ERROR
        "no Debian package without ${tool} on the PATH, which finding the versioned "
        "dependencies of the programs needs: install the Debian package "
        "${debian_package} (scripts/install-packages.sh tests installs it)")
    endif()
  endforeach()
endif()
