#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

// A one-line label that keeps its whole text (text()) but draws it cut short with "…" where the
// label is narrower than the text, and then shows the whole text as its tooltip. It asks for the
// whole text's width and can be narrowed to the ellipsis alone, so that the widgets beside it in a
// row keep their room.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's current width.
    QString ShownText() const;
    bool IsElided() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
