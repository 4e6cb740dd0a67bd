# The preview page of `partdraft serve`: the HTTP library, and the page's files
# and the family pictures carried inside the tool (nothing is read from disk
# at run time, so nothing outside these files can ever be served).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Threads REQUIRED)

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
file(GLOB WEB_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/parameters/*.png)
set(web_assets "")
foreach(f IN LISTS WEB_PAGE_FILES)
  get_filename_component(n ${f} NAME)
  list(APPEND web_assets "/${n}=${f}")
endforeach()
foreach(f IN LISTS WEB_PICTURES)
  get_filename_component(n ${f} NAME)
  list(APPEND web_assets "/pictures/${n}=${f}")
endforeach()

function(web_embed out table entries depends)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DTABLE=${table} "-DENTRIES=${entries}"
            -P ${CMAKE_SOURCE_DIR}/web/embed.cmake
    DEPENDS ${depends} ${CMAKE_SOURCE_DIR}/web/embed.cmake
    COMMENT "Embedding ${table}" VERBATIM)
endfunction()
web_embed(${CMAKE_BINARY_DIR}/web_page_files.cpp web_page_files "${web_assets}"
          "${WEB_PAGE_FILES};${WEB_PICTURES}")

target_sources(partdraft PRIVATE ${CMAKE_BINARY_DIR}/web_page_files.cpp)
target_link_libraries(partdraft PRIVATE tqschema PkgConfig::HTTPLIB Threads::Threads)
