#pragma once

#include "app/MissedReminders.h"
#include "app/ReminderIndex.h"
#include "app/ReminderMoment.h"
#include "platform/Window.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

class CustomCalendarClass;
class OptionsWin;
class QAction;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

// The main window: the month grid with its month and year labels, the paging buttons,
// the opacity slider, the window position kept in the settings file, and the reminder watch.
class Tovrin : public Window
{
    Q_OBJECT
public:
    Tovrin();

    QTimer *Timer1() const { return m_Timer1; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QPushButton *DefaultBtn() const { return m_DefaultBtn; }
    CustomCalendarClass *myCalendar() const { return m_myCalendar; }
    QLabel *StaticText4() const { return m_StaticText4; }
    QPushButton *BackButton() const { return m_BackButton; }
    QPushButton *FowardButton() const { return m_FowardButton; }
    QSlider *TransSlider() const { return m_TransSlider; }

    // The menubar's items, found by name.
    QAction *UntitledMenu0() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu1() const;
    QAction *EditUndo() const;
    QAction *UntitledMenu2() const;
    QAction *AboutItem() const;
    QAction *Reminder() const;
    QAction *FileQuit() const;

    void AddMenuHandlers(Tovrin *window);
    void Event_EnableMenuItems();

    bool _FileQuit_Action();
    bool _Reminder_Action();
    bool _AboutItem_Action();

    void GetPrefs();
    void SetPrefs();
    void getNotes();
    void ReminderCheck();
    void TransparentWindow(QWidget *window, double value);

    qint64 UserLeft = 0;
    qint64 UserTop = 0;

    // The reminders as read from the reminders file; element 0 holds none. Only getNotes
    // changes them.
    std::vector<QString> rTime{QString()};
    std::vector<QString> rDate{QString()};
    std::vector<bool> rUseDate{false};
    std::vector<QString> rMessage{QString()};

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override;
    void Event_Paint() override;

private:
    void _CreateControls0();

    void Timer1_Action();
    void DefaultBtn_Action();
    void myCalendar_Open(CustomCalendarClass &calendar);
    void myCalendar_ClickDate(CustomCalendarClass &calendar, const QString &MonthName, qint64 Day, qint64 Year,
                              qint64 Month, bool IsWeekend, const QString &DayName, qint64 WeekOfYear,
                              qint64 DayOfYear);
    void BackButton_Action();
    void FowardButton_Action();
    void TransSlider_ValueChanged();

    void SendMsg(const QString &message);
    OptionsWin *reminderEditor();
    bool armed(std::size_t i, const QDate &day) const;
    void fired(const DueReminder &due);
    void makeDue(std::size_t place, const std::vector<DueReminder> &due);
    std::vector<DueReminder> dueAt(const ReminderMoment &moment) const;
    std::vector<DueReminder> missedBetween(const ReminderMoment &seen, const ReminderMoment &now) const;
    // Works out what is due at the moment, after what the wall clock skipped since the last look.
    void lookAt(qint64 msecsSinceEpoch);

    void fillLabels();
    void readPosition();
    QAction *menuItem(const QString &name) const;

    QTimer *m_Timer1 = nullptr;
    QLabel *m_StaticText1 = nullptr;
    QLabel *m_StaticText2 = nullptr;
    QPushButton *m_DefaultBtn = nullptr;
    CustomCalendarClass *m_myCalendar = nullptr;
    QLabel *m_StaticText4 = nullptr;
    QPushButton *m_BackButton = nullptr;
    QPushButton *m_FowardButton = nullptr;
    QSlider *m_TransSlider = nullptr;

    // Beside the reminder arrays: the days for which a reminder fired since the file was read.
    // A weekly reminder is armed again on its other days; a dated one stays silent until the file
    // is read again.
    QMultiHash<std::size_t, QDate> m_firedOn;

    // The watch's view of the reminders: by time, and those found due that have not fired yet,
    // in the order in which they are to fire, with a mark beside each reminder in that list. It
    // looks at each new second and at each reading; minutes that the wall clock skips between
    // two looks are caught up.
    ReminderIndex m_byTime;
    std::optional<ReminderMoment> m_moment;
    qint64 m_momentSecond = 0;
    qint64 m_momentBoot = 0;
    std::deque<DueReminder> m_due;
    std::vector<bool> m_isDue;
};

namespace shared {
// The main window: the open one, or a new one built, opened and shown.
::Tovrin *Tovrin();
}
