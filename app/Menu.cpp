/*
 * Builds the shared menubar from two menus of named actions. The constructor adds File, then Edit,
 * and each item finds its menu by object name, so a menu must be added before its items. Every
 * item stores its automatic-enabling flag as a dynamic property, which autoEnable reads back. An
 * item starts enabled only when that flag is set. shared::Menu creates the bar on the first
 * request, and creates it again if the QPointer shows it was deleted.
 */
#include "app/Menu.h"

#include <QPointer>

namespace {
constexpr const char *AutoEnableProperty = "autoEnable";
}

Menu::Menu()
{
    Untitled0();
    Untitled1();
}

bool Menu::autoEnable(const QAction *item)
{
    return item->property(AutoEnableProperty).toBool();
}

void Menu::Untitled0()
{
    const QString file = QStringLiteral("UntitledMenu2");
    addMenuNamed(file, QStringLiteral("File"));
    addItem(file, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), true,
            QAction::QuitRole);
    addItem(file, QStringLiteral("Reminder"), QStringLiteral("Reminder..."), QKeySequence(), false,
            QAction::PreferencesRole);
    addItem(file, QStringLiteral("AboutItem"), QStringLiteral("About"), QKeySequence(), true, QAction::AboutRole);
}

void Menu::Untitled1()
{
    const QString edit = QStringLiteral("UntitledMenu0");
    addMenuNamed(edit, QStringLiteral("Edit"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), false);
    addItem(edit, QStringLiteral("UntitledMenu1"), QStringLiteral("-"), QKeySequence(), false);
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), false);
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), false);
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), false);
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("Clear"), QKeySequence(), false);
}

QMenu *Menu::addMenuNamed(const QString &name, const QString &text)
{
    auto *menu = new QMenu(text, this);
    menu->setObjectName(name);
    // The menu's own action carries the same name, so a search of actions by that name reaches the
    // menu as well.
    menu->menuAction()->setObjectName(name);
    addMenu(menu);
    return menu;
}

QAction *Menu::addItem(const QString &menuName, const QString &name, const QString &text,
                       const QKeySequence &shortcut, bool autoEnable, QAction::MenuRole role)
{
    // findChild searches recursively by object name and gives null for a name that addMenuNamed
    // never set, so menuName must match a menu already added.
    auto *menu = findChild<QMenu *>(menuName);
    auto *item = new QAction(menu);
    item->setObjectName(name);
    item->setProperty(AutoEnableProperty, autoEnable);
    item->setEnabled(autoEnable);
    // The text "-" makes the item a separator. Qt would draw a separator's text beside its line.
    if (text == QLatin1String("-"))
        item->setSeparator(true);
    else
        item->setText(text);
    item->setVisible(true);
    item->setShortcut(shortcut);
    item->setMenuRole(role);
    menu->addAction(item);
    return item;
}

::Menu *shared::Menu()
{
    static QPointer<::Menu> instance;
    if (!instance)
        instance = new ::Menu; // owned by the window that shows it (or the process, on macOS)
    return instance;
}
