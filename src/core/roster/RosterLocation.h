#pragma once

#include "core/roster/RosterFile.h"

#include <QString>

// This computer's roster file: beside the program when its folder may be
// written, else in the user's data folder. An installed program's folder is
// never used, even by a user who could write there: a program is installed
// when its folder is the bin/ of a tree whose share/applications/ holds the
// menu entry `appId`.desktop, wherever that tree is.
RosterFile::Location rosterLocation(const QString& programDir, const QString& dataDir,
                                    const QString& appId);

// Whether the program's folder is the bin/ of an installed tree.
bool isInstalledTree(const QString& programDir, const QString& appId);
