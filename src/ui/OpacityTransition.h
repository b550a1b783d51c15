#pragma once

#include <QObject>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QWidget;

// Every change of a widget's opacity runs as a linear 200 ms transition from the opacity it shows
// at that moment, like a style transition on the opacity property.
class OpacityTransition : public QObject {
    Q_OBJECT

public:
    static constexpr int DurationMs = 200;

    explicit OpacityTransition(QWidget* target);

    // The opacity the widget goes to (the value a reader of its opacity property sees at once).
    double Opacity() const { return opacity_; }
    void SetOpacity(double opacity);

    // The opacity drawn right now, part-way through a transition.
    double ShownOpacity() const;

private:
    QGraphicsOpacityEffect* effect_;
    QPropertyAnimation* animation_;
    double opacity_ = 1.0;
};
