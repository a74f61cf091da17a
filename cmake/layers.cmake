# Libraries by folder. Each source folder is one layer and builds one static library
# of every .cpp it holds (a program's main.cpp excepted). A layer sees, on its include
# path, its own folder and the folders it is declared to use, and nothing else: its
# files include headers by their path from the source root ("common/core/x.hpp"),
# found through a folder of links in the build tree that holds only those folders. A
# core file that includes a console header therefore does not compile.
#
#   pave_layer(<target> <folder> USES <folder>... LINKS <target>...)
function(pave_layer target folder)
  cmake_parse_arguments(LAYER "" "" "USES;LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  add_library(${target} STATIC ${sources})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  foreach(seen ${folder} ${LAYER_USES})
    get_filename_component(parent ${root}/${seen} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${seen})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${seen} ${root}/${seen} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root} ${PAVE_GENERATED_INCLUDE_DIR})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
endfunction()

# What is built on the layers without being one (a program's main, the tools, tests and
# benchmarks) links pave_source_tree and includes from the whole source tree.
add_library(pave_source_tree INTERFACE)
target_include_directories(pave_source_tree INTERFACE ${PROJECT_SOURCE_DIR}
                                                      ${PAVE_GENERATED_INCLUDE_DIR})
