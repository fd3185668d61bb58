# The files of the page that a browser keeps for offline play: the game's own and those the manifest names.
set(POMPOM_PAGE_FILES pompom.html pompom.js pompom.wasm pompom.data pompom.webmanifest)

# The icons the manifest MANIFEST lists: their paths into SRCS_VAR, their pixel sizes into SIZES_VAR.
function(pompom_manifest_icons manifest srcsVar sizesVar)
  file(READ ${manifest} json)
  string(JSON count LENGTH "${json}" icons)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON src GET "${json}" icons ${i} src)
    string(JSON size GET "${json}" icons ${i} sizes)
    string(REGEX REPLACE "x.*" "" size "${size}")
    list(APPEND srcs ${src})
    list(APPEND sizes ${size})
  endforeach()
  set(${srcsVar} ${srcs} PARENT_SCOPE)
  set(${sizesVar} ${sizes} PARENT_SCOPE)
endfunction()
