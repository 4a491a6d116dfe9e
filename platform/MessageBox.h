#pragma once

#include <QString>

#include <functional>

// Modal message and question boxes. Tests install a hook that records the texts
// and gives the answer, so that no test ever waits on a dialog.
namespace MessageBox {

enum class Answer { Yes, No };

void show(const QString &text);
Answer ask(const QString &text, const QString &title = QString());

struct Hook
{
    std::function<void(const QString &text)> shown;
    std::function<Answer(const QString &text)> asked;
};
void setHook(Hook hook); // an empty hook brings back the real dialogs

}
