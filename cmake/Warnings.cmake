# One set of warnings for the program, its tests and its benchmarks.
# ZORVANE_WERROR (on in CI) turns them into errors.
option(ZORVANE_WERROR "Treat compiler warnings as errors" OFF)

function(zorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wsuggest-override)
  if(ZORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
