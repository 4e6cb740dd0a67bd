# Writes OUT: a C++ source holding the text of every schema file given in
# FILES (a ;-list), so that the library needs no data directory at run time.
set(text "// Generated from schema/*.json by schema/embed.cmake; do not edit.\n")
string(APPEND text "namespace pds::data {\nextern const char *const kFiles[];\nextern const int kFileCount;\n")
string(APPEND text "const char *const kFiles[] = {\n")
set(count 0)
foreach(file IN LISTS FILES)
  file(READ ${file} body)
  string(APPEND text "R\"pdsjson(${body})pdsjson\",\n")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND text "};\nconst int kFileCount = ${count};\n}  // namespace pds::data\n")
file(WRITE ${OUT}.tmp "${text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
