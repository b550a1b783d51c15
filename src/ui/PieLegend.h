#pragma once

#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/PieLegendLayout.h"

// The legend under a pie: a coloured square and the name of each slice, wrapping onto as many
// lines as its height holds; what does not fit is summed up as "+N more". The tooltip of an item
// gives its full text, the one of "+N more" those of the items left out. Transparent: the parent's
// background shows through.
class PieLegend : public QWidget {
    Q_OBJECT

public:
    struct Item {
        QString name;
        QColor colour;  // alpha included: a dimmed slice has a dimmed square
        QString toolTip;
    };

    explicit PieLegend(QWidget* parent = nullptr);

    void SetItems(std::vector<Item> items);
    const std::vector<Item>& Items() const { return items_; }

    // The height, in whole lines, the items need at that width, but no more than maxHeight.
    int HeightFor(int width, int maxHeight) const;

    // What the legend shows now, for its current size.
    const PieLegendLayout& Layout() const { return layout_; }
    QStringList ShownNames() const;

signals:
    // A mouse button went down on the item with that index.
    void ItemPressed(qsizetype index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PieLegendLayout LaidOut(int width, int maxLines) const;
    QStringList Names() const;
    int LinesFitting(int height) const;
    void Relayout();
    const PieLegendLayout::Entry* EntryAt(QPointF position) const;
    QString HiddenItemsToolTip() const;
    bool ShowToolTip(QPointF position, QPoint globalPosition);

    std::vector<Item> items_;
    PieLegendLayout layout_;
};
