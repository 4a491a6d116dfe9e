#pragma once

#include "platform/Window.h"

class QPushButton;
class QTextEdit;

// The alert of a reminder that fell due: a black floating window showing the message,
// which speaks its fixed phrase as it opens. A new one for every reminder; "Ok" closes it.
class MsgWindow : public Window
{
    Q_OBJECT
public:
    MsgWindow();

    QPushButton *PushButton1() const { return m_PushButton1; }
    QTextEdit *Msg() const { return m_Msg; }

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void _CreateControls0();
    void PushButton1_Action();

    QPushButton *m_PushButton1 = nullptr;
    QTextEdit *m_Msg = nullptr;
};
