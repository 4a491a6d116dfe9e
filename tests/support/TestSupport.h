#pragma once

#include "platform/MessageBox.h"

#include <QStringList>
#include <QTemporaryDir>

// Records the message and question boxes instead of showing them; answers questions with `answer`.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();

    QStringList shown;
    QStringList asked;
    MessageBox::Answer answer = MessageBox::Answer::No;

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
