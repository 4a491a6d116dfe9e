// The reminder watch runs every millisecond: one pass must cost far less than that, and the
// same whatever the number of reminders. (The idle application's CPU is measured under a real
// X server by bench/x11_bench.py.)
#include "bench/BenchMain.h"
#include "bench/BenchReminders.h"
#include "app/Tovrin.h"
#include "platform/Clock.h"
#include "reminders/ReminderFile.h"

#include <QTimer>

#include <benchmark/benchmark.h>

static void BM_ReminderCheck(benchmark::State &state)
{
    Clock::set(QDateTime(QDate(2026, 3, 16), QTime(15, 5)));
    ReminderFile::write(remindersNoneDue(int(state.range(0))));
    Tovrin *window = shared::Tovrin();
    window->getNotes();
    window->Timer1()->stop();
    for (auto _ : state)
        window->ReminderCheck();
    window->Timer1()->start();
    Clock::release();
}
BENCHMARK(BM_ReminderCheck)->Arg(10)->Arg(1000)->Arg(100000);

// The pass after a sleep of so many days (20,000 stop short of 2100, whose 1 January would make
// the dated reminders due) over 100,000 reminders, which looks for those of the minutes the
// clock skipped: its cost grows with the reminders and the days, not with the minutes.
static void BM_ClockJump(benchmark::State &state)
{
    const QDateTime before(QDate(2026, 3, 16), QTime(15, 5));
    Clock::set(before);
    ReminderFile::write(remindersNoneDue(100000));
    Tovrin *window = shared::Tovrin();
    window->getNotes();
    window->Timer1()->stop();
    for (auto _ : state) {
        state.PauseTiming();
        Clock::set(before);
        window->ReminderCheck();
        Clock::advance(state.range(0) * 24 * 3600 * 1000);
        state.ResumeTiming();
        window->ReminderCheck();
    }
    window->Timer1()->start();
    Clock::release();
}
BENCHMARK(BM_ClockJump)->Arg(1)->Arg(365)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
