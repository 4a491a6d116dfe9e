#pragma once

#include "TestSupport.h"

#include "reminders/OptionsWin.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Reads the editor's protected state for the tests.
struct OptionsWinProbe
{
    OptionsWin *editor;

    const std::vector<QByteArray> &Tm() const { return editor->Tm; }
    const std::vector<QByteArray> &OnThe() const { return editor->OnThe; }
    const std::vector<bool> &DValue() const { return editor->DValue; }
    const std::vector<QByteArray> &myMsg() const { return editor->myMsg; }
    bool Flagged() const { return editor->Flagged; }
    void Savenotes() const { editor->Savenotes(); }

    // Each array holds element 0 and one element per list row.
    bool inStep() const
    {
        const std::size_t size = editor->ReminderList()->count() + 1;
        return Tm().size() == size && OnThe().size() == size && DValue().size() == size && myMsg().size() == size;
    }
};

namespace fixture {

inline QByteArray record(const QByteArray &time, const QByteArray &date, const QByteArray &useDate,
                         const QByteArray &message)
{
    return field(time) + field(date) + field(useDate) + field(message);
}

// 3:05 PM on 3/15/26 "Lunch", then 9:30 AM every Monday "Gym".
inline QByteArray lunchAndGym()
{
    return QByteArray::fromHex("07333A303520504D"
                               "07332F31352F3236"
                               "0454727565"
                               "054C756E6368"
                               "07393A333020414D"
                               "0132"
                               "0546616C7365"
                               "0347796D");
}

inline QStringList rows(const OptionsWin *editor)
{
    QStringList texts;
    for (int row = 0; row < editor->ReminderList()->count(); ++row)
        texts.append(editor->ReminderList()->item(row)->text());
    return texts;
}

// The editor, shown as the main window shows it.
inline OptionsWin *openEditor()
{
    OptionsWin *editor = shared::OptionsWin();
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor))
        qWarning("the editor was not exposed");
    return editor;
}

inline void clickRow(OptionsWin *editor, int row)
{
    QListWidget *list = editor->ReminderList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Lets no file of this process grow beyond `bytes` while it lives, as a full disk would;
// unlike folder permissions, this stops root as well.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

}
