#include "TestSupport.h"

#include "app/MsgWindow.h"
#include "app/Tovrin.h"
#include "calendar/CustomCalendarClass.h"
#include "platform/Clock.h"
#include "reminders/OptionsWin.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <optional>

// The whole road of one reminder, as a person takes it: the editor opened from a day or from
// the menu, "Add" and "Save", and the alert when the moment comes, with no restart between.
class ReminderRoadTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;
    std::optional<SpeechRecorder> speech;

    // Lunch at 3:05 PM, added and saved; then the clock comes to that minute.
    void saveLunchAndWaitForIt(Tovrin *window, OptionsWin *editor)
    {
        editor->HourOption()->setCurrentText(QStringLiteral("3"));
        editor->MinuteOption()->setCurrentText(QStringLiteral("05"));
        editor->AMPMOption()->setCurrentText(QStringLiteral("PM"));
        QTest::keyClicks(editor->MessTxt(), QStringLiteral("Lunch"));
        clickWhereShown(editor->AddButton());
        const QPointer<OptionsWin> saved(editor);
        clickWhereShown(editor->SaveButton());
        QVERIFY(session->messages.all().isEmpty());
        QVERIFY(!saved || saved->isClosed()); // a closed editor is deleted
        QCOMPARE(session->prefs.read(QStringLiteral("QRVN")),
                 QByteArray::fromHex("07333a303520504d"
                                     "07332f31352f3236"
                                     "0454727565"
                                     "054c756e6368"));

        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(15, 4, 59)));
        QTest::qWait(20);
        QVERIFY(openWindows<MsgWindow>().isEmpty());
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(15, 5, 0)));
        QTRY_COMPARE(openWindows<MsgWindow>().size(), 1);
        QCOMPARE(openWindows<MsgWindow>().first()->Msg()->toPlainText(), QStringLiteral("Lunch"));
        QCOMPARE(speech->spoken, QStringList{QStringLiteral("You wanted me to remind you ")});

        window->close();
        QCOMPARE(session->quits.codes, QList<int>{0});
    }

    // Presses the left button over `item` of the shown `menu`, as a user picks it.
    static void pick(QMenu *menu, QAction *item)
    {
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

private Q_SLOTS:
    void init()
    {
        session.emplace(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        speech.emplace();
    }

    void cleanup()
    {
        speech.reset();
        session.reset();
    }

    void fromAClickOnADayToTheAlert()
    {
        Tovrin *window = shared::Tovrin();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        CustomCalendarClass *calendar = window->myCalendar();
        calendar->repaint(); // lays the month out

        QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(19, 93)); // the cell of Sunday 15 March
        OptionsWin *editor = shared::OptionsWin();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->DayOption()->currentText(), QStringLiteral("15"));
        QCOMPARE(editor->MonthOption()->currentText(), QStringLiteral("March"));
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2026"));
        saveLunchAndWaitForIt(window, editor);
    }

    void fromTheMenuToTheAlert()
    {
        Tovrin *window = shared::Tovrin();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QMenuBar *bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->UntitledMenu2()).center());
        pick(window->UntitledMenu2()->menu(), window->Reminder()); // File ▸ Reminder...
        OptionsWin *editor = shared::OptionsWin();
        QVERIFY(QTest::qWaitForWindowExposed(editor));

        editor->DayOption()->setCurrentText(QStringLiteral("15"));
        editor->MonthOption()->setCurrentText(QStringLiteral("March"));
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2026"));
        saveLunchAndWaitForIt(window, editor);
    }
};

QTEST_MAIN(ReminderRoadTest)
#include "tst_reminderroad.moc"
