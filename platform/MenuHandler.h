#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenuBar;
class QObject;

namespace MenuHandler {

// Finds a menu item of the menubar by name, at any depth.
QAction *find(const QMenuBar *menuBar, const QString &name);

// Binds a window's handler to the item of that name. A handler returning false leaves the
// command to the item's default handling: the Quit item closes every window, which quits.
void bind(const QMenuBar *menuBar, const QString &name, QObject *context, std::function<bool()> handler);

// Runs a handler before any of the menubar's menus is shown.
void onEnableMenuItems(const QMenuBar *menuBar, QObject *context, std::function<void()> handler);

}
