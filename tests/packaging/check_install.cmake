# Installs the build into a temporary prefix and checks that each file lands
# where the freedesktop rules look for it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(id net.zorvane.Zorvane)
set(expected
    bin/zorvane
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/icons/hicolor/16x16/apps/${id}.png
    share/icons/hicolor/48x48/apps/${id}.png
    share/icons/hicolor/256x256/apps/${id}.png
    share/doc/zorvane/README.md
    share/doc/zorvane/copyright
    share/doc/zorvane/changelog.gz
    share/man/man1/zorvane.1.gz
    share/lintian/overrides/zorvane
    share/zorvane/translations/zorvane_de.qm
    share/zorvane/translations/zorvane_es.qm
    share/zorvane/translations/zorvane_fr.qm
    share/zorvane/translations/zorvane_en.qm)
foreach(path ${expected})
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
file(READ "${PREFIX}/share/applications/${id}.desktop" desktop)
if(NOT desktop MATCHES "Icon=${id}\n" OR NOT desktop MATCHES "Exec=zorvane\n")
    message(FATAL_ERROR "the menu entry names another icon or program")
endif()
file(READ "${PREFIX}/share/metainfo/${id}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<release version=\"[0-9]+\\.[0-9]+\\.[0-9]+\" date=")
    message(FATAL_ERROR "the metadata carries no release")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed layout as expected")
