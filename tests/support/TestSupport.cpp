#include "TestSupport.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Speech.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

MessageRecorder::MessageRecorder()
{
    MessageBox::setHook({
        [this](const QString &text) { shown.append(text); },
        [this](const QString &text) {
            asked.append(text);
            return answer;
        },
    });
}

MessageRecorder::~MessageRecorder()
{
    MessageBox::setHook({});
}

void MessageRecorder::clear()
{
    shown.clear();
    asked.clear();
}

SpeechRecorder::SpeechRecorder()
{
    Speech::setHook([this](const QString &text) {
        spoken.append(text);
        if (!holding)
            Speech::spoken();
    });
}

SpeechRecorder::~SpeechRecorder()
{
    Speech::setHook({});
}

void SpeechRecorder::finish()
{
    Speech::spoken();
}

TemporaryPreferences::TemporaryPreferences()
    : m_previous(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

TemporaryPreferences::~TemporaryPreferences()
{
    qputenv("XDG_CONFIG_HOME", m_previous);
}

QByteArray TemporaryPreferences::read(const QString &name) const
{
    QFile file(this->file(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TemporaryPreferences::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(this->file(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QuitRecorder::QuitRecorder()
{
    Application::setQuitHook([this](int code) { codes.append(code); });
}

QuitRecorder::~QuitRecorder()
{
    Application::setQuitHook({});
}

void closeAllWindows()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickWhereShown(QWidget *control)
{
    QWidget *window = control->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

TestSession::TestSession(const QDateTime &now)
{
    Clock::set(now);
}

TestSession::~TestSession()
{
    messages.answer = MessageBox::Answer::No; // a window that asks before closing closes unsaved
    closeAllWindows();
    Clock::release();
}
