#include "TestSupport.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Speech.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

MessageRecorder::MessageRecorder()
{
    MessageBox::setHook({
        [this](const QString &text) {
            shown.append(text);
            if (whileOpen)
                whileOpen();
        },
        [this](const QString &text) {
            asked.append(text);
            if (whileOpen)
                whileOpen();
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

FailingDevice::FailingDevice(std::unique_ptr<QIODevice> inner, qint64 budget)
    : m_inner(std::move(inner))
    , m_budget(budget)
{
    open(m_inner->openMode() | QIODevice::Unbuffered);
}

qint64 FailingDevice::readData(char *data, qint64 maxSize)
{
    if (m_budget <= 0) {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    const qint64 got = m_inner->read(data, qMin(maxSize, m_budget));
    m_budget -= qMax<qint64>(got, 0);
    return got;
}

qint64 FailingDevice::writeData(const char *data, qint64 maxSize)
{
    if (m_budget < maxSize) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    m_budget -= maxSize;
    return m_inner->write(data, maxSize);
}

namespace {
// Code that opened the FIFO for reading would wait for a writer for good, and its test would hang
// until CTest gives up. After a grace time a writer comes and goes now and then, for as long as
// the FIFO is there: such an opening then finds nothing to read, and the test fails by name.
void releaseFifoReaders(const QByteArray &path)
{
    std::thread([path] {
        using namespace std::chrono_literals;
        const auto graceEnds = std::chrono::steady_clock::now() + 3s;
        struct stat status;
        while (::stat(path.constData(), &status) == 0 && S_ISFIFO(status.st_mode)) {
            if (std::chrono::steady_clock::now() >= graceEnds) {
                const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK); // fails while none reads
                if (writer >= 0)
                    ::close(writer);
            }
            std::this_thread::sleep_for(100ms);
        }
    }).detach();
}
}

void makeUnreadable(const QString &path, Unreadable kind, const QByteArray &contents)
{
    bool made = false;
    switch (kind) {
    case Unreadable::Folder:
        made = QDir().mkdir(path);
        break;
    case Unreadable::Fifo:
        made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (made)
            releaseFifoReaders(QFile::encodeName(path));
        break;
    case Unreadable::Device:
        // A twin of /dev/zero where this user may make one: a faulty writer then replaces only the twin.
        // Elsewhere an alias of it, which such a user cannot replace.
        made = ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0
            || QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    case Unreadable::NoPermission: {
        QFile file(path);
        made = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
            && file.setPermissions(QFile::WriteOwner);
        break;
    }
    }
    if (!made)
        qFatal("could not put an unreadable thing at %s", qPrintable(path));
}

bool filePermissionsBind()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unreadable"));
    makeUnreadable(path, Unreadable::NoPermission, "x");
    return !QFile(path).open(QIODevice::ReadOnly);
}

FolderPermissions::FolderPermissions(const QString &folder, QFile::Permissions permissions)
    : m_folder(folder)
    , m_previous(QFile::permissions(folder))
{
    QFile::setPermissions(folder, permissions);
}

FolderPermissions::~FolderPermissions()
{
    QFile::setPermissions(m_folder, m_previous);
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
