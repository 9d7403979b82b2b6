#pragma once

#include "core/roster/RosterFile.h"

#include <QString>

// This computer's roster file: beside the program when its folder may be
// written, else in the user's data folder. An installed program's folder
// (`installedBinDir`) is never used, even by a user who could write there.
RosterFile::Location rosterLocation(const QString& programDir, const QString& dataDir,
                                    const QString& installedBinDir);
