# Writes OUTPUT, a header that defines NIMBREL_BUILD_IDENTITY: a hash of
# SETTINGS (the version, the compiler and its flags) and of the contents of
# FILES (the headers that the program and its accessibility module share).
# The header is rewritten only when the identity changes.
# Run as: cmake -DOUTPUT=... -DSETTINGS=... -DFILES=a;b;... -P BuildIdentity.cmake
set(text "${SETTINGS}")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" hash)
  string(APPEND text ";${hash}")
endforeach()
string(SHA256 identity "${text}")
string(SUBSTRING "${identity}" 0 16 identity)
file(CONFIGURE OUTPUT "${OUTPUT}"
  CONTENT "// The build's identity, shared by the program and its accessibility module.\n#define NIMBREL_BUILD_IDENTITY ${identity}\n")
