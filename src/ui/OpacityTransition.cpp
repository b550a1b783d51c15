/*
 * Animates a widget's opacity linearly through a graphics opacity effect; each SetOpacity restarts
 * the transition from the opacity shown at that moment, and the effect is switched off whenever it
 * rests at full opacity.
 */
#include "ui/OpacityTransition.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

OpacityTransition::OpacityTransition(QWidget* target)
    : QObject(target), effect_(new QGraphicsOpacityEffect(target)), animation_(new QPropertyAnimation(effect_, "opacity", this))
{
    effect_->setOpacity(opacity_);
    // Fully opaque needs no effect; drawing through it costs an off-screen copy on every paint.
    effect_->setEnabled(false);
    target->setGraphicsEffect(effect_);
    animation_->setDuration(DurationMs);
    animation_->setEasingCurve(QEasingCurve::Linear);
    // The effect stays on only below full opacity: a fade to 0.5 keeps it, a return to 1.0 drops
    // it.
    connect(animation_, &QPropertyAnimation::finished, this, [this] { effect_->setEnabled(effect_->opacity() < 1.0); });
}

void OpacityTransition::SetOpacity(double opacity)
{
    opacity_ = opacity;
    animation_->stop();
    const double from = effect_->opacity();
    // No animation runs here, so finished never comes to set the effect's state.
    if (from == opacity) {
        effect_->setEnabled(opacity < 1.0);
        return;
    }
    effect_->setEnabled(true);
    animation_->setStartValue(from);
    animation_->setEndValue(opacity);
    animation_->start();
}

double OpacityTransition::ShownOpacity() const
{
    return effect_->opacity();
}
