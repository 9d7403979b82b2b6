#pragma once

#include "core/roster/RosterSession.h"

#include <QCoreApplication>

class QWidget;
class WindowServices;

// Says what a roster session reports: a failure with its reason, or what
// the teacher should know. Nothing when there is nothing to say.
class RosterMessages {
    Q_DECLARE_TR_FUNCTIONS(RosterMessages)

public:
    static void say(WindowServices& services, QWidget* parent,
                    const RosterSession::Problem& problem);
};
