#include "Version.h"
#include "app/frmLogin.h"
#include "core/common/FileError.h"
#include "core/common/MemoryReuse.h"
#include "core/results/QuizJournal.h"
#include "core/roster/RosterFile.h"
#include "core/roster/RosterLocation.h"
#include "core/roster/RosterTable.h"
#include "core/store/LabRights.h"
#include "core/store/SettingsStore.h"
#include "core/store/StoreConfig.h"
#include "core/store/StoreCopy.h"
#include "core/store/StoreKeys.h"
#include "core/store/StoreSchema.h"
#include "gui/ui/AppIcon.h"
#include "gui/ui/Languages.h"
#include "gui/ui/LineEditAccess.h"
#include "gui/ui/Module1.h"
#include "gui/ui/WindowServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

RosterFile::Location localRoster(const QString& programDir, const QString& dataDir) {
    return rosterLocation(programDir, dataDir, version::appId());
}

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Whether this computer's store file is there, or says why that cannot be
// told (a folder the user may not enter is no missing store).
bool storeThere(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
        return true;
    if (errno == ENOENT)
        say(QStringLiteral("There is no store on this computer (%1).").arg(path));
    else
        say(QStringLiteral("The store %1 cannot be read: %2")
                .arg(path, file_error::systemReason(errno)));
    return false;
}

// The lab's server file, or a message and nullopt.
std::optional<StoreConfig> serverConfig(const ServerConfigFile& file) {
    if (!file.config)
        say(file.error.isEmpty()
                ? QStringLiteral("No shared store is configured (Zorvane/Zorvane.conf).")
                : file.error);
    return file.config;
}

// zorvane --create-tables: the technician, with the rights of the
// database's owner, makes or upgrades the lab's tables once.
int createTables(const ServerConfigFile& file) {
    std::optional<StoreConfig> config = serverConfig(file);
    if (!config)
        return 1;
    config->createTables = true;
    SettingsStore server(*config);
    if (!server.isOpen()) {
        say(server.lastError());
        return 1;
    }
    std::printf("The tables of Zorvane are ready on the server %s.\n", qPrintable(server.path()));
    for (const QString& name : server.tidiedNames())
        std::printf("The name %s is now kept as it looks, with its statistics.\n",
                    qPrintable(name));
    if (config->pupilsRole.isEmpty()) {
        say(QStringLiteral("No rights were granted: name the pupils' group role with PupilsRole= "
                           "in %1 and run zorvane --create-tables again.")
                .arg(file.path));
        return 0;
    }
    const std::optional<QStringList> open =
        LabRights::stillOpen(server.connection(), config->pupilsRole);
    if (!open) {
        say(server.lastError());
        return 1;
    }
    if (!open->isEmpty()) {
        for (const QString& line : *open)
            say(line);
        return 1;
    }
    std::printf("The role %s has the rights the pupils' computers need, and no more.\n",
                qPrintable(config->pupilsRole));
    return 0;
}

// zorvane --copy-to-server: this computer's store and roster into the lab's
// empty shared store.
int copyToServer(const ServerConfigFile& file) {
    if (!serverConfig(file))
        return 1;
    const QString localPath = SettingsStore::defaultPath();
    if (!storeThere(localPath))
        return 1;
    SettingsStore local(localPath);
    const RosterFile::Location where =
        localRoster(QCoreApplication::applicationDirPath(), QFileInfo(localPath).absolutePath());
    RosterFile rosterFile(where.path, where.seedFrom);
    QStringList names;
    const Roster::LoadResult loaded = rosterFile.load(names);
    if (!local.isOpen() || loaded == Roster::LoadResult::Failed ||
        loaded == Roster::LoadResult::NotARoster) {
        say(local.isOpen() ? rosterFile.lastError() : local.lastError());
        return 1;
    }
    StoreConfig owner = *file.config;
    owner.owner = true; // the teacher's values and every record go in as they are
    SettingsStore server(owner);
    if (!server.isOpen()) {
        say(server.lastError());
        return 1;
    }
    QString error;
    const std::optional<CopyReport> report = copyStore(local, names, server, error);
    if (!report) {
        say(error);
        return 1;
    }
    std::printf("%s\n", qPrintable(report->text(server.path())));
    return 0;
}

// zorvane --reset-password: whoever may write the store (the account that
// owns this computer's store; on a lab, the owner's role, as for
// --create-tables) clears a forgotten teacher password, so that the next
// "Teacher Mode Settings" asks for a new one as on the first start.
int resetPassword(const ServerConfigFile& file) {
    if (!file.error.isEmpty()) {
        say(file.error);
        return 1;
    }
    const QString localPath = SettingsStore::defaultPath();
    if (!file.config && !storeThere(localPath))
        return 1;
    StoreConfig config = file.config ? *file.config : StoreConfig::sqlite(localPath);
    config.owner = true;
    SettingsStore store(config);
    if (!store.isOpen() || !store.teacher().clearPassword()) {
        say(QStringLiteral("The teacher password was not cleared: %1").arg(store.lastError()));
        return 1;
    }
    std::printf("The teacher password of %s is cleared. The next \"Teacher Mode Settings\" "
                "asks for a new password.\n",
                qPrintable(store.path()));
    return 0;
}

} // namespace

const char* const usage =
    "Usage: zorvane [--create-tables | --copy-to-server | --reset-password | --help |\n"
    "                --version]\n"
    "Zorvane, a drill program for the multiplication tables. Without an option it\n"
    "opens its main window.\n"
    "\n"
    "  --create-tables   make or upgrade the tables of the lab's shared store; run\n"
    "                    once, with the rights of the database's owner\n"
    "  --copy-to-server  copy this computer's store and name.lst into the lab's\n"
    "                    empty shared store, with the owner's rights, and say\n"
    "                    what was copied\n"
    "  --reset-password  clear a forgotten teacher password (this computer's store,\n"
    "                    or the lab's with the owner's rights); the next \"Teacher\n"
    "                    Mode Settings\" asks for a new one\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "See zorvane(1) for the files it keeps and the environment it reads.\n";

int main(int argc, char* argv[]) {
    memory_reuse::keepFreedMemory();
    if (argc == 2 && qstrcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && qstrcmp(argv[1], "--version") == 0) {
        std::printf("Zorvane %s\n", qPrintable(version::text()));
        return 0;
    }
    const bool copy = argc == 2 && qstrcmp(argv[1], "--copy-to-server") == 0;
    const bool create = argc == 2 && qstrcmp(argv[1], "--create-tables") == 0;
    const bool reset = argc == 2 && qstrcmp(argv[1], "--reset-password") == 0;
    if (copy || create || reset) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(WindowServices::title());
        const ServerConfigFile file = ServerConfigFile::find();
        if (reset)
            return resetPassword(file);
        return copy ? copyToServer(file) : createTables(file);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(WindowServices::title());
    QApplication::setApplicationVersion(version::text());
    QApplication::setWindowIcon(appIcon());
    // The desktop's language where Zorvane speaks it, English otherwise.
    languages::install(QLocale::system());
    // Text boxes a screen reader can read at every offset, passwords masked.
    line_edit_access::install();

    // A lab's shared store when one is configured; never this computer's
    // store instead, which would split a pupil's records in two.
    const ServerConfigFile serverFile = ServerConfigFile::find();
    if (!serverFile.error.isEmpty()) {
        QMessageBox::critical(
            nullptr, WindowServices::title(),
            QApplication::translate("main", "Zorvane cannot start: %1").arg(serverFile.error));
        return 1;
    }

    WindowServices services(QCoreApplication::applicationDirPath());
    // The printer chosen last, per user: beside, not in, the lab's
    // configuration file Zorvane/Zorvane.conf.
    services.setPrinterMemory(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("Zorvane/printing.conf")));
    // A store from an older Zorvane with many answers takes seconds to
    // bring up to date: a window shows how far it has come.
    std::unique_ptr<QProgressDialog> moving;
    StoreSchema::setProgress([&moving](const QString& path, qint64 done, qint64 total) {
        if (!moving) {
            moving = std::make_unique<QProgressDialog>();
            moving->setWindowTitle(WindowServices::title());
            moving->setLabelText(
                QApplication::translate("main", "Bringing the store %1 up to date for this "
                                                "Zorvane...")
                    .arg(path));
            moving->setCancelButton(nullptr);
            moving->setMinimumDuration(500);
            moving->setAutoClose(false);
        }
        moving->setMaximum(int(std::min<qint64>(total, INT_MAX)));
        moving->setValue(int(std::min<qint64>(done, INT_MAX)));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    SettingsStore store(serverFile.config ? *serverFile.config
                                          : StoreConfig::sqlite(SettingsStore::defaultPath()));
    StoreSchema::setProgress({});
    moving.reset();
    std::unique_ptr<Roster> roster;
    if (store.isShared()) {
        roster = std::make_unique<RosterTable>(store);
    } else {
        const RosterFile::Location where =
            localRoster(services.programDirectory(), QFileInfo(store.path()).absolutePath());
        roster = std::make_unique<RosterFile>(where.path, where.seedFrom);
    }
    Module1 module;
    QuizJournal journal;

    frmLogin window(AppContext{services, store, *roster, module, &journal});
    window.show();
    // With no window manager (a kiosk session) nobody else gives it the
    // keyboard.
    window.takeKeyboard();
    return QApplication::exec();
}
