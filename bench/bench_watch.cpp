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

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
