#include "app/NameList.h"

#include "core/roster/ListOrder.h"

#include <algorithm>

namespace {

bool listOrder(const QString& a, const QString& b) {
    return list_order::before(a, b);
}

} // namespace

int NameList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant NameList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return m_names.at(index.row());
    return {};
}

const QSet<QString>& NameList::listed() const {
    if (!m_listed)
        m_listed.emplace(m_names.cbegin(), m_names.cend());
    return *m_listed;
}

int NameList::rowOf(const QString& name) const {
    if (!contains(name))
        return -1;
    // Among the names that sort alike, the one spelt exactly so.
    auto it = std::lower_bound(m_names.cbegin(), m_names.cend(), name, listOrder);
    for (; it != m_names.cend(); ++it) {
        if (*it == name)
            return int(it - m_names.cbegin());
    }
    return int(m_names.indexOf(name)); // a list out of order: look at every row
}

void NameList::setNames(const QStringList& names) {
    beginResetModel();
    m_names = names;
    m_listed.reset();
    endResetModel();
}

int NameList::insertSorted(const QString& name) {
    const int row = int(list_order::position(m_names, name));
    beginInsertRows({}, row, row);
    m_names.insert(row, name);
    if (m_listed)
        m_listed->insert(name);
    endInsertRows();
    return row;
}

void NameList::removeRow(int row) {
    if (row < 0 || row >= m_names.size())
        return;
    beginRemoveRows({}, row, row);
    const QString name = m_names.takeAt(row);
    endRemoveRows();
    // A name listed twice (a file edited by hand) sits beside its twin.
    bool twin = false;
    for (int r = row - 1; r >= 0 && !twin && !listOrder(m_names.at(r), name); --r)
        twin = m_names.at(r) == name;
    for (int r = row; r < m_names.size() && !twin && !listOrder(name, m_names.at(r)); ++r)
        twin = m_names.at(r) == name;
    if (!twin && m_listed)
        m_listed->remove(name);
}
