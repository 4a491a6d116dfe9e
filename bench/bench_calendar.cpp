// One full paint of the month grid, configured as the main window configures it.
#include "calendar/CustomCalendarClass.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {
void mainWindowSettings(CustomCalendarClass &calendar)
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

// A 31-day month of five rows with today in it, painted as the window would paint it.
void PaintMonth(benchmark::State &state)
{
    Clock::set(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    QWidget parent;
    auto *calendar = new CustomCalendarClass(&parent);
    calendar->Open = mainWindowSettings;
    calendar->open();
    QImage surface(260, 186, QImage::Format_ARGB32_Premultiplied);
    surface.fill(QColor(102, 102, 102));
    calendar->render(&surface, QPoint(), QRegion(), QWidget::DrawChildren); // sizes the control
    for (auto _ : state)
        calendar->render(&surface, QPoint(), QRegion(), QWidget::DrawChildren);
    Clock::release();
}
BENCHMARK(PaintMonth)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
