/*
 * Builds top-level windows around a child surface widget of fixed size and calls the subclass's
 * handlers through runHandler in a set order. The surface forwards each paint to Event_Paint and
 * then fills its background if asked; m_painting, shared through the friend declaration, lets a
 * background change made during that paint take effect without a repaint. A close from outside
 * passes through Event_CloseRequest, while closeFromWithin skips it; in both cases Event_Close
 * runs and m_closed is set before the close is accepted.
 */
#include "platform/Window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPaintEvent>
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
    void paintEvent(QPaintEvent *event) override
    {
        // The flag brackets the handler so that setHasBackColor, if called from it, schedules no
        // repaint.
        m_window->m_painting = true;
        runHandler([this] { m_window->Event_Paint(); });
        m_window->m_painting = false;
        // Read after the handler, so a choice made by Event_Paint applies to this very paint.
        if (m_window->m_hasBackColor)
            QPainter(this).fillRect(event->rect(), palette().color(QPalette::Window));
    }

private:
    Window *m_window;
};

Window::Window()
    : m_surface(new WindowSurface(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_surface);
    // With a fixed size constraint the window takes its size from the surface's fixed size and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window::showInFront()
{
    show();
    raise();
    activateWindow();
}

void Window::setFrame(Qt::WindowType kind, int buttons)
{
    // CustomizeWindowHint drops the default title-bar buttons, so only those in buttons show:
    // NoButtons leaves a bare title bar, and CloseButton | MinimizeButton (3) adds exactly those
    // two.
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
    if (on == m_hasBackColor)
        return;
    m_hasBackColor = on;
    // A paint handler's choice applies to the paint under way; asking for another would paint endlessly.
    if (!m_painting)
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
    adjustSize(); // the window's own size is known before it shows: placing it needs it
    for (const auto &handler : m_openHandlers)
        runHandler(handler);
    // Cleared after running once, which also releases whatever the handlers captured.
    m_openHandlers.clear();
    runHandler([this] { Event_Open(); });
    if (m_visibleWhenBuilt)
        show();
}

void Window::closeFromWithin()
{
    // close() delivers the close event before it returns, so closeEvent sees the flag, and it is
    // reset afterwards.
    m_closingFromWithin = true;
    close();
    m_closingFromWithin = false;
}

void Window::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    if (!m_closingFromWithin)
        runHandler([&] { closing = Event_CloseRequest(); });
    if (!closing) {
        event->ignore();
        return;
    }
    runHandler([this] { Event_Close(); });
    // Set before the window is deleted, so sharedInstance builds a new window instead of handing
    // out this closing one.
    m_closed = true;
    event->accept();
}

void Window::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    runHandler([this] { Event_Moved(); });
}
