// Reading and writing a reminders file of 10,000 records, and opening the main window.
#include "bench/BenchMain.h"
#include "app/Tovrin.h"
#include "reminders/ReminderFile.h"

#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {
std::vector<ReminderRecord> records(int count)
{
    std::vector<ReminderRecord> all;
    all.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const bool dated = i % 2 == 0;
        all.push_back({QByteArray::number(i % 12 + 1) + ":" + QByteArray::number(10 + i % 50) + (i % 3 ? " PM" : " AM"),
                       dated ? QByteArray("3/15/26") : QByteArray::number(i % 7 + 1),
                       dated ? QByteArray("True") : QByteArray("False"),
                       "Reminder number " + QByteArray::number(i)});
    }
    return all;
}

void WriteReminderFile(benchmark::State &state)
{
    const auto all = records(int(state.range(0)));
    for (auto _ : state)
        ReminderFile::write(all);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WriteReminderFile)->Arg(10000)->Unit(benchmark::kMillisecond);

void ReadReminderFile(benchmark::State &state)
{
    ReminderFile::write(records(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReminderFile::read());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadReminderFile)->Arg(10000)->Unit(benchmark::kMillisecond);

// From asking for the main window to the window shown and painted, with no reminders.
void OpenMainWindow(benchmark::State &state)
{
    ReminderFile::write({});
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
BENCHMARK(OpenMainWindow)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
