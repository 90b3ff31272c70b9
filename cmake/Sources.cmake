# Sources are globbed per folder, so a new file needs no edit of a central list.
# CONFIGURE_DEPENDS makes the build notice added or removed files.
function(game_glob_sources out_var)
  set(_all)
  foreach(_dir IN LISTS ARGN)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${_dir}/*.cpp" "${_dir}/*.c")
    list(APPEND _all ${_found})
  endforeach()
  list(SORT _all)
  set(${out_var} ${_all} PARENT_SCOPE)
endfunction()
