#pragma once

#include "calendar/CustomCalendarClass.h"
#include "tests/calendar/CalendarProbe.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

// The control with its canvas handlers open to the tests, which call them as the platform would.
class TestCalendar : public CustomCalendarClass
{
public:
    using CustomCalendarClass::CustomCalendarClass;
    using CustomCalendarClass::Event_MouseDown;
    using CustomCalendarClass::Event_Paint;
};

// A calendar control alone, inside a parent that is never shown, opened with the clock
// pinned to a chosen moment (by default 10 March 2026) so that "today" is known.
struct OpenedCalendar
{
    explicit OpenedCalendar(const std::function<void(CustomCalendarClass &)> &onOpen = {},
                            const QDateTime &now = QDateTime(QDate(2026, 3, 10), QTime(9, 30)))
    {
        calendar.setObjectName(QStringLiteral("myCalendar"));
        Clock::set(now);
        calendar.Open = onOpen;
        calendar.open();
    }
    ~OpenedCalendar() { Clock::release(); }

    // One paint into an image of the control's size at the time, over a background.
    QImage paint(const QColor &background = QColor(102, 102, 102))
    {
        QImage image(calendar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        calendar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // no background of its own
        return image;
    }
    // Paints twice: the first paint sizes the control, the second fills the whole image.
    QImage settledPaint(const QColor &background = QColor(102, 102, 102))
    {
        paint(background);
        return paint(background);
    }

    QWidget parent;
    TestCalendar &calendar = *new TestCalendar(&parent);
    CalendarProbe probe{calendar};
};

// The settings that the main window gives the control when it opens.
inline void mainWindowSettings(CustomCalendarClass &calendar)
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

// Records every drawing call made while it lives.
struct DrawRecorder
{
    DrawRecorder()
    {
        Graphics::setRecorder([this](const Graphics::Call &call) { calls.push_back(call); });
    }
    ~DrawRecorder() { Graphics::setRecorder({}); }

    std::vector<Graphics::Call> texts(bool onControl) const
    {
        std::vector<Graphics::Call> found;
        for (const Graphics::Call &call : calls) {
            if (call.kind == Graphics::Call::Text && (call.target == nullptr) == onControl)
                found.push_back(call);
        }
        return found;
    }
    std::vector<Graphics::Call> textsSaying(const QString &text) const
    {
        std::vector<Graphics::Call> found;
        for (const Graphics::Call &call : calls) {
            if (call.kind == Graphics::Call::Text && call.text == text)
                found.push_back(call);
        }
        return found;
    }

    std::vector<Graphics::Call> calls;
};
