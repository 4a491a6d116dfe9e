#include "platform/Window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPainter>

class WindowSurface : public QWidget
{
public:
    explicit WindowSurface(Window *window)
        : QWidget(window)
        , m_window(window)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        runHandler([&] { m_window->Event_Paint(painter); });
    }

private:
    Window *m_window;
};

Window::Window()
    : m_surface(new WindowSurface(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_surface);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::setFrame(Qt::WindowType kind, int buttons)
{
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons & CloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (buttons & MinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons & MaximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void Window::setContentSize(int width, int height)
{
    m_surface->setFixedSize(width, height);
}

void Window::setBackColor(const QColor &color)
{
    QPalette palette = m_surface->palette();
    palette.setColor(QPalette::Window, color);
    m_surface->setPalette(palette);
}

void Window::setHasBackColor(bool on)
{
    // Changed only when it differs, so that a paint handler that sets it does not paint endlessly.
    if (on == m_hasBackColor)
        return;
    m_hasBackColor = on;
    m_surface->setAutoFillBackground(on);
    m_surface->update();
}

void Window::addOpenHandler(std::function<void()> handler)
{
    m_openHandlers.push_back(std::move(handler));
}

void Window::build()
{
    runHandler([this] { Layout(); });
    runHandler([this] { CreateControls(); });
    for (const auto &handler : m_openHandlers)
        runHandler(handler);
    m_openHandlers.clear();
    runHandler([this] { Event_Open(); });
    if (m_visibleWhenBuilt)
        show();
}

void Window::closeEvent(QCloseEvent *event)
{
    runHandler([this] { Event_Close(); });
    m_closed = true;
    event->accept();
}

void Window::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    runHandler([this] { Event_Moved(); });
}
