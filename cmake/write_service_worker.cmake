# Writes PAGE_DIR/pompom-sw.js from TEMPLATE with the SHA-256 of each page file and the build's version: a
# digest of all of them and of the worker's own code, so any change makes a new worker with a new cache.
#   cmake -DPAGE_DIR=build/web -DTEMPLATE=platform/web/page/service_worker.js -P write_service_worker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/page_manifest.cmake)
pompom_manifest_icons(${PAGE_DIR}/pompom.webmanifest icons sizes)
file(SHA256 ${TEMPLATE} digests)
set(POMPOM_PAGE_DIGESTS "")
foreach(name IN LISTS POMPOM_PAGE_FILES icons)
  if(NOT EXISTS ${PAGE_DIR}/${name})
    message(FATAL_ERROR "write_service_worker: no ${name} in ${PAGE_DIR}")
  endif()
  file(SHA256 ${PAGE_DIR}/${name} digest)
  string(APPEND POMPOM_PAGE_DIGESTS "  '${name}': '${digest}',\n")
  string(APPEND digests " ${name} ${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 POMPOM_PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE_DIR}/pompom-sw.js @ONLY)
