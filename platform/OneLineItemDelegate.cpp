#include "platform/OneLineItemDelegate.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

namespace {
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The sum of the characters' own advances: never narrower than the text as drawn, where
// kerning only draws letters closer, and quick enough for 100,000 rows, where measuring each
// row as drawn is not.
class WidthBound
{
public:
    explicit WidthBound(const QFontMetrics &metrics)
        : m_metrics(metrics)
    {
        for (std::size_t c = 0; c < m_latin1.size(); ++c)
            m_latin1[c] = metrics.horizontalAdvance(QChar(char16_t(c)));
    }

    int of(QStringView text) const
    {
        int width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.unicode() < m_latin1.size())
                width += m_latin1[c.unicode()];
            else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                width += m_metrics.horizontalAdvance(text.sliced(i, 2).toString());
                ++i;
            } else
                width += m_metrics.horizontalAdvance(c);
        }
        return width;
    }

private:
    const QFontMetrics &m_metrics;
    std::array<int, 256> m_latin1;
};
}

QSize OneLineItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The row asked about gives the height of a line and the margins around its text.
    const QSize asked = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const int margins = asked.width() - row.fontMetrics.horizontalAdvance(row.text);

    const WidthBound bound(row.fontMetrics);
    const QAbstractItemModel *model = index.model();
    int widest = 0;
    for (int r = 0; r < model->rowCount(index.parent()); ++r) {
        const QString text = model->index(r, index.column(), index.parent()).data(Qt::DisplayRole).toString();
        widest = std::max(widest, bound.of(text));
    }
    return {margins + widest, asked.height()};
}

void OneLineItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    std::replace_if(option->text.begin(), option->text.end(), isLineBreak, QChar(u' '));
}
