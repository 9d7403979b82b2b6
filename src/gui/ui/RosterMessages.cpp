#include "gui/ui/RosterMessages.h"

#include "core/common/PupilName.h"
#include "gui/ui/WindowServices.h"

#include <QDir>

void RosterMessages::say(WindowServices& services, QWidget* parent,
                         const RosterSession::Problem& problem) {
    using Kind = RosterSession::Problem::Kind;
    const QString subject = problem.subject;
    switch (problem.kind) {
    case Kind::None:
        return;
    case Kind::Unreadable:
        services.reportFailure(parent, tr("The list of names could not be read."), problem.detail);
        return;
    case Kind::NotARoster:
        services.reportFailure(parent,
                               tr("%1 does not hold a list of names. Zorvane leaves it as it is "
                                  "and starts with an empty list.")
                                   .arg(QDir::toNativeSeparators(subject)),
                               {});
        return;
    case Kind::NotSaved:
        services.reportFailure(parent, tr("The list of names could not be saved."), problem.detail);
        return;
    case Kind::RecordsNotSaved:
        services.reportFailure(parent, tr("The pupils' statistics could not be saved."),
                               problem.detail);
        return;
    case Kind::RecordNotDeleted:
        services.reportFailure(
            parent, tr("The statistics of %1 could not be deleted.").arg(subject), problem.detail);
        return;
    case Kind::Vanished:
        services.message(parent, tr("%1 was deleted while Zorvane was running. It has been "
                                    "written again from the list of names.")
                                     .arg(QDir::toNativeSeparators(subject)));
        return;
    case Kind::LinesRefused:
        services.reportFailure(
            parent,
            tr("Some lines of %1 hold no name Zorvane can keep: a damaged character, or more "
               "than %2 characters. They are left out of the list; type those names again.")
                .arg(QDir::toNativeSeparators(subject))
                .arg(pupil_name::MaxLength),
            tr("Lines: %1").arg(problem.detail));
        return;
    case Kind::NotListedAgain:
        services.reportFailure(
            parent,
            tr("The results of %1 were saved, but %1 could not be put back on the list of names.")
                .arg(subject),
            problem.detail);
        return;
    }
}
