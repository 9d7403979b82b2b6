#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

// Types into a box as the keyboard does, what was there first cleared.
inline void typeInto(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}
