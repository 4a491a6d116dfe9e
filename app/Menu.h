#pragma once

#include <QMenuBar>

class QAction;

// The menubar shared by the application object and the main window:
// "File" (Quit, Reminder..., About) and "Edit" (Undo, Cut, Copy, Paste, Clear).
// Items are found by their names (objectName), which are part of the interface.
class Menu : public QMenuBar
{
    Q_OBJECT
public:
    Menu();

    // The automatic-enabling flag: the platform itself enables such items.
    static bool autoEnable(const QAction *item);

private:
    void Untitled0();
    void Untitled1();

    QMenu *addMenuNamed(const QString &name, const QString &text);
    QAction *addItem(const QString &menuName, const QString &name, const QString &text,
                     const QKeySequence &shortcut, bool autoEnable,
                     QAction::MenuRole role = QAction::NoRole);
};

namespace shared {
// The one Menu of the process; the first request creates it.
::Menu *Menu();
}
