#include "TestMain.h"

#include <QMap>
#include <QStringList>

#ifdef ZORVANE_TEST_WINDOWS
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

#include <cstdio>

namespace {

QMap<QString, test_main::Run>& registry() {
    static QMap<QString, test_main::Run> classes;
    return classes;
}

} // namespace

namespace test_main {

bool add(const char* name, Run run) {
    registry().insert(QString::fromLatin1(name).toLower(), std::move(run));
    return true;
}

} // namespace test_main

int main(int argc, char** argv) {
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLower() : QString();
    const auto found = registry().constFind(name);
    if (found == registry().cend()) {
        std::fprintf(stderr, "usage: %s CLASS [Qt Test options]\nclasses:\n", argv[0]);
        for (auto it = registry().cbegin(); it != registry().cend(); ++it)
            std::fprintf(stderr, "  %s\n", qPrintable(it.key()));
        return 2;
    }
    // Qt Test sees the program's name and the class's own options.
    argv[1] = argv[0];
    int args = argc - 1;
    Application app(args, argv + 1);
#ifdef ZORVANE_TEST_WINDOWS
    app.setAttribute(Qt::AA_Use96Dpi, true);
#endif
    // As a program of its own would be named: a test's database on the
    // test server is named after it.
    Application::setApplicationName(name);
    return found.value()(args, argv + 1);
}
