#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The windows' controls stand at absolute positions in pixels, so their fonts are sized in
// pixels too: the layouts' offsets then hold whatever the screen's resolution.
namespace Controls {

QFont arial(int pixelSize, bool bold = false);

// A single-line label in black that the user cannot select.
QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const QString &text, const QFont &font,
              Qt::Alignment alignment = Qt::AlignLeft);

// A plain push button: neither the default button nor one that Return presses when it has the focus.
QPushButton *button(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                    const QFont &font);

}
