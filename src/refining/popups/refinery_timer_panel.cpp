/*
 * Draws a refinery's timer as a text, a ring and a checkmark. SetActive ties UpdateTimerUI to the
 * timer's listeners while the panel is shown, so each tick redraws all three. The ring and
 * checkmark helpers keep no state of their own; the caller passes it in.
 */
#include "refining/popups/refinery_timer_panel.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "refining/popups/refinery_timer.h"
#include "refining/refineries/refinery.h"

REGISTER_COMPONENT(RefineryTimerPanel);

namespace {

constexpr float FILL_DURATION = 1;
constexpr float CHECKMARK_DURATION = 0.25f;

}  // namespace

namespace RefineryCountdown {

// Turns the share still to go into the share done: 0.75 to go fills a quarter. The tween lasts one
// second, like a tick, so the ring glides between ticks. A full ring, or a run at its very start,
// is set directly, so a new run does not drain the old ring slowly.
void ShowFill(Image& fill, float normalizedValue) {
    const float target = 1 - normalizedValue;
    if (fill.FillAmount() != 1 && normalizedValue < 1) {
        Tween::Fill(&fill, target, FILL_DURATION).SetUnscaled();
    } else {
        Tween::KillAll(&fill);
        fill.SetFillAmount(target);
    }
}

bool ToggleCheckmark(Transform& checkmark, Tween& animation, bool& shown, bool enable) {
    if (shown == enable) return false;
    // A growing animation still under way would otherwise scale the checkmark up again after it
    // was hidden.
    animation.Kill();
    shown = enable;
    if (!enable) {
        checkmark.SetLocalScale(Vec3::ZERO);
    } else {
        animation = Tween::Scale(&checkmark, 1.0f, CHECKMARK_DURATION).SetEase(Ease::OutBack).SetUnscaled();
    }
    return true;
}

}  // namespace RefineryCountdown

void RefineryTimerPanel::Describe(Fields& fields) {
    fields("timerPanel", timerPanel);
    fields("timerProgressFill", timerProgressFill);
    fields("timerText", timerText);
    fields("checkmark", checkmark);
}

void RefineryTimerPanel::Setup(Ref<Refinery> refinery) {
    _refinery = refinery;
    UpdateTimerUI();
}

void RefineryTimerPanel::SetActive(bool value) {
    timerPanel->SetActive(value);
    if (!_refinery || !_refinery->Timer()) return;
    if (value) {
        UpdateTimerUI();
        // The timer ignores an equal listener, so showing the panel twice does not redraw twice.
        // Removal also goes by equality and needs the same object and method.
        _refinery->Timer()->AddListener({this, &RefineryTimerPanel::UpdateTimerUI});
    } else {
        _refinery->Timer()->RemoveListener({this, &RefineryTimerPanel::UpdateTimerUI});
    }
}

void RefineryTimerPanel::UpdateTimerUI() {
    if (!_refinery || !_refinery->Timer()) return;
    const RefineryTimer& timer = *_refinery->Timer();
    timerText->SetText(timer.TimerText());
    // The text is empty below one second, which stands for a finished run here.
    ToggleCheckmark(timer.TimerText().empty());
    RefineryCountdown::ShowFill(*timerProgressFill, timer.NormalizedValue());
}

void RefineryTimerPanel::ToggleCheckmark(bool enable) {
    RefineryCountdown::ToggleCheckmark(*checkmark, _checkmarkScale, _checkmarkShown, enable);
}

void RefineryTimerPanel::OnDeactivated() {
    _checkmarkScale.Kill();
}
