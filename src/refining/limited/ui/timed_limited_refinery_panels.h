/*
 * Declares two label panels for a timed refinery that share a base holding the entity and the
 * animator. One turns timer progress into a fill, and the other shows the output amount with the
 * batch bar.
 */
#pragma once

#include "refining/limited/ui/limited_refinery_part_ui.h"

class Animator;
class Image;
class Text;

namespace Qivra::World::LimitedRefineries {
class TimedLimitedRefineryEntity;
}

namespace Qivra::World::LimitedRefineries::UI {

/// What is left of a timed refinery's window.
class ResourceTimedLimitedRefineryInputProgressPanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void SetProgress(float progress);
    float Progress() const { return _progress; }

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void Teardown() override;

private:
    void Refresh();
    void OnTimerStarted();
    // Casts the base's entity on each call, so no second reference has to be kept in step.
    Shared<TimedLimitedRefineryEntity> Timed() const;

    Ref<Animator> directionAnimator;
    Ref<Image> fill;
    float fillDuration = 0.3f;  ///< Seconds of unscaled time.

    // The last progress asked for, clamped to 0 to 1; the visible fill may still be moving towards
    // it.
    float _progress = 0;
    Tween _fillTween;
};

/// A timed refinery's output over its capacity, and the running batch's bar.
class ResourceTimedLimitedRefineryOutputProgressPanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnFrame() override;
    void Teardown() override;

private:
    void Refresh();
    // The amount passed by the event is dropped because Refresh reads amount and capacity from the
    // entity.
    void OnAmountChanged(int) { Refresh(); }

    BatchBar bar;
    Ref<Text> amountText;
};

}  // namespace Qivra::World::LimitedRefineries::UI
