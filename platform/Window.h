#pragma once

#include "platform/Application.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

// A top-level window built in a fixed order before its creating call returns:
// Layout, the controls in their order, each control's open handler, then Event_Open.
// Controls are children of surface() at absolute positions. A closed window deletes itself.
class Window : public QMainWindow
{
    Q_OBJECT
public:
    template<typename W>
    static W *create()
    {
        auto *window = new W; // owned by Qt: deleted when closed (WA_DeleteOnClose)
        window->build();
        return window;
    }

    // Makes the window visible and brings it to the front.
    void showInFront();

    QWidget *surface() const { return m_surface; }
    bool isClosed() const { return m_closed; }
    bool hasBackColor() const { return m_hasBackColor; }

protected:
    Window();

    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // A close asked from outside the window's own handlers: a window manager's close button, a
    // taskbar, the session ending. Returns false to keep the window open; by default it closes.
    virtual bool Event_CloseRequest() { return true; }
    virtual void Event_Moved() {}
    // Runs at every paint of the surface, before its background is filled: it may switch the
    // background on or off for this very paint.
    virtual void Event_Paint() {}

    // Layout helpers.
    enum FrameButton { NoButtons = 0, CloseButton = 1, MinimizeButton = 2, MaximizeButton = 4 };
    void setFrame(Qt::WindowType kind, int buttons);
    void setContentSize(int width, int height); // fixed: the windows here are never resizable
    void setVisibleWhenBuilt(bool visible) { m_visibleWhenBuilt = visible; }
    void setBackColor(const QColor &color);
    void setHasBackColor(bool on);

    // Closes the window from its own handlers, without asking Event_CloseRequest.
    void closeFromWithin();

    // Registers a control's open handler; they run in registration order.
    void addOpenHandler(std::function<void()> handler);

    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    friend class WindowSurface;
    void build();

    QWidget *m_surface;
    std::vector<std::function<void()>> m_openHandlers;
    bool m_visibleWhenBuilt = false;
    bool m_hasBackColor = false;
    bool m_closed = false;
    bool m_closingFromWithin = false;
    bool m_painting = false;
};

// The shared instance of a window class: the open one, or a new one.
template<typename W>
W *sharedInstance()
{
    static QPointer<W> instance;
    if (!instance || instance->isClosed())
        instance = Window::create<W>();
    return instance;
}
