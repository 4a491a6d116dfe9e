#include "EditorFixture.h"

#include "app/Tovrin.h"
#include "calendar/CustomCalendarClass.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>

#include <optional>

using namespace fixture;

class OptionsWinTest : public QObject
{
    Q_OBJECT

    std::optional<TestSession> session;

    static QString shownText(const QWidget *control)
    {
        if (auto *menu = qobject_cast<const QComboBox *>(control))
            return menu->itemText(0);
        if (auto *label = qobject_cast<const QLabel *>(control))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(control))
            return button->text();
        if (auto *field = qobject_cast<const QPlainTextEdit *>(control))
            return field->toPlainText();
        return {};
    }

private Q_SLOTS:
    void init()
    {
        session.emplace(QDateTime(QDate(2031, 7, 4), QTime(10, 0)));
    }

    void cleanup()
    {
        session.reset();
    }

    void openingFromTheMenu()
    {
        session->prefs.write(QStringLiteral("QRVN"), lunchAndGym());
        OptionsWin *editor = shared::OptionsWin();
        const OptionsWinProbe probe{editor};

        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Reminder"));
        QCOMPARE(editor->surface()->size(), QSize(703, 456));
        QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
        const Qt::WindowFlags flags = editor->windowFlags();
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        for (QComboBox *menu : {editor->HourOption(), editor->MinuteOption(), editor->AMPMOption(),
                                editor->MonthOption(), editor->DayOption(), editor->OccurOption()})
            QCOMPARE(menu->currentIndex(), 0);
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2031"));
        QVERIFY(editor->DateButton()->isChecked());
        QVERIFY(!editor->OccurButton()->isChecked());
        QVERIFY(editor->MonthOption()->isEnabled());
        QVERIFY(editor->DayOption()->isEnabled());
        QVERIFY(editor->YearTxt()->isEnabled());
        QVERIFY(!editor->OccurOption()->isEnabled());
        QVERIFY(!editor->DeleteButton()->isEnabled());
        QVERIFY(!probe.Flagged());
        QCOMPARE(editor->focusWidget(), editor->MessTxt());
        QCOMPARE(rows(editor).size(), 2);
        QVERIFY(probe.inStep());
        QVERIFY(session->messages.all().isEmpty());

        editor->show();
        QCOMPARE(editor->minimumSize(), editor->maximumSize());
    }

    void controls_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("ReminderList") << QRect(361, 12, 329, 334) << QString();
        QTest::newRow("DayOption") << QRect(145, 112, 80, 20) << "Day";
        QTest::newRow("MonthOption") << QRect(45, 112, 80, 20) << "Month";
        QTest::newRow("StaticText2") << QRect(20, 14, 42, 20) << "Time";
        QTest::newRow("MinuteOption") << QRect(144, 40, 72, 20) << "Minute";
        QTest::newRow("AMPMOption") << QRect(245, 40, 80, 20) << "AM/PM";
        QTest::newRow("DateButton") << QRect(21, 86, 80, 20) << "Date";
        QTest::newRow("OccurButton") << QRect(22, 155, 125, 20) << "Occur every:";
        QTest::newRow("YearTxt") << QRect(246, 111, 47, 21) << QString();
        QTest::newRow("MessTxt") << QRect(22, 241, 328, 102) << QString();
        QTest::newRow("StaticText1") << QRect(20, 219, 100, 20) << "Message:";
        QTest::newRow("SaveButton") << QRect(614, 416, 69, 20) << "Save";
        QTest::newRow("DeleteButton") << QRect(361, 353, 69, 20) << "Delete";
        QTest::newRow("CancelButton") << QRect(519, 416, 69, 20) << "Cancel";
        QTest::newRow("AddButton") << QRect(22, 350, 69, 20) << "Add";
        QTest::newRow("OccurOption") << QRect(46, 187, 101, 20) << "Occurrence";
        QTest::newRow("HourOption") << QRect(44, 40, 67, 20) << "Hour";
    }

    void controls()
    {
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        const OptionsWin *editor = shared::OptionsWin();
        const auto *control = editor->surface()->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(shownText(control), text);
    }

    void tabOrderEndsWithTheHourMenu()
    {
        const OptionsWin *editor = shared::OptionsWin();
        const QStringList expected{"ReminderList", "DayOption",    "MonthOption", "MinuteOption", "AMPMOption",
                                   "DateButton",   "OccurButton",  "YearTxt",     "MessTxt",      "SaveButton",
                                   "DeleteButton", "CancelButton", "AddButton",   "OccurOption",  "HourOption"};
        QStringList order;
        QWidget *widget = editor->ReminderList();
        do {
            if (expected.contains(widget->objectName()) && (widget->focusPolicy() & Qt::TabFocus))
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != editor->ReminderList());
        QCOMPARE(order, expected);
    }

    void menuRows_data()
    {
        QTest::addColumn<QStringList>("expected"); // row count, then rows 1, 2, second last and last
        QTest::newRow("HourOption") << QStringList{"13", "1", "2", "11", "12"};
        QTest::newRow("MinuteOption") << QStringList{"61", "00", "01", "58", "59"};
        QTest::newRow("AMPMOption") << QStringList{"3", "AM", "PM", "AM", "PM"};
        QTest::newRow("MonthOption") << QStringList{"13", "January", "February", "November", "December"};
        QTest::newRow("DayOption") << QStringList{"32", "1", "2", "30", "31"};
        QTest::newRow("OccurOption") << QStringList{"8", "Monday", "Tuesday", "Saturday", "Sunday"};
    }

    void menuRows()
    {
        QFETCH(QStringList, expected);
        const OptionsWin *editor = shared::OptionsWin();
        const auto *menu = editor->surface()->findChild<QComboBox *>(QString::fromLatin1(QTest::currentDataTag()));
        const int count = menu->count();
        QCOMPARE(QStringList({QString::number(count), menu->itemText(1), menu->itemText(2),
                              menu->itemText(count - 2), menu->itemText(count - 1)}),
                 expected);
    }

    void minutesNineAndTenAreNeighbours()
    {
        const QComboBox *minutes = shared::OptionsWin()->MinuteOption();
        QCOMPARE(minutes->itemText(10), QStringLiteral("09"));
        QCOMPARE(minutes->itemText(11), QStringLiteral("10"));
    }

    void radioButtonsSwitchTheInputModeAlsoFromCode()
    {
        OptionsWin *editor = shared::OptionsWin();
        editor->DayOption()->setCurrentIndex(5);
        editor->OccurOption()->setCurrentIndex(2);

        editor->OccurButton()->setChecked(true);
        QVERIFY(!editor->DateButton()->isChecked());
        QVERIFY(editor->OccurOption()->isEnabled());
        QVERIFY(!editor->DayOption()->isEnabled());
        QVERIFY(!editor->MonthOption()->isEnabled());
        QVERIFY(!editor->YearTxt()->isEnabled());

        editor->DateButton()->setChecked(true);
        QVERIFY(!editor->OccurButton()->isChecked());
        QVERIFY(!editor->OccurOption()->isEnabled());
        QVERIFY(editor->DayOption()->isEnabled());
        QVERIFY(editor->MonthOption()->isEnabled());
        QVERIFY(editor->YearTxt()->isEnabled());

        QCOMPARE(editor->DayOption()->currentIndex(), 5);
        QCOMPARE(editor->OccurOption()->currentIndex(), 2);
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2031"));
    }

    // White with black digits while it takes a year; greyed with Month and Day in the weekly mode.
    void yearFieldLooksDisabledInTheWeeklyMode()
    {
        OptionsWin *editor = shared::OptionsWin();
        QLineEdit *year = editor->YearTxt();
        const auto look = [year] {
            const QImage image = year->grab().toImage();
            int darkest = 255;
            for (int y = 3; y < image.height() - 3; ++y) {
                for (int x = 3; x < image.width() - 3; ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
            return std::pair{image.pixelColor(3, image.height() / 2), darkest};
        };

        const auto [dated, datedText] = look();
        QCOMPARE(dated, QColor(Qt::white));
        QVERIFY2(datedText < 40, qPrintable(QString::number(datedText)));

        editor->OccurButton()->setChecked(true);
        const auto [weekly, weeklyText] = look();
        QVERIFY2(weekly != QColor(Qt::white), qPrintable(weekly.name()));
        QVERIFY2(weeklyText > 100, qPrintable(QString::number(weeklyText)));
    }

    // A closed pop-up menu shows its chosen row in its label, left of the arrow, at the menu's own size.
    void everyRowShowsWholeInTheClosedMenu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QSize>("size");
        QTest::newRow("hour") << "HourOption" << QSize(67, 20);
        QTest::newRow("minute") << "MinuteOption" << QSize(72, 20);
        QTest::newRow("AM/PM") << "AMPMOption" << QSize(80, 20);
        QTest::newRow("month") << "MonthOption" << QSize(80, 20);
        QTest::newRow("day") << "DayOption" << QSize(80, 20);
        QTest::newRow("weekday") << "OccurOption" << QSize(101, 20);
    }

    void everyRowShowsWholeInTheClosedMenu()
    {
        QFETCH(QString, menu);
        auto *popup = shared::OptionsWin()->findChild<QComboBox *>(menu);
        QTEST(popup->size(), "size");
        for (int row = 0; row < popup->count(); ++row) {
            popup->setCurrentIndex(row);
            QStyleOptionComboBox option;
            option.initFrom(popup);
            option.currentText = popup->currentText();
            option.subControls = QStyle::SC_All;
            // The label is drawn one pixel inside the edit field on each side, and clipped there.
            const QRect label = popup->style()
                                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup)
                                    .adjusted(1, 0, -1, 0);
            const int needed = popup->fontMetrics().horizontalAdvance(popup->currentText());
            QVERIFY2(needed <= label.width(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(popup->currentText()).arg(needed).arg(label.width())));
        }
    }

    void yearFieldTakesAtMostFourDigits()
    {
        OptionsWin *editor = shared::OptionsWin();
        editor->YearTxt()->clear();
        QTest::keyClicks(editor->YearTxt(), QStringLiteral("2a0 2-67"));
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2026"));
    }

    void clickingADayPresetsTheEditor()
    {
        session->prefs.write(QStringLiteral("QRVN"), lunchAndGym());
        Tovrin *main = shared::Tovrin();
        CustomCalendarClass *calendar = main->myCalendar();
        calendar->ClickDate(*calendar, QStringLiteral("March"), 15, 2026, 3, true, QStringLiteral("Sunday"), 12, 74);

        OptionsWin *editor = shared::OptionsWin();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->DayOption()->currentIndex(), 15);
        QCOMPARE(editor->MonthOption()->currentIndex(), 3);
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2026"));
        for (QComboBox *menu :
             {editor->HourOption(), editor->MinuteOption(), editor->AMPMOption(), editor->OccurOption()})
            QCOMPARE(menu->currentIndex(), 0);
        QVERIFY(editor->DateButton()->isChecked());
        QCOMPARE(rows(editor).size(), 2);

        // While it is open, a second click reaches the same editor and changes only the date.
        editor->OccurButton()->setChecked(true);
        editor->MessTxt()->setPlainText(QStringLiteral("kept"));
        session->prefs.write(QStringLiteral("QRVN"), QByteArray());
        calendar->ClickDate(*calendar, QStringLiteral("December"), 31, 2027, 12, false, QStringLiteral("Friday"),
                            53, 365);
        QCOMPARE(shared::OptionsWin(), editor);
        QCOMPARE(editor->DayOption()->currentIndex(), 31);
        QCOMPARE(editor->MonthOption()->currentIndex(), 12);
        QCOMPARE(editor->YearTxt()->text(), QStringLiteral("2027"));
        QVERIFY(editor->OccurButton()->isChecked());
        QCOMPARE(editor->MessTxt()->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(rows(editor).size(), 2);
    }

    void sharedInstanceIsReadOnlyWhenMade()
    {
        session->prefs.write(QStringLiteral("QRVN"), lunchAndGym());
        OptionsWin *editor = shared::OptionsWin();
        session->prefs.write(QStringLiteral("QRVN"), record("1:00 AM", "3", "False", "Later"));

        QCOMPARE(shared::OptionsWin(), editor);
        QCOMPARE(rows(editor).size(), 2);
        QVERIFY(OptionsWinProbe{editor}.inStep());

        editor->close();
        OptionsWin *next = shared::OptionsWin();
        QCOMPARE(rows(next), QStringList{"1:00 AM Tuesday Later"});
    }

    void workedExampleBothWays()
    {
        session->prefs.write(QStringLiteral("QRVN"), lunchAndGym());
        const OptionsWinProbe probe{shared::OptionsWin()};

        QCOMPARE(rows(probe.editor), QStringList({"3:05 PM 3/15/26 Lunch", "9:30 AM Monday Gym"}));
        QCOMPARE(probe.Tm(), std::vector<QByteArray>({"", "3:05 PM", "9:30 AM"}));
        QCOMPARE(probe.OnThe(), std::vector<QByteArray>({"", "3/15/26", "2"}));
        QCOMPARE(probe.DValue(), std::vector<bool>({false, true, false}));
        QCOMPARE(probe.myMsg(), std::vector<QByteArray>({"", "Lunch", "Gym"}));

        session->prefs.write(QStringLiteral("QRVN"), QByteArray());
        probe.Savenotes();
        QCOMPARE(session->prefs.read(QStringLiteral("QRVN")), lunchAndGym());
        QCOMPARE(lunchAndGym().size(), 47);
    }

    void storedRows_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("useDate");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("dated");
        QTest::newRow("Sunday") << QByteArray("1") << QByteArray("False") << "8:00 AM Sunday Note" << false;
        QTest::newRow("Saturday") << QByteArray("7") << QByteArray("False") << "8:00 AM Saturday Note" << false;
        QTest::newRow("no weekday 8") << QByteArray("8") << QByteArray("False") << "8:00 AM  Note" << false;
        QTest::newRow("no weekday 0") << QByteArray("0") << QByteArray("False") << "8:00 AM  Note" << false;
        QTest::newRow("two characters") << QByteArray("12") << QByteArray("False") << "8:00 AM 12 Note" << false;
        QTest::newRow("date") << QByteArray("12/25/07") << QByteArray("True") << "8:00 AM 12/25/07 Note" << true;
        QTest::newRow("kind in lower case") << QByteArray("5/1/26") << QByteArray("true") << "8:00 AM 5/1/26 Note"
                                            << false;
        QTest::newRow("kind empty") << QByteArray("2") << QByteArray() << "8:00 AM Monday Note" << false;
    }

    void storedRows()
    {
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, useDate);
        QFETCH(QString, row);
        QFETCH(bool, dated);
        session->prefs.write(QStringLiteral("QRVN"), record("8:00 AM", date, useDate, "Note"));
        const OptionsWinProbe probe{shared::OptionsWin()};
        QCOMPARE(rows(probe.editor), QStringList{row});
        QCOMPARE(probe.DValue().at(1), dated);
    }

    // Every row is one line high and as wide as the widest, wherever that one stands: the list
    // lays out 100,000 rows at once and still scrolls to the end of the longest.
    void rowsStandOnOneLineAndReachTheLongest()
    {
        const QByteArray longMessage = "A message long enough to run far past the right edge of the list, so that "
                                       "the list has to scroll sideways to show its end";
        session->prefs.write(QStringLiteral("QRVN"), record("8:00 AM", "1", "False", "Short")
                                                         + record("9:00 AM", "2", "False", longMessage)
                                                         + record("10:00 AM", "3", "False", "Two\nlines"));
        QListWidget *list = openEditor()->ReminderList();
        const QRect shortRow = list->visualItemRect(list->item(0));
        const QRect longRow = list->visualItemRect(list->item(1));
        const QRect twoLines = list->visualItemRect(list->item(2));

        QCOMPARE(twoLines.height(), shortRow.height());
        QVERIFY(shortRow.height() < 2 * list->fontMetrics().lineSpacing());
        QCOMPARE(list->item(2)->text(), QStringLiteral("10:00 AM Tuesday Two\nlines"));
        QVERIFY(longRow.width() >= list->fontMetrics().horizontalAdvance(list->item(1)->text()));
        QVERIFY(list->horizontalScrollBar()->maximum() >= longRow.width() - list->viewport()->width());
    }

    void messageRoundTripsUnchanged()
    {
        const QByteArray message = QStringLiteral("  Caf\u00e9 \u2615\nat noon  ").toUtf8();
        const QByteArray file = record("12:00 PM", "6/1/26", "True", message) + record("1:00 PM", "4", "False", " ");
        session->prefs.write(QStringLiteral("QRVN"), file);
        const OptionsWinProbe probe{shared::OptionsWin()};

        QCOMPARE(rows(probe.editor),
                 QStringList({QStringLiteral("12:00 PM 6/1/26   Caf\u00e9 \u2615\nat noon  "), "1:00 PM Wednesday  "}));
        QCOMPARE(probe.myMsg().at(1), message);
        probe.Savenotes();
        QCOMPARE(session->prefs.read(QStringLiteral("QRVN")), file);
    }

    void fileEndingInsideARecord_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("lastMessage");
        const QByteArray whole = record("7:15 AM", "2", "False", "Run");
        QTest::newRow("after the time") << whole + field("8:00 PM") << QStringList{"7:15 AM Monday Run", "8:00 PM  "}
                                        << QByteArray();
        QTest::newRow("after the kind") << whole + field("8:00 PM") + field("3") + field("False")
                                        << QStringList{"7:15 AM Monday Run", "8:00 PM Tuesday "} << QByteArray();
        QTest::newRow("length past the end") << whole + field("8:00 PM") + field("3") + field("False") + "\x09Sh"
                                             << QStringList{"7:15 AM Monday Run", "8:00 PM Tuesday Sh"}
                                             << QByteArray("Sh");
        QTest::newRow("one byte") << QByteArray("\x05") << QStringList{"  "} << QByteArray();
    }

    void fileEndingInsideARecord()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, lastMessage);
        session->prefs.write(QStringLiteral("QRVN"), file);
        const OptionsWinProbe probe{shared::OptionsWin()};
        QCOMPARE(fixture::rows(probe.editor), rows);
        QVERIFY(probe.inStep());
        QCOMPARE(probe.myMsg().back(), lastMessage);
        QVERIFY(session->messages.all().isEmpty());
    }

    void randomBytesNeverBreakTheEditor()
    {
        QRandomGenerator random(20260315);
        for (int round = 0; round < 40; ++round) {
            QByteArray bytes(random.bounded(1, 4000), '\0');
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            session->prefs.write(QStringLiteral("QRVN"), bytes);

            const OptionsWinProbe probe{shared::OptionsWin()};
            QVERIFY(probe.inStep());
            const int count = probe.editor->ReminderList()->count();
            QVERIFY(count > 0);
            probe.Savenotes();
            probe.editor->close();

            QCOMPARE(shared::OptionsWin()->ReminderList()->count(), count);
            closeAllWindows();
        }
        QVERIFY(session->messages.all().isEmpty());
    }

    void savingNoRemindersLeavesAnEmptyFile()
    {
        const OptionsWinProbe probe{shared::OptionsWin()};
        probe.Savenotes();
        QVERIFY(QFileInfo(session->prefs.file(QStringLiteral("QRVN"))).isFile());
        QCOMPARE(session->prefs.read(QStringLiteral("QRVN")), QByteArray());
        probe.editor->close();
        QCOMPARE(shared::OptionsWin()->ReminderList()->count(), 0);
    }

    void clickOnARowEnablesDelete()
    {
        session->prefs.write(QStringLiteral("QRVN"), lunchAndGym());
        OptionsWin *editor = openEditor();
        clickRow(editor, 1);
        QVERIFY(editor->DeleteButton()->isEnabled());
        QCOMPARE(editor->ReminderList()->currentRow(), 1);
    }

    void backgroundFollowsTheAppearance_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("grey");
        QTest::newRow("light") << QColor(239, 239, 239) << true;
        QTest::newRow("dark") << QColor(30, 30, 30) << false;
    }

    void backgroundFollowsTheAppearance()
    {
        QFETCH(QColor, window);
        QFETCH(bool, grey);
        const QPalette original = QApplication::palette();
        QPalette palette = original;
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);

        OptionsWin *editor = shared::OptionsWin();
        const QImage image = editor->grab().toImage();
        QApplication::setPalette(original);

        QCOMPARE(editor->hasBackColor(), grey);
        QCOMPARE(image.pixelColor(10, 440) == QColor(102, 102, 102), grey);
    }
};

QTEST_MAIN(OptionsWinTest)
#include "tst_OptionsWin.moc"
