#pragma once

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Records the message and question boxes instead of showing them; answers questions with `answer`.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();

    QStringList shown;
    QStringList asked;
    MessageBox::Answer answer = MessageBox::Answer::No;
    // Runs while a box is open, as a modal dialog lets timers run while the user reads it.
    std::function<void()> whileOpen;

    QStringList all() const { return shown + asked; }
    void clear();
};

// Records what the application speaks instead of speaking it. While `holding` is set, each
// text goes on being spoken until finish() is called, so that the next one has to wait.
class SpeechRecorder
{
public:
    SpeechRecorder();
    ~SpeechRecorder();

    QStringList spoken;
    bool holding = false;

    void finish();
};

// Points the preferences folder ($XDG_CONFIG_HOME) at a fresh temporary folder.
class TemporaryPreferences
{
public:
    TemporaryPreferences();
    ~TemporaryPreferences();

    QString folder() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Records the exit codes with which the application asks to quit, instead of quitting.
class QuitRecorder
{
public:
    QuitRecorder();
    ~QuitRecorder();

    QList<int> codes;
};

// One field of the reminders file as it stands on disk: a length byte, then the bytes.
inline QByteArray field(const QByteArray &text)
{
    return char(text.size()) + text;
}

// A device that passes reads and writes on to `inner` until `budget` bytes have gone through it,
// then fails as a worn disk does: reading with "Input/output error", a write that would go past
// the budget with "No space left on device".
class FailingDevice : public QIODevice
{
public:
    FailingDevice(std::unique_ptr<QIODevice> inner, qint64 budget);

    qint64 size() const override { return m_inner->size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    std::unique_ptr<QIODevice> m_inner;
    qint64 m_budget;
};

// What can stand in a file's place and keep it from being read.
enum class Unreadable {
    Folder,
    Fifo,         // opening it for reading waits for a writer; one comes by after 3 s, so a test fails, not hangs
    Device,       // a device that never ends, as /dev/zero
    NoPermission, // a file of `contents` that its owner may write but not read
};
void makeUnreadable(const QString &path, Unreadable kind, const QByteArray &contents = {});

// False where file permissions do not bind this process (root with its usual capabilities).
bool filePermissionsBind();

// Gives a folder other permissions while it lives, then its own back so that it can be removed.
class FolderPermissions
{
public:
    FolderPermissions(const QString &folder, QFile::Permissions permissions);
    ~FolderPermissions();

private:
    QString m_folder;
    QFile::Permissions m_previous;
};

// Closes every top-level window and lets the closed ones go.
void closeAllWindows();

// Presses and releases the left button over the middle of `control` as a user does: the press
// goes to the control's window, which hands it to whatever lies on top at that point.
void clickWhereShown(QWidget *control);

// What a test of the application's windows runs in: its own preferences folder, recorded
// message boxes and quits, and the clock pinned to a moment. Ends by closing every window.
class TestSession
{
public:
    explicit TestSession(const QDateTime &now);
    ~TestSession();

    TemporaryPreferences prefs;
    MessageRecorder messages;
    QuitRecorder quits;
};

// The shown, not yet closed windows of one class, in the application's order.
template<typename W>
QList<W *> openWindows()
{
    QList<W *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<W *>(widget);
        if (window && window->isVisible() && !window->isClosed())
            open.append(window);
    }
    return open;
}
