# Compiling and linking in less time.
#
# The Qt headers nearly every file includes, compiled once per target
# instead of once per file: the core's (Qt Core and Qt Sql), the windows'
# (and Qt Widgets), and each with Qt Test for the tests. Each file still
# includes what it uses, so that it builds without them too.
option(ZORVANE_PRECOMPILE "Precompile the Qt headers of each target" ON)

set(zorvane_pch_core
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QMap> <QObject> <QPair> <QSet> <QSqlDatabase> <QSqlError> <QSqlQuery> <QString>
    <QStringList> <QVariant> <algorithm> <functional> <memory> <optional>)
set(zorvane_pch_gui ${zorvane_pch_core}
    <QAccessible> <QAction> <QApplication> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
    <QListView> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QTimer> <QVBoxLayout>
    <QWidget>)
set(zorvane_pch_core_tests ${zorvane_pch_core} <QElapsedTimer> <QTemporaryDir> <QTest>)
set(zorvane_pch_gui_tests ${zorvane_pch_gui} <QElapsedTimer> <QTemporaryDir> <QTest>)

# kind: core, gui, core_tests or gui_tests.
function(zorvane_precompile target kind)
  if(ZORVANE_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${zorvane_pch_${kind}})
  endif()
endfunction()

# Files compiled together, `size` to a unit (the libraries sixteen, the
# test programs eight): the templates that every file instantiates (lists
# of variants, hashes of strings, Qt Test's comparisons) are made once a
# unit instead of once a file. Safe where no two files of a target give one
# name to two things in their unnamed namespaces, which a unity build would
# turn into an error or, for two overloads, a quiet mix: the libraries and
# the tests keep such names apart, and what tests share is written once in
# tests/support.
option(ZORVANE_UNITY "Compile a target's files together, several to a unit" ON)
function(zorvane_unity target size)
  if(ZORVANE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    # A file included into a unit is to GCC a header: a class of the file
    # that holds a type of the file's unnamed namespace draws a warning that
    # only a header earns.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# The test programs check what the program does, not how fast: optimised
# less, they compile in far less time. The libraries they test are built
# as the program is.
function(zorvane_test_optimisation target)
  target_compile_options(${target} PRIVATE
                         $<$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>>:-O1>)
endfunction()

# Linking: mold, where it is installed, links the test programs in a
# fraction of the time of the system's linker.
option(ZORVANE_MOLD "Link with mold where it is installed" ON)
if(ZORVANE_MOLD)
  find_program(ZORVANE_MOLD_PROGRAM mold)
  if(ZORVANE_MOLD_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
    add_link_options(-fuse-ld=mold)
  endif()
endif()
