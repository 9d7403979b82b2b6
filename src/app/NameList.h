#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>

#include <optional>

// The names of the main window's list, in list order (letter case aside),
// with a set beside them: asking whether a name is listed, adding one and
// taking one away cost the same in a class of 30 and of 10,000.
class NameList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QStringList& names() const { return m_names; }
    bool contains(const QString& name) const { return listed().contains(name); }
    // The row of the name; -1 when it is not listed.
    int rowOf(const QString& name) const;
    // Shows these names, already in list order.
    void setNames(const QStringList& names);
    // Puts a name after every name that sorts before it or with it; returns
    // its row.
    int insertSorted(const QString& name);
    void removeRow(int row);

private:
    // Made when first asked, not before the window is shown.
    const QSet<QString>& listed() const;

    QStringList m_names;
    mutable std::optional<QSet<QString>> m_listed;
};
