# One set of warnings for the program, its tests and its benchmarks.
# ZORVANE_WERROR (on in CI) turns them into errors; ZORVANE_SANITIZE builds
# everything with AddressSanitizer and UndefinedBehaviorSanitizer.
option(ZORVANE_WERROR "Treat compiler warnings as errors" OFF)
option(ZORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# float-cast-overflow is not part of GCC's "undefined": a double too large
# for an int (a figure edited by hand) is caught only with it.
if(ZORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

function(zorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wsuggest-override -Wshadow
                         -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2)
  if(ZORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
