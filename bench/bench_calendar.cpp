// One full paint of the main window's month grid.
#include "bench/BenchMain.h"
#include "app/Tovrin.h"
#include "calendar/CustomCalendarClass.h"
#include "platform/Clock.h"

#include <QImage>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {
// A 31-day month of five rows with today in it, painted as the window would paint it.
void PaintMonth(benchmark::State &state)
{
    Clock::set(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    Tovrin *window = shared::Tovrin();
    window->Timer1()->stop(); // no reminder checks in between
    CustomCalendarClass *calendar = window->myCalendar();
    QImage surface(260, 186, QImage::Format_ARGB32_Premultiplied);
    surface.fill(QColor(102, 102, 102));
    calendar->render(&surface, QPoint(), QRegion(), QWidget::DrawChildren); // sizes the control
    for (auto _ : state)
        calendar->render(&surface, QPoint(), QRegion(), QWidget::DrawChildren);
    Clock::release();
    window->close();
}
BENCHMARK(PaintMonth)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
