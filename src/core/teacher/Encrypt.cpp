#include "core/teacher/Encrypt.h"

#include "core/common/Cp1252.h"
#include "core/common/Spaces.h"

#include <cstdint>

QString Encrypt(const QString& Sname) {
    const qsizetype n = trimSpaces(Sname).size();
    // 64 bits, so that even a text longer than the boxes take cannot overflow.
    std::int64_t a = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        const std::int64_t c = cp1252::fromUnicode(Sname.at(i - 1));
        a += c * c * c;
        if (a % 2 == 0 || a % 3 == 0)
            a += static_cast<std::int64_t>(i) * i;
    }
    return QString::number(a);
}
