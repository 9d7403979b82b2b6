#include "gui/ui/CheckMenuAccess.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace check_menu_access {

namespace {

QMenu* menuOf(const QAction* action) {
    for (QObject* o : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o))
            return menu;
    }
    return nullptr;
}

class CheckMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CheckMenuItem(QAction* action) : m_action(action) {}

    bool isValid() const override { return m_action && menuOf(m_action); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override {
        QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
        return menu ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
        return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!m_action)
            return {};
        switch (t) {
        case QAccessible::Name: {
            QString name = m_action->text();
            // "Read &Aloud" is read "Read Aloud"; "&&" stays one "&".
            name.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
            name.remove(QLatin1Char('&'));
            name.replace(QChar(1), QLatin1Char('&'));
            return name;
        }
        case QAccessible::Description: {
            // Whether it is on, which Qt 6.4 tells the bus in no way a
            // screen reader reads, then what it does or why it is greyed.
            const QString state = m_action->isChecked()
                                      ? QCoreApplication::translate("CheckMenuAccess", "On")
                                      : QCoreApplication::translate("CheckMenuAccess", "Off");
            const QString tip = m_action->toolTip();
            return tip.isEmpty() || tip == text(QAccessible::Name)
                       ? state
                       : QCoreApplication::translate("CheckMenuAccess", "%1. %2").arg(state, tip);
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
        if (!menu)
            return {};
        const QRect r = menu->actionGeometry(m_action);
        return {menu->mapToGlobal(r.topLeft()), r.size()};
    }
    // A menu item still: Qt's menu counts only menu items as its own, and
    // a screen reader passes over an item its menu does not count.
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = isValid() ? menuOf(m_action) : nullptr;
        if (!menu)
            return s;
        s.invisible = !menu->isVisible() || !m_action->isVisible();
        s.focused = menu->activeAction() == m_action;
        s.focusable = true;
        s.disabled = !m_action->isEnabled();
        s.checkable = true;
        s.checked = m_action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (m_action && m_action->isEnabled() && (name == toggleAction() || name == pressAction()))
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* action = className == QLatin1String("QAction") ? qobject_cast<QAction*>(object) : nullptr;
    if (!action || !action->isCheckable() || !menuOf(action))
        return nullptr;
    return new CheckMenuItem(action);
}

} // namespace

void install() {
    static const bool done = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)done;
}

} // namespace check_menu_access
