# A printf pattern that does not match its arguments prints the wrong thing (a
# record's address where a number belongs) or reads past them. In the game and
# the engine the compiler's format checks fail the build, in every build type and
# with either compiler; tests/CMakeLists.txt checks that they do.
function(game_format_errors target)
  target_compile_options(${target} PRIVATE
    -Wformat -Werror=format -Werror=format-security -Werror=format-extra-args
    $<$<CXX_COMPILER_ID:GNU>:-Werror=format-overflow -Werror=format-truncation>)
endfunction()
