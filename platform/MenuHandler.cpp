#include "platform/MenuHandler.h"

#include "platform/Application.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace MenuHandler {

QAction *find(const QMenuBar *menuBar, const QString &name)
{
    return menuBar->findChild<QAction *>(name);
}

void bind(const QMenuBar *menuBar, const QString &name, QObject *context, std::function<bool()> handler)
{
    QAction *item = find(menuBar, name);
    if (!item)
        return;
    QObject::connect(item, &QAction::triggered, context, [item, handler] {
        bool handled = true;
        runHandler([&] { handled = handler(); });
        // Quitting closes every window; the main window's close handler ends the application.
        if (!handled && item->menuRole() == QAction::QuitRole)
            QApplication::closeAllWindows();
    });
}

void onEnableMenuItems(const QMenuBar *menuBar, QObject *context, std::function<void()> handler)
{
    for (QMenu *menu : menuBar->findChildren<QMenu *>())
        QObject::connect(menu, &QMenu::aboutToShow, context, guarded(handler));
}

namespace {
enum class Edit { Undo, Cut, Copy, Paste, Clear };

bool clipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

bool canActOnLine(Edit edit, const QLineEdit *line)
{
    switch (edit) {
    case Edit::Undo: return line->isUndoAvailable() && !line->isReadOnly();
    case Edit::Copy: return line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
    case Edit::Paste: return clipboardHasText() && !line->isReadOnly();
    case Edit::Cut:
    case Edit::Clear: return line->hasSelectedText() && !line->isReadOnly();
    }
    return false;
}

template<typename TextWidget>
bool canActOnText(Edit edit, const TextWidget *text)
{
    const bool selected = text->textCursor().hasSelection();
    switch (edit) {
    case Edit::Undo: return text->document()->isUndoAvailable() && !text->isReadOnly();
    case Edit::Copy: return selected;
    case Edit::Paste: return clipboardHasText() && !text->isReadOnly();
    case Edit::Cut:
    case Edit::Clear: return selected && !text->isReadOnly();
    }
    return false;
}

// Only text widgets are edited; elsewhere the items do nothing.
bool canAct(Edit edit, const QWidget *widget)
{
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return canActOnLine(edit, line);
    if (auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return canActOnText(edit, text);
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return canActOnText(edit, text);
    return false;
}

template<typename TextWidget>
void actOnText(Edit edit, TextWidget *text)
{
    switch (edit) {
    case Edit::Undo: text->undo(); break;
    case Edit::Cut: text->cut(); break;
    case Edit::Copy: text->copy(); break;
    case Edit::Paste: text->paste(); break;
    case Edit::Clear: text->textCursor().removeSelectedText(); break;
    }
}

void act(Edit edit, QWidget *widget)
{
    if (!canAct(edit, widget))
        return;
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        switch (edit) {
        case Edit::Undo: line->undo(); break;
        case Edit::Cut: line->cut(); break;
        case Edit::Copy: line->copy(); break;
        case Edit::Paste: line->paste(); break;
        case Edit::Clear: line->del(); break;
        }
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget)) {
        actOnText(edit, text);
    } else if (auto *text = qobject_cast<QTextEdit *>(widget)) {
        actOnText(edit, text);
    }
}
}

void bindStandardEditing(QAction *undo, QAction *cut, QAction *copy, QAction *paste, QAction *clear)
{
    const std::pair<QAction *, Edit> items[] = {
        {undo, Edit::Undo}, {cut, Edit::Cut}, {copy, Edit::Copy}, {paste, Edit::Paste}, {clear, Edit::Clear},
    };
    for (const auto &[item, edit] : items) {
        QObject::connect(item, &QAction::triggered, item, [edit = edit] { act(edit, QApplication::focusWidget()); });
        if (auto *menu = qobject_cast<QMenu *>(item->parent())) {
            QObject::connect(menu, &QMenu::aboutToShow, item, [item = item, edit = edit] {
                item->setEnabled(canAct(edit, QApplication::focusWidget()));
            });
        }
    }
}

}
