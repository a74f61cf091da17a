# The design programs are linked statically. Loading the shared C++ runtime is about
# half of a whole --design run otherwise (measured against cat of the same output: a
# dynamic program takes about 2.0 times as long, one with the C++ runtime linked in
# 1.5 times, a static one 0.95 times). They use nothing that needs the shared C
# library at run time (no name service, no locales other than "C", no dlopen), so the
# static link is as sound as the dynamic one; the link would warn otherwise. A build
# with the sanitizers links dynamically, as their runtimes need.
option(PAVE_STATIC_PROGRAMS "Link flexpave and rigidpave statically" ON)

function(pave_program_linking target)
  if(PAVE_STATIC_PROGRAMS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
