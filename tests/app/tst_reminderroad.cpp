#include "TestSupport.h"

#include "app/MsgWindow.h"
#include "app/Tovrin.h"
#include "calendar/CustomCalendarClass.h"
#include "platform/Clock.h"
#include "platform/Speech.h"
#include "reminders/OptionsWin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The whole road of one reminder, as a person takes it: a click on a day, the editor,
// "Add" and "Save", and the alert when the moment comes.
class ReminderRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromAClickOnADayToTheAlert()
    {
        TemporaryPreferences prefs;
        MessageRecorder messages;
        QuitRecorder quits;
        QStringList spoken;
        Speech::setHook([&](const QString &text) {
            spoken.append(text);
            Speech::spoken();
        });
        Clock::set(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));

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

        editor->HourOption()->setCurrentText(QStringLiteral("3"));
        editor->MinuteOption()->setCurrentText(QStringLiteral("05"));
        editor->AMPMOption()->setCurrentText(QStringLiteral("PM"));
        QTest::keyClicks(editor->MessTxt(), QStringLiteral("Lunch"));
        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        QVERIFY(messages.all().isEmpty());
        QVERIFY(editor->isClosed());
        QCOMPARE(prefs.read(QStringLiteral("QRVN")),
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
        QCOMPARE(spoken, QStringList{QStringLiteral("You wanted me to remind you ")});

        Speech::setHook({});
        Clock::release();
        window->close();
        QCOMPARE(quits.codes, QList<int>{0});
    }
};

QTEST_MAIN(ReminderRoadTest)
#include "tst_reminderroad.moc"
