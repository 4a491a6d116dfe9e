/*
 * Builds the alert that shows a reminder's text. Layout makes a black tool window without frame
 * buttons that stays above other windows. _CreateControls0 places the Ok button, made the default,
 * and a read-only text area. Event_Open speaks a fixed phrase as the window opens. The text area
 * starts with a placeholder that the caller replaces before showing it, and Ok only closes the
 * window.
 */
#include "app/MsgWindow.h"

#include "platform/Controls.h"
#include "platform/DefaultButton.h"
#include "platform/Speech.h"

#include <QPushButton>
#include <QTextEdit>

MsgWindow::MsgWindow() = default;

void MsgWindow::Layout()
{
    setWindowTitle(QStringLiteral("You wanted me to remind you"));
    // Floating above the other windows, also those of other applications.
    setFrame(Qt::Tool, NoButtons);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setContentSize(387, 131);
    setBackColor(Qt::black);
    setHasBackColor(true);
}

void MsgWindow::CreateControls()
{
    _CreateControls0();
}

void MsgWindow::_CreateControls0()
{
    QWidget *parent = surface();

    m_PushButton1 = Controls::button(parent, QStringLiteral("PushButton1"), QRect(305, 97, 69, 20),
                                     QStringLiteral("Ok"), Controls::arial(12));
    makeDefaultButton(m_PushButton1);
    connect(m_PushButton1, &QPushButton::clicked, this, guarded([this] { PushButton1_Action(); }));

    m_Msg = new QTextEdit(parent);
    m_Msg->setObjectName(QStringLiteral("Msg"));
    m_Msg->setGeometry(7, 3, 374, 89);
    QFont font = Controls::arial(12, true);
    font.setItalic(true);
    m_Msg->setFont(font);
    m_Msg->setReadOnly(true);
    m_Msg->setAcceptRichText(true);
    m_Msg->setFrameShape(QFrame::NoFrame);
    m_Msg->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Long messages wrap at the area's width and scroll only vertically, never sideways.
    m_Msg->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_Msg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Msg->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab moves focus out of the area instead of being taken as input, so the tab order set below
    // can reach the button again.
    m_Msg->setTabChangesFocus(true);
    QPalette palette = m_Msg->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(255, 254, 254));
    // The selection is hidden while the area has no focus: drawn then in the area's own colours.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(255, 254, 254));
    m_Msg->setPalette(palette);
    m_Msg->setPlainText(QStringLiteral("xxxxxxx"));

    setTabOrder(m_PushButton1, m_Msg);
}

void MsgWindow::Event_Open()
{
    Speech::say(QStringLiteral("You wanted me to remind you "));
}

void MsgWindow::PushButton1_Action()
{
    close();
}
