/*
 * Moves a row of cards leftwards past an arrow and wraps each one that leaves on the left round to
 * the right end, asking the owner to draw it anew. Spin is a routine in two stages: a run along
 * the speed curve, then a glide that brings a chosen card to position 0. Lay must place the cards
 * before the first spin, and StoppedCard is meaningful once the routine has ended.
 */
#include "daily/booster_wheel/card_strip.h"

#include <algorithm>
#include <cmath>

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/motion_blur.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/curves.h"

REGISTER_COMPONENT(CardStrip);

void CardStrip::Describe(Fields& fields) {
    fields("cards", cards);
    fields("arrow", arrow);
    fields.Optional("blur", blur);
    fields("spinDuration", spinDuration);
    fields("finishDuration", finishDuration);
    fields("blurAmount", blurAmount);
    fields("blurFadeInDuration", blurFadeInDuration);
    fields("blurFadeOutDuration", blurFadeOutDuration);
    fields("blurEffectRange", blurEffectRange);
    fields("spinSkipMultiplier", spinSkipMultiplier);
    fields("spinSpeedCurve", spinSpeedCurve);
    fields("cardLimit", cardLimit);
    fields("cardSpacing", cardSpacing);
    fields("cardHitPosition", cardHitPosition);
    fields("arrowHitDuration", arrowHitDuration);
    fields("arrowHitSpeedRange", arrowHitSpeedRange);
    fields("arrowHitRotationCurve", arrowHitRotationCurve);
    fields("cardSpinEffects", cardSpinEffects);
    fields("arrowHitEffects", arrowHitEffects);
}

void CardStrip::Validate(std::vector<std::string>& problems) {
    if (static_cast<int>(cards.size()) <= MIDDLE_CARD_INDEX) problems.push_back("a strip needs more than 3 cards");
}

void CardStrip::OnDeactivated() {
    Halt();
}

// Picks the rightmost card beyond the left limit and at most half a spacing right of the arrow.
// With a limit of -600, a spacing of 300 and cards at -400, -100, 200 and 500, the card at -100 is
// chosen. Empty when no card lies in that range.
std::optional<int> CardStrip::ChooseStopCard(std::span<const float> positions, float cardLimit, float cardSpacing) {
    std::optional<int> stop;
    for (int index = 0; index < static_cast<int>(positions.size()); ++index) {
        const float x = positions[index];
        if (x <= cardLimit || x > cardSpacing / 2) continue;
        if (!stop || x > positions[*stop]) stop = index;
    }
    return stop;
}

float CardStrip::CardPosition(int index) const {
    return cards.at(index)->AnchoredPosition().x;
}

void CardStrip::SetCardPosition(int index, float x) {
    cards.at(index)->SetAnchoredPosition({x, 0});
}

void CardStrip::Lay() {
    for (int index = 0; index < CardCount(); ++index) {
        SetCardPosition(index, cardLimit + cardSpacing * static_cast<float>(index));
        // The middle card is not drawn here or in the redraw of a later spin; it gets a new card
        // when it wraps.
        if (index != MIDDLE_CARD_INDEX && _owner) _owner->ShowDrawnCard(index);
    }
    Halt();
    SetBlur(false, {.force = true});
    _firstSpin = true;
    _spinSpeedMultiplier = 1;
    _arrowRoutine.Stop();
    if (arrow) arrow->SetLocalEulerAngles({0, 0, 0});
}

// Clears the flags that a routine killed halfway leaves set; otherwise the next Spin would return
// at once.
void CardStrip::Halt() {
    _spinning = false;
    _skipping = false;
    if (_blurEnabled) SetBlur(false, {});
    if (_speedEffectsOn) SetSpeedEffects(false);
}

bool CardStrip::Skip() {
    if (!_spinning || _skipping) return false;
    _skipping = true;
    // Multiplies both progress and card speed, so a skipped spin plays faster instead of jumping
    // to its end.
    _spinSpeedMultiplier = spinSkipMultiplier;
    return true;
}

Routine CardStrip::Spin() {
    if (_spinning) co_return;
    _spinning = true;
    _skipping = false;
    _spinSpeedMultiplier = 1;
    // An old result must not be read if this spin ends without a reward.
    _stoppedCard.reset();
    if (_owner) _owner->OnStripSpinStarted();
    co_yield Wait::NextFrame();

    float progress = 0;
    // The lower bound keeps the division by the duration valid when zero is configured.
    float duration = std::max(spinDuration.GetRandom(), 0.01f);
    while (progress < 1) {
        progress += Time::UnscaledDelta() * _spinSpeedMultiplier / duration;
        const float speed = spinSpeedCurve.Evaluate(progress) * _spinSpeedMultiplier;
        MoveCards(-speed, speed);
        FollowSpeedEffects(progress);
        co_yield Wait::NextFrame();
    }
    // The loop can end before the progress reaches the end of the effect range, so both are
    // switched off here too.
    if (_blurEnabled) SetBlur(false, {});
    if (_speedEffectsOn) SetSpeedEffects(false);

    std::vector<float> positions;
    for (int index = 0; index < CardCount(); ++index) positions.push_back(CardPosition(index));
    const std::optional<int> stop = ChooseStopCard(positions, cardLimit, cardSpacing);
    if (stop) {
        progress = 0;
        duration = std::max(finishDuration.GetRandom(), 0.01f);
        while (progress < 1) {
            // Capped so that the last step ends exactly on the arrow.
            progress = std::min(1.0f, progress + Time::UnscaledDelta() * _spinSpeedMultiplier / duration);
            // Each step is a share of the distance still left: from 100, a progress of 0.5 moves
            // 50, and a progress of 1 then moves the other 50. A speed of 0 keeps the arrow still.
            MoveCards(progress * -CardPosition(*stop), 0);
            co_yield Wait::NextFrame();
        }
    }
    _spinning = false;
    _skipping = false;
    // A stop on a card without a reward leaves the result empty, which the owner can tell from a
    // win.
    if (stop && _owner && _owner->CardHoldsReward(*stop)) _stoppedCard = stop;
}

void CardStrip::FollowSpeedEffects(float progress) {
    if (progress >= blurEffectRange.max) {
        if (_blurEnabled) SetBlur(false, {.animate = true});
        if (_speedEffectsOn) SetSpeedEffects(false);
    } else if (progress >= blurEffectRange.min && !_speedEffectsOn) {
        // Later spins replace the old cards as the blur sets in; the first keeps those drawn by
        // Lay.
        if (!_firstSpin && _owner) {
            for (int index = 0; index < CardCount(); ++index) {
                if (index != MIDDLE_CARD_INDEX) _owner->ShowDrawnCard(index);
            }
        }
        _firstSpin = false;
        SetBlur(true, {.animate = true});
        SetSpeedEffects(true);
    }
}

// Goes from left to right in index order, which the wrapping below depends on.
void CardStrip::MoveCards(float step, float speed) {
    const int last = CardCount() - 1;
    for (int index = 0; index <= last; ++index) {
        const float from = CardPosition(index);
        float to = from + step;
        // A card starting exactly on the line does not count, as it was counted on arrival. With
        // the line at 0, a move from 4 to -6 knocks the arrow and one from 0 to -10 does not.
        const bool passed =
            (from > cardHitPosition && to <= cardHitPosition) || (from < cardHitPosition && to >= cardHitPosition);
        if (speed != 0 && passed) KnockArrow(speed, step > 0);
        if (to < cardLimit) {
            // The last card has not moved yet in this step, every earlier one has.
            to = index == 0 ? CardPosition(last) + cardSpacing + step : CardPosition(index - 1) + cardSpacing;
            // Spacing stays even: with the last card at 300, a spacing of 100 and a step of -10,
            // card 0 lands at 390 and the last then moves to 290.
            SetCardPosition(index, to);
            if (_owner) _owner->ShowDrawnCard(index);
        } else {
            SetCardPosition(index, to);
        }
    }
}

void CardStrip::KnockArrow(float speed, bool mirrored) {
    const float span = arrowHitSpeedRange.max - arrowHitSpeedRange.min;
    // Maps the speed into 0 to 1: for a range of 5 to 25, a speed of 15 gives 0.5. An empty range
    // gives 0 instead of dividing by zero.
    const float normalised = span == 0 ? 0 : std::clamp((std::abs(speed) - arrowHitSpeedRange.min) / span, 0.0f, 1.0f);
    const float degrees = arrowHitRotationCurve.Evaluate(normalised) * (mirrored ? -1.0f : 1.0f);
    if (arrow) arrow->SetLocalEulerAngles({0, 0, degrees});
    if (SoundManager::I) SoundManager::I->AdBreakArrowHit();
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (arrowHitEffects.Enabled()) EffectManager::Play(arrowHitEffects.Value());
    // A knock may come while the arrow still swings back; two routines must not both set its
    // angle.
    _arrowRoutine.Stop();
    _arrowRoutine = StartRoutine(ReturnArrow(degrees));
}

// Swings back evenly: from 20 degrees, half the duration leaves 10. A duration of 0 sets it
// upright at once.
Routine CardStrip::ReturnArrow(float fromDegrees) {
    float elapsed = 0;
    while (elapsed < arrowHitDuration) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        const float share = std::min(1.0f, elapsed / arrowHitDuration);
        if (arrow) arrow->SetLocalEulerAngles({0, 0, fromDegrees * (1 - share)});
    }
    if (arrow) arrow->SetLocalEulerAngles({0, 0, 0});
}

void CardStrip::SetBlur(bool on, Toggling how) {
    if (_blurEnabled == on && !how.force) return;
    // The state is kept even without a blur component, so the callers' checks work the same.
    _blurEnabled = on;
    _blurRoutine.Stop();
    if (!blur) return;
    if (!how.animate) {
        blur->SetEnabled(on);
        blur->SetAmount(on ? blurAmount : 0);
        return;
    }
    // Enabled for fading out as well, since the fade has to be seen; FadeBlur disables it at the
    // end.
    blur->SetEnabled(true);
    _blurRoutine = StartRoutine(FadeBlur(on ? blurAmount : 0, on ? blurFadeInDuration : blurFadeOutDuration, on));
}

Routine CardStrip::FadeBlur(float target, float duration, bool on) {
    // Starts from the present amount, so reversing a half-finished fade makes no jump.
    const float from = blur->Amount();
    for (float elapsed = 0; elapsed < duration;) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        const float share = std::clamp(Curves::smooth.Evaluate(elapsed / duration), 0.0f, 1.0f);
        blur->SetAmount(from + (target - from) * share);
    }
    blur->SetAmount(target);
    blur->SetEnabled(on);
}

void CardStrip::SetSpeedEffects(bool on) {
    // Set even when no effects are configured: FollowSpeedEffects relies on it to start the blur
    // and redraw the cards once, not every frame.
    _speedEffectsOn = on;
    if (!cardSpinEffects.Enabled()) return;
    on ? EffectManager::Play(cardSpinEffects.Value()) : EffectManager::Stop(cardSpinEffects.Value());
}
