// Reading and writing a reminders file of 100,000 records, and opening the main window, which
// reads the reminders file as it opens.
#include "bench/BenchMain.h"
#include "bench/BenchReminders.h"
#include "app/Tovrin.h"
#include "reminders/ReminderFile.h"

#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {
void WriteReminderFile(benchmark::State &state)
{
    const auto all = remindersNoneDue(int(state.range(0)));
    for (auto _ : state)
        ReminderFile::write(all);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WriteReminderFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void ReadReminderFile(benchmark::State &state)
{
    ReminderFile::write(remindersNoneDue(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReminderFile::read());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadReminderFile)->Arg(100000)->Unit(benchmark::kMillisecond);

// From asking for the main window to the window shown and painted, over a reminders file of
// that many reminders.
void OpenMainWindow(benchmark::State &state)
{
    ReminderFile::write(remindersNoneDue(int(state.range(0))));
    for (auto _ : state) {
        Tovrin *window = shared::Tovrin();
        if (!QTest::qWaitForWindowExposed(window))
            state.SkipWithError("the main window did not show");
        window->repaint();
        state.PauseTiming();
        window->Timer1()->stop(); // no quitting from the close handler's timer or position writing in the way
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenMainWindow)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
