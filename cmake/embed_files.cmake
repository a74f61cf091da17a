# Writes a C++ source that holds the bytes of files, for a program that serves them
# without reading them at run time:
#   cmake -DOUTPUT=<file.cpp> -DHEADER=<include> -DNAMESPACE=<ns> -DFOLDER=<dir>
#         -DFILES=<name;name...> -P embed_files.cmake
# Each file becomes {"/<name>", <its bytes>} in the table returned by page_files()
# (the PageFile of HEADER).
set(table "")
set(arrays "")
set(index 0)
foreach(name ${FILES})
  file(READ ${FOLDER}/${name} bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR length "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(APPEND arrays "constexpr char kFile${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"/${name}\", std::string_view(kFile${index}, ${length})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Generated from ${FOLDER} by cmake/embed_files.cmake; do not edit.\n"
  "#include <array>\n#include \"${HEADER}\"\n\nnamespace ${NAMESPACE} {\n\nnamespace {\n"
  "${arrays}"
  "constexpr std::array<PageFile, ${index}> kFiles = {{\n${table}}};\n"
  "}  // namespace\n\n"
  "std::span<const PageFile> page_files() {\n  return kFiles;\n}\n\n}  // namespace ${NAMESPACE}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
