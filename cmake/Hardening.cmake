# Debian's usual hardening for every optimised build: the stack protector,
# fortified C library calls, format checks, a position-independent program
# and a read-only relocation table bound at start (-z relro -z now). The
# flags come from dpkg-buildflags where it is there. Not for Debug builds
# (fortifying needs the optimiser) nor with the sanitizers.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(zorvane_hardening_compile -fstack-protector-strong -Wformat -Werror=format-security
    -D_FORTIFY_SOURCE=2)
set(zorvane_hardening_link -Wl,-z,relro -Wl,-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(zorvane_hardening_compile)
  set(zorvane_hardening_link)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Only the hardening: optimisation and debug flags stay the build type's.
    foreach(flag ${flags})
      if(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|D_FORTIFY_SOURCE|Wformat|Werror=format-security)")
        list(APPEND zorvane_hardening_compile ${flag})
      elseif(flag MATCHES "^-Wl,-z,")
        list(APPEND zorvane_hardening_link ${flag})
      endif()
    endforeach()
  endforeach()
endif()

if(NOT ZORVANE_SANITIZE)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${zorvane_hardening_compile}>")
  add_link_options("$<$<NOT:$<CONFIG:Debug>>:${zorvane_hardening_link}>")
endif()
