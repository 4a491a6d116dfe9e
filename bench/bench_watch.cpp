// The reminder watch runs every millisecond: one pass must cost far less than that, and an
// idle application must cost little more CPU than a bare 1 ms timer.
#include "bench/BenchMain.h"
#include "app/Tovrin.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "reminders/ReminderFile.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

namespace {
// Reminders spread over every minute of the day, half weekly, none due: the dated ones lie in
// 2000, the weekly ones on day 0.
std::vector<ReminderRecord> remindersNoneDue(int count)
{
    std::vector<ReminderRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int minuteOfDay = i % 1440;
        const int hour = minuteOfDay / 60;
        const QByteArray time = QByteArray::number((hour + 11) % 12 + 1) + ':'
                                + QByteArray::number(minuteOfDay % 60).rightJustified(2, '0')
                                + (hour < 12 ? " AM" : " PM");
        const bool dated = i % 2 == 0;
        records.push_back({time, dated ? "1/1/00" : "0", dated ? "True" : "False", "Nothing to see here"});
    }
    return records;
}

Tovrin *mainWindowWith(int count)
{
    ReminderFile::write(remindersNoneDue(count));
    Tovrin *window = shared::Tovrin();
    window->getNotes();
    return window;
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the benchmark's seconds and reports the process's CPU use over them
// and how often the timer fired.
void runIdle(benchmark::State &state, const QTimer &timer)
{
    const int seconds = int(state.range(1));
    qint64 ticks = 0;
    const QMetaObject::Connection counting = QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        const double cpu = processCpuSeconds() - cpuBefore;
        state.counters["cpu_percent"] = cpu / elapsed * 100.0;
        state.counters["ticks_per_s"] = double(ticks) / elapsed;
        state.counters["cpu_us_per_tick"] = ticks ? cpu / double(ticks) * 1e6 : 0.0;
    }
    QObject::disconnect(counting);
}
}

static void BM_ReminderCheck(benchmark::State &state)
{
    Clock::set(QDateTime(QDate(2026, 3, 16), QTime(15, 5)));
    Tovrin *window = mainWindowWith(int(state.range(0)));
    window->Timer1()->stop();
    for (auto _ : state)
        window->ReminderCheck();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    window->Timer1()->start();
    Clock::release();
}
BENCHMARK(BM_ReminderCheck)->Arg(10)->Arg(1000)->Arg(10000);

// The main window as the application runs it, Timer1 checking 100 reminders every millisecond.
static void BM_IdleMainWindow(benchmark::State &state)
{
    Tovrin *window = mainWindowWith(int(state.range(0)));
    runIdle(state, *window->Timer1());
}
BENCHMARK(BM_IdleMainWindow)->Args({100, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The floor: a bare 1 ms timer whose action does nothing, in the same process.
static void BM_IdleBareTimer(benchmark::State &state)
{
    shared::Tovrin()->Timer1()->stop();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
    runIdle(state, timer);
    shared::Tovrin()->Timer1()->start();
}
BENCHMARK(BM_IdleBareTimer)->Args({0, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
