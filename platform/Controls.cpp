/*
 * Builds the windows' fonts and controls one call each. Every control gets its parent, object name
 * and absolute geometry, and Qt's parent ownership deletes it with its window.
 */
#include "platform/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace Controls {

QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const QString &text, const QFont &font,
              Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // AlignVCenter is always added, so the caller chooses only the horizontal part, and the line
    // sits centred in the label's height.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    // The text colour is set to black explicitly instead of being left to the platform palette.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                    const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

}
