/*
 * Feeds the two panels from the entity they are given. The input panel polls the timer on the
 * clock's point tick and turns its progress into a fill, while the output panel redraws its text
 * on amount or level events and its bar on each frame. Subscriptions made in Initialize are
 * dropped in Teardown, ahead of the base teardown.
 */
#include "refining/limited/ui/timed_limited_refinery_panels.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/clock/satellite.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/timed_limited_refinery_entity.h"

// The panels of a timed limited refinery's label: what is left of its window, and its output with the running batch.

namespace Qivra::World::LimitedRefineries::UI {
namespace {

const AnimatorId UP("Up");
// A fraction of the whole fill: half a percent.
constexpr float SMALL_PROGRESS_CHANGE = 0.005f;

}  // namespace

REGISTER_COMPONENT(ResourceTimedLimitedRefineryInputProgressPanel);
REGISTER_COMPONENT(ResourceTimedLimitedRefineryOutputProgressPanel);

void ResourceTimedLimitedRefineryInputProgressPanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields.Optional("directionAnimator", directionAnimator);
    fields("fill", fill);
    fields("fillDuration", fillDuration);
}

Shared<TimedLimitedRefineryEntity> ResourceTimedLimitedRefineryInputProgressPanel::Timed() const {
    // Null when the entity is not a timed one, so callers test the result before using it.
    return _entity.As<TimedLimitedRefineryEntity>();
}

void ResourceTimedLimitedRefineryInputProgressPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    _clock->OnPointTick.Add(this, &ResourceTimedLimitedRefineryInputProgressPanel::Refresh);
    if (const auto timed = Timed()) {
        timed->OnTimerStarted.Add(this, &ResourceTimedLimitedRefineryInputProgressPanel::OnTimerStarted);
    }
    ToggleAnimation(animator, true);
}

void ResourceTimedLimitedRefineryInputProgressPanel::OnActivated() {
    LimitedRefineryPartUIPanel::OnActivated();
    // Activation can come before Initialize, when there is no entity to show yet; Initialize then
    // makes the same call itself.
    if (_entity) ToggleAnimation(animator, true);
}

void ResourceTimedLimitedRefineryInputProgressPanel::Teardown() {
    // The clock is null if the panel is torn down without having been initialized.
    if (_clock) _clock->OnPointTick.Remove(this, &ResourceTimedLimitedRefineryInputProgressPanel::Refresh);
    if (const auto timed = Timed()) timed->OnTimerStarted.RemoveOwner(this);
    _fillTween.Kill();
    LimitedRefineryPartUIPanel::Teardown();
}

void ResourceTimedLimitedRefineryInputProgressPanel::Refresh() {
    if (const auto timed = Timed()) SetProgress(timed->TimerProgress());
}

void ResourceTimedLimitedRefineryInputProgressPanel::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (std::abs(progress - _progress) < SMALL_PROGRESS_CHANGE) {
        // A tween still running would overwrite the value set here on its next update.
        _fillTween.Kill();
        _progress = progress;
        fill->SetFillAmount(progress);
        return;
    }
    // This stores the target, not the fill on screen, so the next change is measured against the
    // last requested value even while the tween is under way.
    _progress = progress;
    _fillTween.Kill();
    _fillTween = Tween::Fill(fill, progress, fillDuration).SetUnscaled();
}

void ResourceTimedLimitedRefineryInputProgressPanel::OnTimerStarted() {
    PopTrigger(animator);
    if (directionAnimator) directionAnimator->SetBool(UP, true);
}

void ResourceTimedLimitedRefineryOutputProgressPanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    DescribeBar(fields, bar);
    fields("amountText", amountText);
    fields("popScale", popScale);
    fields("popDuration", popDuration);
    fields("popEase", popEase);
}

void ResourceTimedLimitedRefineryOutputProgressPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    // Draws the current amount at once, since the events subscribed to below report later changes.
    // Refresh dereferences _entity, so the base call has to come first.
    Refresh();
    ToggleAnimation(animator, true);
    entity->OnOutputAmountChanged.Add(this, &ResourceTimedLimitedRefineryOutputProgressPanel::OnAmountChanged);
    entity->OnLevelChanged.Add(this, &ResourceTimedLimitedRefineryOutputProgressPanel::Refresh);
}

void ResourceTimedLimitedRefineryOutputProgressPanel::OnActivated() {
    LimitedRefineryPartUIPanel::OnActivated();
    if (_entity) ToggleAnimation(animator, true);
}

void ResourceTimedLimitedRefineryOutputProgressPanel::Teardown() {
    if (_entity) {
        _entity->OnOutputAmountChanged.RemoveOwner(this);
        _entity->OnLevelChanged.RemoveOwner(this);
    }
    LimitedRefineryPartUIPanel::Teardown();
}

void ResourceTimedLimitedRefineryOutputProgressPanel::OnFrame() {
    // The bar follows the running batch continuously, whereas the amount text waits for an event.
    SetBarWidth(bar);
}

void ResourceTimedLimitedRefineryOutputProgressPanel::Refresh() {
    amountText->SetText(AmountOverCapacity(*_entity));
    PunchPop(animator, amountText);
}

}  // namespace Qivra::World::LimitedRefineries::UI
