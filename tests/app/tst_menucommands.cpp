/*
 * Checks the main window's menu items: that its accessors return the right actions, that the Edit
 * menu's separator draws as one plain line, that showing the menus enables Reminder, that Quit
 * stops the timer and closes the window while storing its place, that Ctrl+Q quits the same way,
 * and that Reminder opens one editor that is kept between triggers. Each test gets a fresh
 * TestSession, built in init at the current time and destroyed in cleanup.
 */
#include "TestSupport.h"

#include "app/Tovrin.h"
#include "reminders/OptionsWin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <optional>

class MenuCommandsTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;

    // Emits aboutToShow for every QMenu under the menu bar, as happens before a menu opens; the
    // window sets its items' enabled state in answer to this signal, which
    // reminderIsEnabledWhenTheMenusShow relies on.
    static void showMenus(Tovrin *window)
    {
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
            Q_EMIT menu->aboutToShow();
    }

private Q_SLOTS:
    void init()
    {
        // The session is an optional member so that cleanup can destroy it and the next init can
        // build a new one for every test.
        session.emplace(QDateTime::currentDateTime());
    }

    void cleanup()
    {
        session.reset();
    }

    void accessorsFindTheItemsByName()
    {
        const Tovrin *window = shared::Tovrin();
        QCOMPARE(window->FileQuit()->text(), QStringLiteral("Quit"));
        QCOMPARE(window->Reminder()->text(), QStringLiteral("Reminder..."));
        QCOMPARE(window->AboutItem()->text(), QStringLiteral("About"));
        QCOMPARE(window->UntitledMenu2()->text(), QStringLiteral("File"));
        QCOMPARE(window->UntitledMenu0()->text(), QStringLiteral("Edit"));
        QVERIFY(window->UntitledMenu1()->isSeparator());
        QCOMPARE(window->EditUndo()->text(), QStringLiteral("Undo"));
        QCOMPARE(window->EditCut()->text(), QStringLiteral("Cut"));
        QCOMPARE(window->EditCopy()->text(), QStringLiteral("Copy"));
        QCOMPARE(window->EditPaste()->text(), QStringLiteral("Paste"));
        QCOMPARE(window->EditClear()->text(), QStringLiteral("Clear"));
    }

    // A separator that shows a text draws it left of its line: the line would stand apart from it.
    void theEditMenusSeparatorShowsAsAPlainLine()
    {
        const Tovrin *window = shared::Tovrin();
        QMenu *edit = window->UntitledMenu0()->menu();
        // The separator's rectangle inside the Edit menu; the background colour is taken from the
        // middle of its top row, above the line.
        const QRect separator = edit->actionGeometry(window->UntitledMenu1());
        const QImage image = edit->grab().toImage();
        const QColor background = image.pixelColor(separator.center().x(), separator.top());
        // The columns inside the menu's frame in which the separator draws something.
        QList<int> drawn;
        for (int x = separator.left(); x <= separator.right(); ++x) {
            if (image.pixelColor(x, separator.top()) != background)
                continue; // the frame
            // The top row is background here, so a column counts as drawn when any lower pixel in
            // the separator's height differs from it.
            for (int y = separator.top(); y <= separator.bottom(); ++y) {
                if (image.pixelColor(x, y) != background) {
                    drawn.append(x);
                    break;
                }
            }
        }
        QVERIFY(!drawn.isEmpty());
        // Columns {5,6,7} give 3 == 7-5+1 and pass, while a text breaking the line, as in
        // {5,6,9,10}, gives 4 against 6 and fails.
        QCOMPARE(drawn.size(), drawn.last() - drawn.first() + 1); // one unbroken run: the line alone
    }

    void reminderIsEnabledWhenTheMenusShow()
    {
        Tovrin *window = shared::Tovrin();
        // Reminder starts disabled and is only enabled once the menus announce that they will
        // show.
        QVERIFY(!window->Reminder()->isEnabled());
        showMenus(window);
        QVERIFY(window->Reminder()->isEnabled());
        QVERIFY(window->FileQuit()->isEnabled());
        QVERIFY(window->AboutItem()->isEnabled());
        for (const QAction *edit : {window->EditUndo(), window->EditCut(), window->EditCopy(), window->EditPaste(),
                                    window->EditClear()})
            QVERIFY2(!edit->isEnabled(), qPrintable(edit->text())); // no text field has the focus
    }

    void quitSwitchesTheTimerOffAndClosesTheMainWindow()
    {
        Tovrin *window = shared::Tovrin();
        window->move(200, 120);
        QVERIFY(window->Timer1()->isActive());
        // Calling the handler directly stops Timer1 but returns false and does not close the
        // window.
        QVERIFY(!window->_FileQuit_Action());
        QVERIFY(!window->Timer1()->isActive());
        QVERIFY(session->quits.codes.isEmpty()); // the handler leaves the quitting to the default handling

        // Restarts the timer so that the full Quit path starts from the state the window had
        // before the handler ran.
        window->Timer1()->start();
        window->FileQuit()->trigger();
        QVERIFY(window->isClosed());
        QCOMPARE(session->quits.codes, QList<int>{0});
        // The settings file stores the window's place as two 16-bit values, low byte first: 200 is
        // c8 00 and 120 is 78 00.
        QCOMPARE(session->prefs.read(QStringLiteral("QRVL")), QByteArray::fromHex("c8007800"));
    }

    void ctrlQQuits()
    {
        Tovrin *window = shared::Tovrin();
        window->activateWindow();
        // The window must be active for the key press to reach the Ctrl+Q shortcut.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(window->isClosed());
        QCOMPARE(session->quits.codes, QList<int>{0});
        // The place was never set in this test, so only the four-byte length is checked.
        QCOMPARE(session->prefs.read(QStringLiteral("QRVL")).size(), 4);
    }

    void reminderShowsTheOneEditorUnpreset()
    {
        Tovrin *window = shared::Tovrin();
        // Enabled by hand, because showMenus is not called in this test.
        window->Reminder()->setEnabled(true);
        window->Reminder()->trigger();
        OptionsWin *editor = shared::OptionsWin();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->DayOption()->currentIndex(), 0);
        QCOMPARE(editor->MonthOption()->currentIndex(), 0);
        editor->MessTxt()->setPlainText(QStringLiteral("unsaved"));
        // A second trigger gives back the same editor with its unsaved text, so the editor is
        // neither rebuilt nor reset.
        window->Reminder()->trigger();
        QCOMPARE(shared::OptionsWin(), editor);
        QCOMPARE(editor->MessTxt()->toPlainText(), QStringLiteral("unsaved"));
        QVERIFY(session->quits.codes.isEmpty());
    }

};

QTEST_MAIN(MenuCommandsTest)
#include "tst_menucommands.moc"
