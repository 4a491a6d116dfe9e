/*
 * Looks up menu actions by object name and wires them to window handlers through the application's
 * runHandler and guarded wrappers. Each connection is tied to a context object and ends when that
 * object is destroyed.
 */
#include "platform/MenuHandler.h"

#include "platform/Application.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MenuHandler {

QAction *find(const QMenuBar *menuBar, const QString &name)
{
    return menuBar->findChild<QAction *>(name);
}

void bind(const QMenuBar *menuBar, const QString &name, QObject *context, std::function<bool()> handler)
{
    QAction *item = find(menuBar, name);
    // An unknown name binds nothing and reports nothing.
    if (!item)
        return;
    QObject::connect(item, &QAction::triggered, context, [item, handler] {
        // handled starts true, so the Quit fallback happens only when the handler actually ran and
        // returned false.
        bool handled = true;
        runHandler([&] { handled = handler(); });
        // Quitting closes every window; the main window's close handler ends the application.
        if (!handled && item->menuRole() == QAction::QuitRole)
            QApplication::closeAllWindows();
    });
}

void onEnableMenuItems(const QMenuBar *menuBar, QObject *context, std::function<void()> handler)
{
    // findChildren searches at any depth, so submenus are included, but only menus that already
    // exist are connected.
    for (QMenu *menu : menuBar->findChildren<QMenu *>())
        QObject::connect(menu, &QMenu::aboutToShow, context, guarded(handler));
}

}
