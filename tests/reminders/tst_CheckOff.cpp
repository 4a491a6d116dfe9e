/*
 * Tests the reminder editor's "Add" button: the order of its input checks, the reminder it
 * composes, and the saved bytes. Each test gets a fresh TestSession with a fixed clock, and
 * OptionsWinProbe reads the editor's parallel arrays. enter sets the menus by row index, where row
 * 0 is the unchosen placeholder. A refused Add must leave the arrays in step, leave Flagged unset
 * and keep the inputs; an accepted Add must append one element to each array and reset the inputs.
 */
#include "EditorFixture.h"

#include "platform/Clock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace fixture;

namespace {
// What the user chose before pressing "Add"; menus by row index.
struct Inputs
{
    // Row 0 of each menu is the placeholder, so a default Inputs has nothing chosen; for hours,
    // months and days the row equals the number.
    int hour = 0;
    int minute = 0;
    int ampm = 0;
    bool weekly = false;
    int month = 0;
    int day = 0;
    QString year;
    // Weekday row: Monday is 1 and Sunday is 7; 0 means none chosen.
    int occurrence = 0;
    QString message;
};

// Sets the controls directly rather than by clicks, and sets every field even when the chosen mode
// ignores it.
void enter(OptionsWin *editor, const Inputs &inputs)
{
    editor->HourOption()->setCurrentIndex(inputs.hour);
    editor->MinuteOption()->setCurrentIndex(inputs.minute);
    editor->AMPMOption()->setCurrentIndex(inputs.ampm);
    (inputs.weekly ? editor->OccurButton() : editor->DateButton())->setChecked(true);
    editor->MonthOption()->setCurrentIndex(inputs.month);
    editor->DayOption()->setCurrentIndex(inputs.day);
    editor->YearTxt()->setText(inputs.year);
    editor->OccurOption()->setCurrentIndex(inputs.occurrence);
    editor->MessTxt()->setPlainText(inputs.message);
}

// Rows of the minute menu are the minute + 1; AM is row 1, PM row 2; Monday is row 1, Sunday row 7.
Inputs dated(int hour, int minute, int ampm, int month, int day, const QString &year, const QString &message)
{
    // The minute is shifted to its row, so minute 5 becomes row 6; occurrence stays at its
    // placeholder.
    return {hour, minute + 1, ampm, false, month, day, year, 0, message};
}

// Types each character as a key of its own, also those beyond Latin-1.
void type(QWidget *field, const QString &text)
{
    // Sends each QChar as the key's text with Key_unknown, so the field inserts it as typed text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

Inputs weekly(int hour, int minute, int ampm, int occurrence, const QString &message)
{
    // Month, day and year are left unset; the "weekly, empty year" row shows that weekly mode does
    // not check them.
    return {hour, minute + 1, ampm, true, 0, 0, QString(), occurrence, message};
}
}

// Lets QFETCH carry Inputs through the data table.
Q_DECLARE_METATYPE(Inputs)

class CheckOffTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;

private Q_SLOTS:
    void init()
    {
        // Starts each test on 31 January 2026 at 10:00.
        session.emplace(QDateTime(QDate(2026, 1, 31), QTime(10, 0)));
    }

    void cleanup()
    {
        session.reset();
    }

    // Each row passes every check that comes before its expected message, so together the rows pin
    // down the order of the checks.
    void checksInTheirOrder_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QString>("message"); // empty: the reminder is added

        // The euro sign takes 3 bytes in UTF-8, so 85 of them make 255 bytes.
        const QString euros(85, QChar(0x20AC)); // 255 bytes in UTF-8
        QTest::newRow("nothing chosen") << Inputs{} << "Please select an Hour before continuing.";
        QTest::newRow("no minute") << Inputs{.hour = 3, .year = "2026", .message = "x"}
                                   << "Please select a Minute before continuing.";
        // Minute row 6 is minute 5, so only AM/PM is missing.
        QTest::newRow("no AM/PM")
            << Inputs{.hour = 3, .minute = 6, .month = 3, .day = 15, .year = "2026", .message = "x"}
            << "Please select AM or PM before continuing.";
        // The month check comes before the message check, so only the month is reported.
        QTest::newRow("no month, no message") << dated(3, 5, 2, 0, 0, "2026", QString())
                                              << "Please select a Month before continuing.";
        QTest::newRow("no day") << dated(3, 5, 2, 3, 0, "2026", "x") << "Please select a Day before continuing.";
        QTest::newRow("empty year") << dated(3, 5, 2, 3, 15, QString(), "x") << "Please enter a valid year.";
        // The year must have four digits; "202" is refused like an empty year.
        QTest::newRow("three-digit year") << dated(3, 5, 2, 3, 15, "202", "x") << "Please enter a valid year.";
        QTest::newRow("31 February") << dated(3, 5, 2, 2, 31, "2026", "x")
                                     << "Invalid date. Please check your settings and try again.";
        QTest::newRow("30 February") << dated(3, 5, 2, 2, 30, "2028", "x")
                                     << "Invalid date. Please check your settings and try again.";
        // 2027 is not divisible by 4, so it has no 29 February.
        QTest::newRow("29 February 2027") << dated(3, 5, 2, 2, 29, "2027", "x")
                                          << "Invalid date. Please check your settings and try again.";
        // 2100 is divisible by 100 but not by 400, so it is not a leap year, while 2000 (row
        // below) is.
        QTest::newRow("29 February 2100") << dated(3, 5, 2, 2, 29, "2100", "x")
                                          << "Invalid date. Please check your settings and try again.";
        QTest::newRow("31 April") << dated(3, 5, 2, 4, 31, "2026", "x")
                                  << "Invalid date. Please check your settings and try again.";
        QTest::newRow("29 February 2028") << dated(3, 5, 2, 2, 29, "2028", "x") << QString();
        QTest::newRow("29 February 2000") << dated(3, 5, 2, 2, 29, "2000", "x") << QString();
        QTest::newRow("15 April") << dated(3, 5, 2, 4, 15, "2026", "x") << QString();
        QTest::newRow("31 December") << dated(3, 5, 2, 12, 31, "2026", "x") << QString();
        // "0000" counts as a valid four-digit year, and as a leap year in the next row; 0100 fails
        // like 2100.
        QTest::newRow("15 March 0000") << dated(3, 5, 2, 3, 15, "0000", "x") << QString();
        QTest::newRow("29 February 0000") << dated(3, 5, 2, 2, 29, "0000", "x") << QString();
        QTest::newRow("29 February 0100") << dated(3, 5, 2, 2, 29, "0100", "x")
                                          << "Invalid date. Please check your settings and try again.";
        QTest::newRow("weekly, no occurrence") << weekly(3, 5, 2, 0, "x")
                                               << "Please select an Occurrence before continuing.";
        // In weekly mode an empty year is accepted.
        QTest::newRow("weekly, empty year") << weekly(3, 5, 2, 1, "x") << QString();
        // A message made only of blanks, newlines and tabs counts as empty.
        QTest::newRow("blanks only") << dated(3, 5, 2, 3, 15, "2026", " \n\t ") << "Please enter a message.";
        // The limit is counted in UTF-8 bytes: 86 characters make 256 bytes and are refused.
        QTest::newRow("256 bytes") << dated(3, 5, 2, 3, 15, "2026", euros + 'x')
                                   << "Please enter a shorter message (at most 255 bytes).";
        // Exactly 255 bytes is accepted.
        QTest::newRow("255 bytes") << weekly(3, 5, 2, 1, euros) << QString();
    }

    // The date test must not depend on today: each case runs on the last day of a 31-day
    // month and on an early day of February.
    void checksInTheirOrder()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QString, message);
        for (const QDate today : {QDate(2026, 1, 31), QDate(2028, 2, 3)}) {
            // Sets the clock before the editor opens, so the editor sees that day.
            Clock::set(QDateTime(today, QTime(10, 0)));
            session->messages.clear();
            OptionsWin *editor = openEditor();
            const OptionsWinProbe probe{editor};
            enter(editor, inputs);

            QTest::mouseClick(editor->AddButton(), Qt::LeftButton);

            QCOMPARE(session->messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
            // Each iteration ends with closeAllWindows, so the next openEditor starts with no
            // rows, and an accepted Add leaves exactly one.
            QCOMPARE(editor->ReminderList()->count(), message.isEmpty() ? 1 : 0);
            // The arrays must stay in step even after a refusal that left its check partway
            // through.
            QVERIFY(probe.inStep());
            QCOMPARE(probe.Flagged(), message.isEmpty());
            if (!message.isEmpty()) // a refused reminder leaves the inputs as they were
                QCOMPARE(editor->MessTxt()->toPlainText(), inputs.message);
            closeAllWindows();
        }
    }

    void composedReminder_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("on");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("row");
        // The time is stored with a trailing blank, and the date as month/day/two-digit year; the
        // row text joins time, date and message.
        QTest::newRow("afternoon") << dated(3, 5, 2, 3, 15, "2026", "Lunch") << QByteArray("3:05 PM ")
                                   << QByteArray("3/15/26") << true << "3:05 PM 3/15/26 Lunch";
        // AM row 1 with hour 12 gives "12:00 AM", and 2007 gives "07".
        QTest::newRow("year 2007") << dated(12, 0, 1, 12, 25, "2007", "Gifts") << QByteArray("12:00 AM ")
                                   << QByteArray("12/25/07") << true << "12:00 AM 12/25/07 Gifts";
        // Weekly reminders store a weekday digit and show the day name followed by an extra blank:
        // Monday row 1 is stored as "2".
        QTest::newRow("Monday") << weekly(9, 30, 1, 1, "Gym") << QByteArray("9:30 AM ") << QByteArray("2") << false
                                << "9:30 AM Monday  Gym";
        QTest::newRow("Saturday") << weekly(1, 59, 2, 6, "Shop") << QByteArray("1:59 PM ") << QByteArray("7")
                                  << false << "1:59 PM Saturday  Shop";
        // Sunday row 7 is stored as "1", and minute 9 is padded to "09".
        QTest::newRow("Sunday") << weekly(10, 9, 1, 7, "Call") << QByteArray("10:09 AM ") << QByteArray("1") << false
                                << "10:09 AM Sunday  Call";
        // Leading, trailing and inner blanks and the newline stay in the message; day 5 gets no
        // leading zero.
        QTest::newRow("blanks kept") << dated(3, 5, 2, 3, 5, "2026", "  two\nlines ") << QByteArray("3:05 PM ")
                                     << QByteArray("3/5/26") << true << "3:05 PM 3/5/26   two\nlines ";
    }

    void composedReminder()
    {
        QFETCH(Inputs, inputs);
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, on);
        QFETCH(bool, dated);
        QFETCH(QString, row);
        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};
        enter(editor, inputs);

        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);

        // all() covers every kind of message, so an accepted Add neither shows nor asks anything.
        QVERIFY(session->messages.all().isEmpty());
        QCOMPARE(rows(editor), QStringList{row});
        // back() is the element just appended, because each array starts with element 0 alone.
        QCOMPARE(probe.Tm().back(), time);
        QCOMPARE(probe.OnThe().back(), on);
        QCOMPARE(probe.DValue().back(), dated);
        // The message is stored as UTF-8 bytes.
        QCOMPARE(probe.myMsg().back(), inputs.message.toUtf8());
        QVERIFY(probe.Flagged());

        // Ready for the next reminder: placeholders, no message, dated mode, the year kept.
        for (QComboBox *menu : {editor->HourOption(), editor->MinuteOption(), editor->AMPMOption(),
                                editor->MonthOption(), editor->DayOption(), editor->OccurOption()})
            QCOMPARE(menu->currentIndex(), 0);
        QVERIFY(editor->MessTxt()->toPlainText().isEmpty());
        QVERIFY(editor->DateButton()->isChecked());
        QVERIFY(!editor->OccurButton()->isChecked());
        QVERIFY(editor->MonthOption()->isEnabled());
        QVERIFY(!editor->OccurOption()->isEnabled());
        // The year field is the one input that keeps its value.
        QCOMPARE(editor->YearTxt()->text(), inputs.year);
    }

    // Typed into the message area: a non-breaking space, a line separator (Shift+Return or the
    // character itself) and a paragraph break (Return).
    void messageIsStoredAsTyped()
    {
        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};
        enter(editor, weekly(9, 30, 1, 1, QString()));
        QPlainTextEdit *message = editor->MessTxt();
        type(message, QStringLiteral("Tea\u00a0at"));
        QTest::keyClick(message, Qt::Key_Return, Qt::ShiftModifier);
        type(message, QStringLiteral("five\u2028sharp"));
        QTest::keyClick(message, Qt::Key_Return);
        type(message, QStringLiteral("Earl Grey"));

        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        QVERIFY(session->messages.all().isEmpty());
        // The expected text keeps the non-breaking space, holds U+2028 both for Shift+Return and
        // for the typed separator, and holds '\n' for the paragraph break.
        const QString typed = QStringLiteral("Tea\u00a0at\u2028five\u2028sharp\nEarl Grey");
        QCOMPARE(QString::fromUtf8(probe.myMsg().back()), typed);
        QCOMPARE(rows(editor), QStringList{"9:30 AM Monday  " + typed});
    }

    void failedAddAmongStoredReminders()
    {
        // Three stored reminders; the third is a weekly one, so the refused Add below must restore
        // that last element.
        session->prefs.write(QStringLiteral("QRVN"), lunchAndGym() + record("8:00 AM", "7", "False", "Market"));
        OptionsWin *editor = openEditor();
        const OptionsWinProbe probe{editor};

        // Fails at the last check, after the time and the date were appended.
        enter(editor, dated(6, 45, 2, 7, 4, "2026", QStringLiteral("   ")));
        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        QCOMPARE(session->messages.shown, QStringList{"Please enter a message."});
        // The count is still 3 and the last Tm is the stored one: the time and date appended
        // during the failed Add were taken back.
        QCOMPARE(editor->ReminderList()->count(), 3);
        QVERIFY(probe.inStep());
        QCOMPARE(probe.Tm().back(), QByteArray("8:00 AM"));
        QVERIFY(!probe.Flagged());

        // Only the message changes; a refused Add left the other inputs in place, so the second
        // Add uses them.
        editor->MessTxt()->setPlainText(QStringLiteral("Fireworks"));
        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        QCOMPARE(editor->ReminderList()->count(), 4);
        QVERIFY(probe.inStep());

        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        // The new reminder is saved after the stored ones, in list order.
        QCOMPARE(session->prefs.read(QStringLiteral("QRVN")), lunchAndGym() + record("8:00 AM", "7", "False", "Market")
                                                          + record("6:45 PM", "7/4/26", "True", "Fireworks"));
    }

    void composedRemindersAreSavedAsTheWorkedExample()
    {
        OptionsWin *editor = openEditor();
        enter(editor, dated(3, 5, 2, 3, 15, "2026", "Lunch"));
        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        enter(editor, weekly(9, 30, 1, 1, "Gym"));
        QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);

        QVERIFY(session->messages.all().isEmpty());
        // Two reminders added through the inputs must save to exactly the bytes lunchAndGym
        // returns.
        QCOMPARE(session->prefs.read(QStringLiteral("QRVN")), lunchAndGym());
    }
};

QTEST_MAIN(CheckOffTest)
#include "tst_CheckOff.moc"
