/*
 * setDefault gives the button its default look. The two shortcuts, children of the button, carry
 * the keys and are deleted with it.
 */
#include "platform/DefaultButton.h"

#include <QPushButton>
#include <QShortcut>

void makeDefaultButton(QPushButton *button)
{
    button->setDefault(true);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), button); // a window-wide shortcut
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}
