#pragma once

#include "TestSupport.h"

#include "reminders/OptionsWin.h"

#include <QApplication>
#include <QListWidget>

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

inline QByteArray field(const QByteArray &text)
{
    return char(text.size()) + text;
}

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

inline void closeAllWindows()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
