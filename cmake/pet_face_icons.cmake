# The pet's face, the window's icon, as PNG files for the desktop's icon theme and the page's manifest:
# drawn at build time by the window's own code (on the web as a node program).
add_executable(pompom_write_icons ${CMAKE_SOURCE_DIR}/packaging/write_icons.cpp)
pompom_include_view(pompom_write_icons ${engineFolders} platform/sdl)
target_compile_options(pompom_write_icons PRIVATE ${POMPOM_WARNINGS})
target_link_libraries(pompom_write_icons PRIVATE pompom_sdl)
if(EMSCRIPTEN)
  target_link_options(pompom_write_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
endif()

# DIR/SIZE.png for each of the SIZES; their paths go into the variable FILES_VAR.
function(pompom_pet_face_icons dir sizes filesVar)
  list(TRANSFORM sizes APPEND .png OUTPUT_VARIABLE names)
  list(TRANSFORM names PREPEND ${dir}/ OUTPUT_VARIABLE files)
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND pompom_write_icons ${dir} ${sizes}
    DEPENDS pompom_write_icons VERBATIM)
  set(${filesVar} ${files} PARENT_SCOPE)
endfunction()
