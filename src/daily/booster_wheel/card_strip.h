#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "foundation/utilities/toggling.h"
#include "shell/pools/effect_manager.h"

class MotionBlur;
class RectTransform;

/// What a card strip asks of the popup that holds it: the cards' faces.
class ICardStripOwner {
public:
    virtual ~ICardStripOwner() = default;
    /// Shows a newly drawn reward on the card at `index`.
    virtual void ShowDrawnCard(int index) = 0;
    /// Whether the card at `index` shows a reward; the hidden card does not until it first wraps.
    virtual bool CardHoldsReward(int index) const = 0;
    /// The spin has begun: the owner hides what must not be pressed meanwhile.
    virtual void OnStripSpinStarted() = 0;
};

/// A horizontal strip of reward cards that scrolls left past a fixed arrow at x = 0 and settles on the card nearest to
/// it. The cards move a fixed step per frame; the phases, blur and arrow follow unscaled time, so a paused game does
/// not stop them.
class CardStrip : public Component {
public:
    static constexpr int MIDDLE_CARD_INDEX = 3;  ///< The card that starts as the card back.

    /// The card to stop on: among those with `cardLimit` < x <= half a spacing, the one with the largest x.
    static std::optional<int> ChooseStopCard(std::span<const float> positions, float cardLimit, float cardSpacing);

    void SetOwner(Ref<ICardStripOwner> owner) { _owner = owner; }
    /// Lays the cards out from the left edge, every one but the hidden card newly drawn, and switches the blur off.
    void Lay();
    /// The whole spin and settling, to run under the owner's process, whose completion then reads `StoppedCard`. A
    /// second spin while one runs does nothing.
    Routine Spin();
    /// The card that the last spin settled on, when it holds a reward; none means the owner spins again.
    std::optional<int> StoppedCard() const { return _stoppedCard; }
    /// Speeds the rest of the spin up. False, and nothing changes, unless it spins and has not been skipped.
    bool Skip();
    /// Halts a spin that its owner stopped, with the blur and effects off.
    void Halt();

    bool Spinning() const { return _spinning; }
    bool Skipping() const { return _skipping; }
    int CardCount() const { return static_cast<int>(cards.size()); }
    Ref<RectTransform> Card(int index) const { return cards.at(index); }
    float CardPosition(int index) const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnDeactivated() override;

    void SetCardPosition(int index, float x);
    /// Moves every card by `step`; a card moving at `speed` other than 0 knocks the arrow as it passes.
    void MoveCards(float step, float speed);
    void FollowSpeedEffects(float progress);
    void KnockArrow(float speed, bool mirrored);
    Routine ReturnArrow(float fromDegrees);
    void SetBlur(bool on, Toggling how);
    Routine FadeBlur(float target, float duration, bool on);
    void SetSpeedEffects(bool on);

    std::vector<Ref<RectTransform>> cards;  ///< In strip order.
    Ref<Transform> arrow;
    Ref<MotionBlur> blur;
    RangeF spinDuration{4, 6};       ///< Seconds of unscaled time of the spin phase, drawn per spin.
    RangeF finishDuration{0.8f, 1};  ///< Seconds of unscaled time of the settling phase, drawn per spin.
    float blurAmount = 0.02f;
    float blurFadeInDuration = 0.1f;     ///< Seconds of unscaled time.
    float blurFadeOutDuration = 0.5f;    ///< Seconds of unscaled time.
    RangeF blurEffectRange{0.1f, 0.6f};  ///< Share of the spin phase during which blur and speed effects run.
    float spinSkipMultiplier = 10;
    Curve spinSpeedCurve = Curve::Constant(20);  ///< Distance per frame over the spin phase (0 to 1).
    float cardLimit = -735;                      ///< A card that falls below this wraps to the right end.
    float cardSpacing = 215;
    float cardHitPosition = -107.5f;   ///< Where a passing card knocks the arrow.
    float arrowHitDuration = 0.2f;     ///< Seconds of unscaled time for the arrow to swing back.
    RangeF arrowHitSpeedRange{0, 90};  ///< Card speeds mapped onto the swing curve.
    Curve arrowHitRotationCurve = Curve::Linear(0, 0, 1, 30);  ///< Swing in degrees by the card's normalised speed.
    Optional<std::vector<Effect>> cardSpinEffects;
    Optional<std::vector<Effect>> arrowHitEffects;

    Ref<ICardStripOwner> _owner;
    bool _spinning = false;
    bool _skipping = false;
    bool _firstSpin = true;
    bool _blurEnabled = false;
    bool _speedEffectsOn = false;
    float _spinSpeedMultiplier = 1;
    std::optional<int> _stoppedCard;
    RoutineToken _blurRoutine;
    RoutineToken _arrowRoutine;
};
