# What makes the page installable and playable offline beside pompom.html and its files: the manifest, the
# icons it names, and the service worker, rewritten after every build with the digest of each file it keeps.
include(${CMAKE_SOURCE_DIR}/cmake/page_manifest.cmake)
set(pageManifest ${POMPOM_PAGE}/pompom.webmanifest)
configure_file(${pageManifest} ${CMAKE_BINARY_DIR}/pompom.webmanifest COPYONLY)
pompom_manifest_icons(${pageManifest} iconSrcs iconSizes)
pompom_pet_face_icons(${CMAKE_BINARY_DIR}/icons "${iconSizes}" pageIcons)
list(TRANSFORM iconSrcs PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE manifestIcons)
if(NOT manifestIcons STREQUAL pageIcons)
  message(FATAL_ERROR "The page's manifest names its icons other than icons/SIZE.png: ${iconSrcs}")
endif()
set(serviceWorker ${CMAKE_BINARY_DIR}/pompom-sw.js)
add_custom_command(OUTPUT ${serviceWorker}
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${CMAKE_BINARY_DIR} -DTEMPLATE=${POMPOM_PAGE}/service_worker.js
    -P ${CMAKE_SOURCE_DIR}/cmake/write_service_worker.cmake
  DEPENDS pompom ${pageIcons} ${CMAKE_BINARY_DIR}/pompom.webmanifest ${POMPOM_PAGE}/service_worker.js
    ${CMAKE_SOURCE_DIR}/cmake/write_service_worker.cmake ${CMAKE_SOURCE_DIR}/cmake/page_manifest.cmake
  VERBATIM)
add_custom_target(pompom_offline_page ALL DEPENDS ${serviceWorker})
