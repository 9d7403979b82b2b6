# Builds the Debian package from the build at BUILD, as installed under /usr,
# and runs lintian on it: any error or warning that the package's own
# overrides file does not list fails.
set(out "${WORK}/package")
file(REMOVE_RECURSE "${out}")
execute_process(COMMAND cpack -G DEB -B "${out}" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr
                        --config "${BUILD}/CPackConfig.cmake"
                WORKING_DIRECTORY "${BUILD}" RESULT_VARIABLE result OUTPUT_VARIABLE log
                ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB package "${out}/zorvane_*.deb")
# What the program loads at run time and no link shows: Read Aloud's plugin
# and engine among the recommended packages.
execute_process(COMMAND dpkg-deb -f ${package} Recommends OUTPUT_VARIABLE recommends)
string(STRIP "${recommends}" recommends)
foreach(wanted libqt6sql6-psql qt6-speech-speechd-plugin speech-dispatcher
               speech-dispatcher-espeak-ng)
    if(NOT recommends MATCHES "(^|, )${wanted}(,|$)")
        message(FATAL_ERROR "the package does not recommend ${wanted}: ${recommends}")
    endif()
endforeach()
execute_process(COMMAND lintian -EvI --pedantic --fail-on error,warning ${package}
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "lintian:\n${report}")
file(SIZE "${package}" size)
message(STATUS "${package}: ${size} bytes")
file(REMOVE_RECURSE "${out}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings")
endif()
