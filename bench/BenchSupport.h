#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// A class of pupils with names as a school's list would have them.
inline QStringList classOf(int pupils) {
    QStringList names;
    names.reserve(pupils);
    for (int i = 0; i < pupils; ++i)
        names << QStringLiteral("Pupil %1").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

// A folder on the disk the program would use (not a memory file system), so
// that durable writes cost what they cost.
inline QTemporaryDir benchDir() {
    return QTemporaryDir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
}

// The class sizes every benchmark runs at.
#define ZORVANE_CLASS_SIZES Arg(30)->Arg(1000)->Arg(10000)
