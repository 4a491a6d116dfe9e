// The reminder editor over many reminders: opened by a click on a day, and saved.
#include "bench/BenchMain.h"
#include "bench/BenchReminders.h"
#include "app/Tovrin.h"
#include "calendar/CustomCalendarClass.h"
#include "platform/Clock.h"
#include "reminders/OptionsWin.h"
#include "reminders/ReminderFile.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {
// The main window over a reminders file of `count` reminders, shown, its watch stopped.
Tovrin *mainWindowOver(benchmark::State &state, int count)
{
    Clock::set(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    ReminderFile::write(remindersNoneDue(count));
    Tovrin *window = shared::Tovrin();
    window->Timer1()->stop();
    if (!QTest::qWaitForWindowExposed(window))
        state.SkipWithError("the main window did not show");
    window->myCalendar()->repaint(); // lays the month out
    return window;
}

void closeMainWindow(Tovrin *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::release();
}

// From a click on a day to the editor shown and painted, every reminder listed.
void OpenEditorByClick(benchmark::State &state)
{
    const int count = int(state.range(0));
    Tovrin *window = mainWindowOver(state, count);
    for (auto _ : state) {
        QTest::mouseClick(window->myCalendar(), Qt::LeftButton, {}, QPoint(19, 93)); // Sunday 15 March
        OptionsWin *editor = shared::OptionsWin();
        if (!QTest::qWaitForWindowExposed(editor))
            state.SkipWithError("the editor did not show");
        editor->repaint();
        state.PauseTiming();
        if (editor->ReminderList()->count() != count)
            state.SkipWithError("the editor does not list every reminder");
        editor->CancelButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    closeMainWindow(window);
}
BENCHMARK(OpenEditorByClick)->Arg(100000)->Unit(benchmark::kMillisecond);

// From a click on "Save" to the file written, the main window's reminders read again and the
// editor closed and gone.
void SaveEditor(benchmark::State &state)
{
    const int count = int(state.range(0));
    Tovrin *window = mainWindowOver(state, count);
    for (auto _ : state) {
        state.PauseTiming();
        OptionsWin *editor = shared::OptionsWin();
        editor->showInFront();
        if (!QTest::qWaitForWindowExposed(editor))
            state.SkipWithError("the editor did not show");
        state.ResumeTiming();
        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.PauseTiming();
        if (window->rTime.size() != std::size_t(count) + 1 || ReminderFile::read().size() != std::size_t(count))
            state.SkipWithError("the reminders were not saved and read again");
        state.ResumeTiming();
    }
    closeMainWindow(window);
}
BENCHMARK(SaveEditor)->Arg(100000)->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
