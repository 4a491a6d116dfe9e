/*
 * Each dialog first checks the shared hook. When the matching function is set, it gets the text
 * instead of a box opening. shown and asked are checked separately, so a hook may replace just one
 * of them.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace MessageBox {

namespace {
Hook &hook()
{
    static Hook current;
    return current;
}
}

void setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

void show(const QString &text)
{
    if (hook().shown) {
        hook().shown(text);
        return;
    }
    // The plain message is titled with the application's name.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

Answer ask(const QString &text, const QString &title)
{
    if (hook().asked)
        return hook().asked(text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    // Any result other than Yes, including closing the box, counts as No.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}
