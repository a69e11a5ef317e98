# cmake -DINPUT=file[;file...] -DOUTPUT=file.cpp -DNAME=symbol -P Embed.cmake
# Writes a C++ source holding the bytes of the INPUT files, one after
# another, as NAME and NAME_size.
set(hex)
foreach(input IN LISTS INPUT)
  file(READ ${input} part HEX)
  string(APPEND hex "${part}")
endforeach()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.\n#include <cstddef>\n"
  "extern const unsigned char ${NAME}[] = {${bytes}};\n"
  "extern const std::size_t ${NAME}_size = ${size};\n")
