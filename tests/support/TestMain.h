#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Many test classes in one test program, each still a test of its own: a
// class registers itself by name, and the program runs the class its first
// argument names, with the rest of the arguments for Qt Test
// ("tst_core tst_settingsstore -functions"). One program per kind of test
// is compiled and linked once, instead of a program per class.
namespace test_main {

using Run = std::function<int(int argc, char** argv)>;

// Registers a class under its name (compared without regard to case).
bool add(const char* name, Run run);

} // namespace test_main

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN: the program's main makes
// the application object (a QApplication in a program of window tests).
#define ZORVANE_TEST(TestClass)                                                                    \
    static const bool zorvane_registered_##TestClass =                                             \
        test_main::add(#TestClass, [](int argc, char** argv) {                                     \
            TestClass test;                                                                        \
            return QTest::qExec(&test, argc, argv);                                                \
        });
