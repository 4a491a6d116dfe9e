#pragma once

#include <QStyledItemDelegate>

// Shows a list's rows on one line each, all of one size: one line high and as wide as the
// widest row. With it a list told that its items have uniform sizes lays out any number of
// rows without measuring each one, and still scrolls to the end of its longest row.
class OneLineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
