#include "platform/Date.h"
#include "reminders/ReminderTexts.h"

#include <QDate>
#include <QTime>
#include <QtTest>

class tst_ReminderTexts : public QObject
{
    Q_OBJECT

private slots:
    void formsOfAMoment_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<int>("weekday");

        QTest::newRow("afternoon") << QDate(2026, 3, 15) << QTime(15, 5) << "3:05 PM" << "3/15/26" << 1;
        QTest::newRow("midnight") << QDate(2026, 12, 31) << QTime(0, 0) << "12:00 AM" << "12/31/26" << 5;
        QTest::newRow("last minute of the morning") << QDate(2027, 1, 2) << QTime(11, 59) << "11:59 AM" << "1/2/27"
                                                    << 7;
        QTest::newRow("noon") << QDate(2026, 6, 1) << QTime(12, 0) << "12:00 PM" << "6/1/26" << 2;
        QTest::newRow("last minute of the day") << QDate(2026, 10, 10) << QTime(23, 59, 59) << "11:59 PM"
                                                << "10/10/26" << 7;
        QTest::newRow("another century") << QDate(1926, 3, 15) << QTime(9, 30) << "9:30 AM" << "3/15/26" << 2;
        QTest::newRow("a year that ends in 0") << QDate(2000, 2, 29) << QTime(1, 1) << "1:01 AM" << "2/29/00" << 3;
    }

    void formsOfAMoment()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(QString, timeText);
        QFETCH(QString, dateText);
        QFETCH(int, weekday);

        QCOMPARE(ReminderTexts::time(time), timeText);
        QCOMPARE(ReminderTexts::date(day), dateText);
        QCOMPARE(ReminderTexts::date(day.month(), day.day(), day.year()), dateText);
        QCOMPARE(Date(QDateTime(day, time)).DayOfWeek(), weekday); // the weekday the watch compares
    }
};

QTEST_MAIN(tst_ReminderTexts)
#include "tst_ReminderTexts.moc"
