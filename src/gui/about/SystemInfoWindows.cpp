// The system information program on Windows, named in the registry. Built
// on Windows only.
#include "gui/about/SystemInfo.h"

#include <QFileInfo>

#include <windows.h>

namespace {

// Reads one value of a key below `root` as text into `value`; true when it
// was read. The key is opened for reading only. A value that does not fit
// the buffer whole counts as not found.
bool GetKeyValue(HKEY root, const QString& keyName, const QString& valueName, QString& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, reinterpret_cast<LPCWSTR>(keyName.utf16()), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        value.clear();
        return false;
    }
    wchar_t buffer[1024 / sizeof(wchar_t)] = {};
    DWORD type = 0;
    DWORD size = sizeof(buffer);
    const LONG read = RegQueryValueExW(key, reinterpret_cast<LPCWSTR>(valueName.utf16()), nullptr,
                                       &type, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS) {
        value.clear();
        return false;
    }
    if (type == REG_SZ) {
        qsizetype chars = qsizetype(size / sizeof(wchar_t));
        if (chars > 0 && buffer[chars - 1] == L'\0')
            --chars;
        value = QString::fromWCharArray(buffer, chars);
    } else if (type == REG_DWORD && size == sizeof(DWORD)) {
        DWORD number = 0;
        memcpy(&number, buffer, sizeof number);
        value = QStringLiteral("&h") + QString::number(number, 16).toUpper();
    }
    return true;
}

class RegistrySystemInfoLookup : public SystemInfoLookup {
public:
    std::optional<ProgramLaunch> find() const override {
        QString value;
        if (GetKeyValue(HKEY_LOCAL_MACHINE,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), value))
            return ProgramLaunch{value, {}};
        if (GetKeyValue(HKEY_LOCAL_MACHINE,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                        QStringLiteral("MSINFO"), value)) {
            const QString path = value + QStringLiteral("\\MSINFO32.EXE");
            if (QFileInfo::exists(path))
                return ProgramLaunch{path, {}};
        }
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<SystemInfoLookup> platformSystemInfoLookup() {
    return std::make_unique<RegistrySystemInfoLookup>();
}
