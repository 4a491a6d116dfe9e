/*
 * Builds the About window: a canvas that paints the application icon, a label with the product
 * name, version and ownership notice, and an OK button that closes the window. Layout fixes the
 * title, frame and content size, then CreateControls places the controls on the window's surface,
 * and shared::aboutWindow hands out the one shared instance.
 */
#include "app/aboutWindow.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/DefaultButton.h"
#include "platform/Resources.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <functional>

namespace {
// A canvas that hands its paint event to its window.
class PaintedCanvas : public Canvas
{
public:
    // The paint function is moved in and called on every paint event, so the window decides what
    // the canvas shows.
    PaintedCanvas(QWidget *parent, std::function<void(QPainter &)> paint)
        : Canvas(parent)
        , m_paint(std::move(paint))
    {
    }

protected:
    void Event_Paint(QPainter &painter) override { m_paint(painter); }

private:
    std::function<void(QPainter &)> m_paint;
};
}

aboutWindow::aboutWindow() = default;

void aboutWindow::Layout()
{
    setWindowTitle(QStringLiteral("About"));
    setFrame(Qt::Window, CloseButton);
    setContentSize(394, 277);
    setVisibleWhenBuilt(true);
}

void aboutWindow::CreateControls()
{
    _CreateControls0();
}

void aboutWindow::_CreateControls0()
{
    QWidget *parent = surface();

    m_Canvas1 = new PaintedCanvas(parent, [this](QPainter &painter) { Canvas1_Paint(painter); });
    m_Canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_Canvas1->setGeometry(132, 20, 112, 100);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
    // The canvas's own open step is registered to run when the window opens rather than here.
    addOpenHandler([canvas = m_Canvas1] { canvas->open(); });

    m_Label1 = new QLabel(parent);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setGeometry(0, 132, 390, 108);
    m_Label1->setText(QStringLiteral("Quorvel\u2122 \n\nVersion %1\n\n").arg(App::version()) + App::ownershipNotice());
    m_Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Label1->setWordWrap(true);
    m_Label1->setTextInteractionFlags(Qt::NoTextInteraction);
    m_Label1->setAutoFillBackground(true);
    QFont font = QApplication::font();
    font.setPixelSize(14);
    m_Label1->setFont(font);
    QPalette palette = m_Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_Label1->setPalette(palette);

    m_Button1 = Controls::button(parent, QStringLiteral("Button1"), QRect(157, 237, 80, 20), QStringLiteral("OK"),
                                 QApplication::font());
    makeDefaultButton(m_Button1);
    connect(m_Button1, &QPushButton::clicked, this, guarded([this] { Button1_Pressed(); }));

    // Focus moves from the icon to the text and then to the OK button.
    setTabOrder(m_Canvas1, m_Label1);
    setTabOrder(m_Label1, m_Button1);
}

void aboutWindow::Canvas1_Paint(QPainter &painter)
{
    // The icon is read from the resources on each paint; a null image leaves the canvas unpainted.
    const QImage icon = GetIcon();
    if (icon.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole icon is stretched to fill the canvas, 112 by 100 here, so an icon with other
    // proportions is drawn distorted.
    painter.drawImage(QRect(0, 0, m_Canvas1->width(), m_Canvas1->height()), icon, icon.rect());
}

void aboutWindow::Button1_Pressed()
{
    close();
}

QImage aboutWindow::GetIcon()
{
    return QImage(Resources::item(QStringLiteral("App.icns")));
}

::aboutWindow *shared::aboutWindow()
{
    return sharedInstance<::aboutWindow>();
}
