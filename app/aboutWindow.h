#pragma once

#include "platform/Window.h"

#include <QImage>

class Canvas;
class QLabel;
class QPushButton;

// The About window: the application's icon above its name, version and ownership notice.
class aboutWindow : public Window
{
    Q_OBJECT
public:
    aboutWindow();

    QLabel *Label1() const { return m_Label1; }
    QPushButton *Button1() const { return m_Button1; }
    Canvas *Canvas1() const { return m_Canvas1; }

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();
    void Canvas1_Paint(QPainter &painter);
    void Button1_Pressed();

    // The icon file, loaded anew on every call; a null image when it is missing or unreadable.
    static QImage GetIcon();

    Canvas *m_Canvas1 = nullptr;
    QLabel *m_Label1 = nullptr;
    QPushButton *m_Button1 = nullptr;
};

namespace shared {
// The About window: the open one, or a new one, shown.
::aboutWindow *aboutWindow();
}
