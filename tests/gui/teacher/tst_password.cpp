#include "Harness.h"
#include "TestMain.h"
#include "WindowHelpers.h"
#include "core/store/StoreKeys.h"
#include "core/store/StudentRecord.h"
#include "core/teacher/Encrypt.h"
#include "gui/teacher/frmChangePassword.h"
#include "gui/teacher/frmNewPassword.h"
#include "gui/teacher/frmPassword.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Runs the prompt as a caller does and returns LoginSucceeded.
bool prompt(Harness& h, bool before = false) {
    h.module.LoginSucceeded = before;
    frmPassword::showPrompt(h.context(), &h.window());
    return h.module.LoginSucceeded;
}

} // namespace

class tst_Password : public QObject {
    Q_OBJECT

private slots:
    void aFirstPasswordFromTheMenuThenThePrompt() {
        Harness h;
        frmLogin& w = h.start();
        QVERIFY(w.mnuChangePassword->isEnabled());
        h.onModal = [&](QDialog* d) {
            auto* first = qobject_cast<frmNewPassword*>(d);
            QVERIFY(first);
            QCOMPARE(first->windowTitle(), QStringLiteral("Enter Password"));
            QVERIFY(!(first->windowFlags() & Qt::WindowCloseButtonHint));
            typeInto(first->txtPassword1, QStringLiteral("Owl 42"));
            typeInto(first->txtPassword2, QStringLiteral("Owl 42"));
            QTest::keyClick(first->txtPassword2, Qt::Key_Return); // OK is the default button
        };
        w.mnuChangePassword->trigger();
        QCOMPARE(h.modalsShown, QStringList{"frmNewPassword"});
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Password Saved Successfully"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Password"));
        QCOMPARE(h.store().readData(DataKey::PW), Encrypt(QStringLiteral("Owl 42")));

        // A wrong password, then the right one.
        h.messages.clear();
        QStringList seen;
        h.onModal = [&](QDialog* d) {
            auto* p = qobject_cast<frmPassword*>(d);
            QVERIFY(p);
            QCOMPARE(p->windowTitle(), QStringLiteral("Password"));
            typeInto(p->txtPassword, QStringLiteral("owl 42"));
            QTest::mouseClick(p->cmdOK, Qt::LeftButton);
            seen << QString::number(p->LoginSucceeded()) << p->txtPassword->selectedText();
            QVERIFY(p->isVisible());
            QCOMPARE(p->focusWidget(), p->txtPassword);
            typeInto(p->txtPassword, QStringLiteral("Owl 42"));
            QTest::mouseClick(p->cmdOK, Qt::LeftButton);
        };
        QVERIFY(prompt(h));
        QCOMPARE(seen, (QStringList{"0", "owl 42"}));
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Invalid Password, try again!"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Login"));
        QCOMPARE(h.modalsShown.last(), QStringLiteral("frmPassword"));
    }

    // A digest that cannot be read is never taken for no password: nothing
    // opens where a new password could be set without the old one.
    void anUnreadablePasswordOpensNothing() {
        Harness h;
        h.releaseStore();
        {
            QFile file(h.storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2048, '#'));
        }
        frmLogin& w = h.restart();
        QVERIFY(w.teacherModeOn()); // a store that cannot be read keeps the lock
        h.messages.clear();
        w.mnuChangePassword->trigger();
        w.mnuSwitchNormal->trigger();
        w.mnuTeacherMode->trigger();
        QVERIFY(h.modalsShown.isEmpty());
        QCOMPARE(h.messages.size(), 3);
        for (const MessageRequest& m : h.messages)
            QVERIFY(m.text.startsWith("The teacher password could not be read."));
        QVERIFY(w.teacherModeOn());
    }

    void withoutAPasswordThePromptFirstAsksForOne() {
        Harness h;
        h.start();
        h.onModal = [&](QDialog* d) {
            if (auto* first = qobject_cast<frmNewPassword*>(d)) {
                QTest::mouseClick(first->cmdOK, Qt::LeftButton); // two empty boxes are equal
            } else if (auto* p = qobject_cast<frmPassword*>(d)) {
                typeInto(p->txtPassword, QStringLiteral("   "));
                QTest::mouseClick(p->cmdOK, Qt::LeftButton);
            }
        };
        QVERIFY(prompt(h));
        QCOMPARE(h.modalsShown, (QStringList{"frmNewPassword", "frmPassword"}));
        QCOMPARE(h.store().readData(DataKey::PW), QStringLiteral("0"));
    }

    void cancelLeavesTheCallersFlag_data() {
        QTest::addColumn<bool>("before");
        QTest::newRow("false") << false;
        QTest::newRow("true") << true;
    }
    void cancelLeavesTheCallersFlag() {
        QFETCH(bool, before);
        Harness h;
        h.start();
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(QStringLiteral("x"))));
        h.onModal = [&](QDialog* d) {
            auto* p = qobject_cast<frmPassword*>(d);
            typeInto(p->txtPassword, QStringLiteral("x"));
            QTest::keyClick(p->txtPassword, Qt::Key_Escape);
            QVERIFY(!p->isVisible());
        };
        QCOMPARE(prompt(h, before), before);
        QVERIFY(h.messages.isEmpty());
    }

    void cancellingTheFirstEntrySavesNothing() {
        Harness h;
        h.start();
        int prompts = 0;
        h.onModal = [&](QDialog* d) {
            if (auto* first = qobject_cast<frmNewPassword*>(d)) {
                typeInto(first->txtPassword1, QStringLiteral("abc"));
                typeInto(first->txtPassword2, QStringLiteral("abc"));
                QTest::mouseClick(first->cmdCancel, Qt::LeftButton);
            } else if (auto* p = qobject_cast<frmPassword*>(d)) {
                ++prompts;
                typeInto(p->txtPassword, QStringLiteral("abc"));
                QTest::mouseClick(p->cmdOK, Qt::LeftButton); // cannot succeed
                QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
            }
        };
        QVERIFY(!prompt(h));
        QCOMPARE(prompts, 1);
        QCOMPARE(h.store().readData(DataKey::PW), QString());
    }

    void aStoredDigestWithSpacesAroundStillMatches() {
        Harness h;
        h.start();
        QVERIFY(h.store().saveData(DataKey::PW, QStringLiteral("  ") + Encrypt("pw") + "  "));
        h.onModal = [&](QDialog* d) {
            auto* p = qobject_cast<frmPassword*>(d);
            typeInto(p->txtPassword, QStringLiteral("pw   ")); // trailing spaces digest alike
            QTest::mouseClick(p->cmdOK, Qt::LeftButton);
        };
        QVERIFY(prompt(h));
    }

    void newEntriesThatDifferAreRefused() {
        Harness h;
        frmLogin& w = h.start();
        h.onModal = [&](QDialog* d) {
            auto* first = qobject_cast<frmNewPassword*>(d);
            typeInto(first->txtPassword1, QStringLiteral("abc"));
            typeInto(first->txtPassword2, QStringLiteral("abc ")); // digests alike, yet differ
            QTest::mouseClick(first->cmdOK, Qt::LeftButton);
            QVERIFY(first->isVisible());
            QCOMPARE(first->txtPassword1->text() + first->txtPassword2->text(), QString());
            QCOMPARE(first->focusWidget(), first->txtPassword1);
            QTest::mouseClick(first->cmdCancel, Qt::LeftButton);
        };
        w.mnuChangePassword->trigger();
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Passwords did not match, Please try again"));
        QCOMPARE(h.messages[0].title, QStringLiteral("New Password"));
        QCOMPARE(h.store().readData(DataKey::PW), QString());
    }

    void theChangeWindow_data() {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("oldAfter");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("stored"); // the password whose digest is stored after
        QTest::newRow("old password wrong") << "nope"
                                            << "new"
                                            << "new"
                                            << "Password Incorrect, Please try again"
                                            << "Change Password"
                                            << ""
                                            << "txtOldPassword"
                                            << "secret";
        QTest::newRow("old wrong and new differ") << "nope"
                                                  << "new"
                                                  << "other"
                                                  << "Password Incorrect, Please try again"
                                                  << "Change Password"
                                                  << ""
                                                  << "txtOldPassword"
                                                  << "secret";
        QTest::newRow("new entries differ") << "secret"
                                            << "new"
                                            << "other"
                                            << "Passwords did not match, Please try again"
                                            << "Change Password"
                                            << "secret"
                                            << "txtPassword1"
                                            << "secret";
        QTest::newRow("changed") << "secret  "
                                 << "new"
                                 << "new"
                                 << "Password Changed Successfully"
                                 << "Password"
                                 << ""
                                 << ""
                                 << "new";
    }
    void theChangeWindow() {
        QFETCH(QString, old);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, oldAfter);
        QFETCH(QString, focus);
        QFETCH(QString, stored);
        Harness h;
        frmLogin& w = h.start();
        QVERIFY(h.store().saveData(DataKey::PW, Encrypt(QStringLiteral("secret"))));
        h.onModal = [&](QDialog* d) {
            auto* c = qobject_cast<frmChangePassword*>(d);
            QVERIFY(c);
            QCOMPARE(c->windowTitle(), QStringLiteral("Change Password"));
            typeInto(c->txtOldPassword, old);
            typeInto(c->txtPassword1, first);
            typeInto(c->txtPassword2, second);
            QTest::mouseClick(c->cmdOK, Qt::LeftButton);
            if (focus.isEmpty())
                return; // closed
            QVERIFY(c->isVisible());
            QCOMPARE(c->txtOldPassword->text(), oldAfter);
            QCOMPARE(c->txtPassword1->text() + c->txtPassword2->text(), QString());
            QCOMPARE(c->focusWidget()->objectName(), focus);
            QTest::keyClick(c->txtPassword1, Qt::Key_Escape);
        };
        w.mnuChangePassword->trigger();
        QCOMPARE(h.modalsShown, QStringList{"frmChangePassword"});
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, message);
        QCOMPARE(h.messages[0].title, title);
        QCOMPARE(h.store().readData(DataKey::PW), Encrypt(stored));
    }

    void theWindowsAsTheyOpen() {
        Harness h;
        frmLogin& w = h.start();
        frmPassword p(h.context(), &w);
        QCOMPARE(p.windowTitle(), QStringLiteral("Password"));
        QCOMPARE(p.findChild<QLabel*>()->text(), QStringLiteral("&Password:"));
        QCOMPARE(p.findChild<QLabel*>()->buddy(), p.txtPassword);
        QCOMPARE(p.txtPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(p.txtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter),
                 int('*'));
        QCOMPARE(p.txtPassword->maxLength(), maxPasswordLength);
        QVERIFY(p.cmdOK->isDefault());
        QCOMPARE(p.cmdOK->text() + "|" + p.cmdCancel->text(), QStringLiteral("OK|Cancel"));

        frmChangePassword c(h.context(), &w);
        QStringList labels;
        for (QLabel* l : c.findChildren<QLabel*>())
            labels << l->text();
        QCOMPARE(labels, (QStringList{"Old Password:", "New Password:", "Renter Password:"}));
    }

    // The digest holds the characters of Windows-1252 only: a new password
    // with another is refused and the window stays open, so that "пароль"
    // never opens the lock as "??????" would.
    void aPasswordTheDigestCannotHoldIsRefused_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Cyrillic") << QStringLiteral("пароль") << false;
        QTest::newRow("Greek in a Latin word") << QStringLiteral("Owlα42") << false;
        QTest::newRow("Chinese") << QStringLiteral("老师") << false;
        QTest::newRow("Western European letters") << QStringLiteral("Éléphant ß €") << true;
        QTest::newRow("question marks") << QStringLiteral("??????") << true;
    }
    void aPasswordTheDigestCannotHoldIsRefused() {
        QFETCH(QString, password);
        QFETCH(bool, taken);
        Harness h;
        frmLogin& w = h.start();
        bool stillOpen = false;
        h.onModal = [&](QDialog* d) {
            auto* first = qobject_cast<frmNewPassword*>(d);
            if (!first)
                return;
            // Pasted, as keys outside ASCII cannot be typed here.
            first->txtPassword1->setText(password);
            first->txtPassword2->setText(password);
            QTest::keyClick(first->txtPassword2, Qt::Key_Return);
            stillOpen = first->isVisible();
        };
        w.mnuChangePassword->trigger();
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(stillOpen, !taken);
        if (taken) {
            QCOMPARE(h.store().readData(DataKey::PW), Encrypt(password));
        } else {
            QVERIFY2(
                h.messages[0].text.startsWith("A password may hold letters of Western European"),
                qPrintable(h.messages[0].text));
            QCOMPARE(h.store().readData(DataKey::PW), QString());
        }
    }
};

ZORVANE_TEST(tst_Password)
#include "tst_password.moc"
