#include "core/store/StoredNames.h"

#include "core/common/PupilName.h"
#include "core/store/Connection.h"
#include "core/store/RosterRows.h"
#include "core/store/Transaction.h"

using store_sql::Sql;

bool tidyStoredNames(Connection& c, QStringList& tidied) {
    return transact(c, Transaction::Lock::Lab, Transaction::Change::Everything, [&] {
        const auto stored = c.read(Sql::StoredNames);
        if (!stored)
            return false;
        QStringList rosterAdds;
        QStringList rosterRemovals;
        for (const Connection::Row& row : *stored) {
            const QString name = row.at(0).toString();
            const pupil_name::Tidied tidy = pupil_name::tidy(name);
            if (!tidy || tidy.name == name)
                continue;
            const auto taken = c.read(Sql::NameHasRecord, {tidy.name, tidy.name});
            if (!taken)
                return false;
            if (!taken->isEmpty() && taken->first().first().toBool())
                continue;
            if (!c.write(Sql::RenamePupilValues, {{tidy.name, name}}) ||
                !c.write(Sql::RenamePupilId, {{tidy.name, name}}))
                return false;
            rosterAdds << tidy.name;
            rosterRemovals << name;
            tidied << tidy.name;
        }
        // The roster table through its own change: a lab's computers see it.
        const auto listed = RosterRows(c).names();
        if (!listed)
            return false;
        QStringList add;
        QStringList remove;
        for (qsizetype i = 0; i < rosterRemovals.size(); ++i) {
            if (listed->contains(rosterRemovals.at(i))) {
                remove << rosterRemovals.at(i);
                add << rosterAdds.at(i);
            }
        }
        return (add.isEmpty() && remove.isEmpty()) || RosterRows(c).change(add, remove);
    });
}
