#include "app/Tovrin.h"

#include "app/Menu.h"
#include "app/ReminderMoment.h"
#include "app/aboutWindow.h"
#include "app/MsgWindow.h"
#include "calendar/CustomCalendarClass.h"
#include "platform/BinaryStream.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Date.h"
#include "platform/FileError.h"
#include "platform/MenuHandler.h"
#include "platform/MessageBox.h"
#include "platform/Preferences.h"
#include "reminders/OptionsWin.h"
#include "reminders/ReminderFile.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace {
const QString PositionFile = QStringLiteral("QRVL");
constexpr qint64 DefaultLeft = 10;
constexpr qint64 DefaultTop = 50;

// Hands each stored reminder to `take`. When the file cannot be read, gives the message that
// tells the user so (the reminders handed over until then are not to be kept).
QString readReminders(const std::function<void(ReminderRecord &&)> &take)
{
    try {
        ReminderFile::readEach(take);
        return {};
    } catch (const FileError &error) {
        return error.sentence(QStringLiteral("The reminders file"))
               + QStringLiteral("\nNo reminder will be shown until it can be read; the file was left as it is.");
    }
}

qint64 secondOf(qint64 msecsSinceEpoch)
{
    return msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0);
}

qint16 clampToInt16(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}
}

Tovrin::Tovrin() = default;

void Tovrin::Layout()
{
    setMenuBar(shared::Menu());
    MenuHandler::onEnableMenuItems(menuBar(), this, [this] { Event_EnableMenuItems(); });
    setWindowTitle(QStringLiteral("Quorvel"));
    setFrame(Qt::Window, CloseButton | MinimizeButton);
    setContentSize(274, 312);
    setVisibleWhenBuilt(true);
    setBackColor(QColor(102, 102, 102));
}

void Tovrin::CreateControls()
{
    _CreateControls0();
    AddMenuHandlers(this);
}

void Tovrin::_CreateControls0()
{
    QWidget *parent = surface();

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(1);
    m_Timer1->setTimerType(Qt::PreciseTimer);
    connect(m_Timer1, &QTimer::timeout, this, guarded([this] { Timer1_Action(); }));
    m_Timer1->start();

    m_StaticText1 = Controls::label(parent, QStringLiteral("StaticText1"), QRect(4, -6, 264, 39),
                                    QStringLiteral("xxx"), Controls::arial(32, true), Qt::AlignHCenter);
    m_StaticText2 = Controls::label(parent, QStringLiteral("StaticText2"), QRect(55, 30, 163, 14),
                                    QStringLiteral("0000"), Controls::arial(10, true), Qt::AlignHCenter);

    m_DefaultBtn = Controls::button(parent, QStringLiteral("DefaultBtn"), QRect(215, 288, 45, 16),
                                    QStringLiteral("Reset"), Controls::arial(9));
    m_DefaultBtn->setFocusPolicy(Qt::NoFocus); // the buttons and the slider stay out of the tab order
    connect(m_DefaultBtn, &QPushButton::clicked, this, guarded([this] { DefaultBtn_Action(); }));

    m_myCalendar = new CustomCalendarClass(parent);
    m_myCalendar->setObjectName(QStringLiteral("myCalendar"));
    m_myCalendar->setGeometry(15, 80, 183, 141);
    m_myCalendar->setFocusPolicy(Qt::NoFocus);
    m_myCalendar->Open = [this](CustomCalendarClass &calendar) { myCalendar_Open(calendar); };
    m_myCalendar->ClickDate = [this](CustomCalendarClass &calendar, const QString &monthName, qint64 day,
                                     qint64 year, qint64 month, bool isWeekend, const QString &dayName,
                                     qint64 weekOfYear, qint64 dayOfYear) {
        myCalendar_ClickDate(calendar, monthName, day, year, month, isWeekend, dayName, weekOfYear, dayOfYear);
    };
    addOpenHandler([calendar = m_myCalendar] { calendar->open(); });

    m_StaticText4 = Controls::label(parent, QStringLiteral("StaticText4"), QRect(4, 54, 268, 13),
                                    QStringLiteral("  Sun      Mon    Tue      Wed     Thu      Fri       Sat"),
                                    Controls::arial(11, true));

    m_BackButton = Controls::button(parent, QStringLiteral("BackButton"), QRect(4, 20, 39, 14),
                                    QStringLiteral("<<"), Controls::arial(12));
    m_BackButton->setFocusPolicy(Qt::NoFocus);
    connect(m_BackButton, &QPushButton::clicked, this, guarded([this] { BackButton_Action(); }));

    m_FowardButton = Controls::button(parent, QStringLiteral("FowardButton"), QRect(231, 20, 39, 14),
                                      QStringLiteral(" >>"), Controls::arial(12));
    m_FowardButton->setFocusPolicy(Qt::NoFocus);
    connect(m_FowardButton, &QPushButton::clicked, this, guarded([this] { FowardButton_Action(); }));

    m_TransSlider = new QSlider(Qt::Horizontal, parent);
    m_TransSlider->setObjectName(QStringLiteral("TransSlider"));
    m_TransSlider->setGeometry(154, 288, 49, 23);
    m_TransSlider->setRange(10, 100);
    m_TransSlider->setValue(100);
    m_TransSlider->setSingleStep(1);
    m_TransSlider->setPageStep(20);
    m_TransSlider->setTracking(true);
    m_TransSlider->setTickPosition(QSlider::TicksBelow);
    m_TransSlider->setFocusPolicy(Qt::NoFocus);
    connect(m_TransSlider, &QSlider::valueChanged, this, guarded([this] { TransSlider_ValueChanged(); }));

    // The calendar grows down with a month of six rows; what it grows over must stay pressable.
    m_DefaultBtn->raise();
    m_TransSlider->raise();
}

void Tovrin::Timer1_Action()
{
    ReminderCheck();
}

void Tovrin::DefaultBtn_Action()
{
    m_myCalendar->Default();
    fillLabels();
}

void Tovrin::myCalendar_Open(CustomCalendarClass &calendar)
{
    calendar.DisplayHeadings = false;
    calendar.AutoDayOfYear = false;
    calendar.AutoWeekOfYear = false;
    calendar.TransparentControl = true;
    calendar.RandomColor = false;
    calendar.SetHighlightRGB(0, 255, 0);
    calendar.TopTrim = true;
    calendar.DrawBorder = false;
    calendar.SetCellSize(38);
}

void Tovrin::myCalendar_ClickDate(CustomCalendarClass &, const QString &, qint64 Day, qint64 Year, qint64 Month,
                                  bool, const QString &, qint64, qint64)
{
    // A new editor has opened (current year, dated mode, stored reminders) before the date is set.
    OptionsWin *editor = reminderEditor();
    editor->DayOption()->setCurrentIndex(int(Day));
    editor->MonthOption()->setCurrentIndex(int(Month));
    editor->YearTxt()->setText(QString::number(Year));
    editor->showInFront();
}

void Tovrin::BackButton_Action()
{
    m_myCalendar->Backward();
    fillLabels();
}

void Tovrin::FowardButton_Action()
{
    m_myCalendar->Forward();
    fillLabels();
}

void Tovrin::TransSlider_ValueChanged()
{
    TransparentWindow(this, double(m_TransSlider->value()));
}

void Tovrin::TransparentWindow(QWidget *window, double value)
{
    window->setWindowOpacity(value / 100.0);
}

QAction *Tovrin::menuItem(const QString &name) const
{
    return MenuHandler::find(menuBar(), name);
}

QAction *Tovrin::UntitledMenu0() const { return menuItem(QStringLiteral("UntitledMenu0")); }
QAction *Tovrin::EditClear() const { return menuItem(QStringLiteral("EditClear")); }
QAction *Tovrin::EditPaste() const { return menuItem(QStringLiteral("EditPaste")); }
QAction *Tovrin::EditCopy() const { return menuItem(QStringLiteral("EditCopy")); }
QAction *Tovrin::EditCut() const { return menuItem(QStringLiteral("EditCut")); }
QAction *Tovrin::UntitledMenu1() const { return menuItem(QStringLiteral("UntitledMenu1")); }
QAction *Tovrin::EditUndo() const { return menuItem(QStringLiteral("EditUndo")); }
QAction *Tovrin::UntitledMenu2() const { return menuItem(QStringLiteral("UntitledMenu2")); }
QAction *Tovrin::AboutItem() const { return menuItem(QStringLiteral("AboutItem")); }
QAction *Tovrin::Reminder() const { return menuItem(QStringLiteral("Reminder")); }
QAction *Tovrin::FileQuit() const { return menuItem(QStringLiteral("FileQuit")); }

void Tovrin::AddMenuHandlers(Tovrin *window)
{
    const QMenuBar *bar = window->menuBar();
    MenuHandler::bind(bar, QStringLiteral("FileQuit"), window, [window] { return window->_FileQuit_Action(); });
    MenuHandler::bind(bar, QStringLiteral("Reminder"), window, [window] { return window->_Reminder_Action(); });
    MenuHandler::bind(bar, QStringLiteral("AboutItem"), window, [window] { return window->_AboutItem_Action(); });
}

void Tovrin::Event_EnableMenuItems()
{
    FileQuit()->setEnabled(true);
    Reminder()->setEnabled(true);
}

bool Tovrin::_FileQuit_Action()
{
    m_Timer1->stop();
    return false;
}

OptionsWin *Tovrin::reminderEditor()
{
    OptionsWin *editor = shared::OptionsWin();
    // The reminders are read again once the editor has written them.
    connect(editor, &OptionsWin::saved, this, &Tovrin::getNotes, Qt::UniqueConnection);
    return editor;
}

bool Tovrin::_Reminder_Action()
{
    reminderEditor()->showInFront();
    return false;
}

bool Tovrin::_AboutItem_Action()
{
    shared::aboutWindow()->showInFront();
    return true;
}

void Tovrin::Event_Open()
{
    // Each step runs even when the one before failed: a bad settings file must not silence the reminders.
    runHandler([this] { GetPrefs(); });
    runHandler([this] { fillLabels(); });
    runHandler([this] { getNotes(); });
}

void Tovrin::fillLabels()
{
    m_StaticText1->setText(m_myCalendar->MyMonthString);
    m_StaticText2->setText(QString::number(m_myCalendar->MyYear));
}

void Tovrin::Event_Close()
{
    m_Timer1->stop();
    try {
        SetPrefs();
    } catch (const FileError &error) {
        MessageBox::show(
            error.sentence(QStringLiteral("The settings file"))
            + QStringLiteral("\nThe window's position was not stored; the settings stored before were kept."));
        Application::quit(1);
        return;
    }
    Application::quit(0);
}

void Tovrin::Event_Moved()
{
    repaint();
}

void Tovrin::Event_Paint()
{
    setHasBackColor(!Application::isDarkAppearance());
}

void Tovrin::GetPrefs()
{
    try {
        readPosition();
    } catch (const FileError &error) {
        UserLeft = DefaultLeft;
        UserTop = DefaultTop;
        MessageBox::show(error.sentence(QStringLiteral("The settings file"))
                         + QStringLiteral("\nThe window opens at its default place."));
    }
    QPoint place{int(UserLeft), int(UserTop)};
    // A position saved on a screen that is gone would hide the window for good. The window is not
    // shown yet and has no size of its own: take the size it will show at.
    const QRect frame(place, sizeHint());
    const auto screens = QGuiApplication::screens();
    const bool visible = std::any_of(screens.begin(), screens.end(),
                                     [&](const QScreen *screen) { return screen->geometry().intersects(frame); });
    if (!visible)
        place = QPoint(int(DefaultLeft), int(DefaultTop));
    move(place);
}

void Tovrin::readPosition()
{
    std::optional<BinaryStream> stream = BinaryStream::openIfPresent(Preferences::item(PositionFile));
    if (!stream) {
        UserLeft = DefaultLeft;
        UserTop = DefaultTop;
        return;
    }
    while (!stream->atEnd()) {
        UserLeft = stream->readInt16();
        UserTop = stream->readInt16();
    }
    stream->close();
}

void Tovrin::SetPrefs()
{
    BinaryStream stream = BinaryStream::create(Preferences::item(PositionFile));
    stream.writeInt16(clampToInt16(pos().x()));
    stream.writeInt16(clampToInt16(pos().y()));
    stream.close();
}

void Tovrin::getNotes()
{
    const auto empty = [this] {
        rTime.assign(1, QString());
        rDate.assign(1, QString());
        rUseDate.assign(1, false);
        rMessage.assign(1, QString());
    };
    empty();
    // Room reserved at once: pages that the arrays leave unused are never touched, while
    // growing them step by step would touch each step's pages anew.
    const std::size_t room = ReminderFile::capacityHint() + 1;
    rTime.reserve(room);
    rDate.reserve(room);
    rUseDate.reserve(room);
    rMessage.reserve(room);
    // Equal times and dates share one text: however many reminders there are, a day has only
    // so many minutes.
    QHash<QByteArray, QString> texts;
    const auto text = [&texts](const QByteArray &field) {
        auto found = texts.constFind(field);
        if (found == texts.cend())
            found = texts.insert(field, QString::fromLatin1(field).trimmed());
        return *found;
    };
    const QString failure = readReminders([&](ReminderRecord &&record) {
        rTime.push_back(text(record.Time));
        rDate.push_back(text(record.Date));
        rUseDate.push_back(record.UseDate == "True");
        rMessage.push_back(QString::fromUtf8(record.Message));
    });
    if (!failure.isEmpty())
        empty();
    m_byTime.rebuild(rTime);
    // Every reminder read is armed: what is due is worked out afresh.
    m_firedOn.clear();
    m_due.clear();
    m_isDue.assign(rTime.size(), false);
    m_moment.reset(); // from the reading on: what fell due before it stays unshown
    lookAt(Clock::msecsSinceEpoch());
    // Only now: the watch goes on while the message is open, and needs its index to match.
    if (!failure.isEmpty())
        MessageBox::show(failure);
}

void Tovrin::ReminderCheck()
{
    // One reading of the clock per pass. Local time, and with it the reminders due, can change
    // only at a new second (a new time zone too is taken in then), so the costly conversion is
    // made once a second rather than at every tick.
    const qint64 msecs = Clock::msecsSinceEpoch();
    if (!m_moment || secondOf(msecs) != m_momentSecond)
        lookAt(msecs);
    // In order; one whose alert fails stays due for the next pass.
    while (!m_due.empty()) {
        const DueReminder due = m_due.front();
        SendMsg(rMessage[due.index]);
        m_due.pop_front();
        fired(due);
    }
}

void Tovrin::lookAt(qint64 msecsSinceEpoch)
{
    const ReminderMoment now(Clock::localTime(msecsSinceEpoch));
    const qint64 boot = Clock::bootMsecs();
    // What was found due before stays due: it fires first, then what the clock skipped, then
    // what is due now. One that is due now fires at its own minute, not as a missed one.
    const std::size_t waiting = m_due.size();
    makeDue(waiting, dueAt(now));
    if (m_moment && MissedReminders::skipped(*m_moment, now, boot - m_momentBoot))
        makeDue(waiting, missedBetween(*m_moment, now));
    m_moment.emplace(now);
    m_momentSecond = secondOf(msecsSinceEpoch);
    m_momentBoot = boot;
}

void Tovrin::makeDue(std::size_t place, const std::vector<DueReminder> &due)
{
    for (const DueReminder &reminder : due)
        m_isDue[reminder.index] = true;
    m_due.insert(m_due.begin() + std::ptrdiff_t(place), due.begin(), due.end());
}

bool Tovrin::armed(std::size_t i, const QDate &day) const
{
    if (m_isDue[i])
        return false;
    // A dated reminder fires once per reading of the file; a weekly one once for each of its
    // days, in whatever order the clock shows them.
    return rUseDate[i] ? !m_firedOn.contains(i) : !m_firedOn.contains(i, day);
}

void Tovrin::fired(const DueReminder &due)
{
    m_firedOn.insert(due.index, due.day);
    m_isDue[due.index] = false;
}

std::vector<DueReminder> Tovrin::dueAt(const ReminderMoment &moment) const
{
    std::vector<DueReminder> due;
    for (const std::size_t i : m_byTime.at(moment.time())) {
        if (armed(i, moment.day)
            && (rUseDate[i] ? rDate[i] == moment.date() : rDate[i].toDouble() == moment.weekday))
            due.push_back({i, moment.day});
    }
    return due;
}

// The reminders of the minutes that the wall clock jumped over on its way to now, late, each once.
std::vector<DueReminder> Tovrin::missedBetween(const ReminderMoment &seen, const ReminderMoment &now) const
{
    return MissedReminders(rTime, rDate, rUseDate).between(seen, now, [this](std::size_t i, const QDate &day) {
        return armed(i, day);
    });
}

void Tovrin::SendMsg(const QString &message)
{
    MsgWindow *alert = Window::create<MsgWindow>();
    const QScreen *first = QGuiApplication::screens().constFirst();
    const QRect free = first->availableGeometry();
    // Placed in the first screen's top left corner, then moved to 25 pixels short of its right edge.
    alert->move(free.topLeft());
    const int left = first->geometry().width() - alert->width() - 25 - alert->x();
    // Kept on the first screen even where it does not start at the left of the desktop.
    const int rightmost = std::max(free.left(), free.right() + 1 - alert->frameGeometry().width());
    alert->move(std::clamp(left, free.left(), rightmost), alert->y());
    alert->Msg()->setPlainText(message);
    alert->setVisible(true);
    alert->show();
}

::Tovrin *shared::Tovrin()
{
    return sharedInstance<::Tovrin>();
}
