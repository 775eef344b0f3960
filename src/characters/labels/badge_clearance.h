#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

class Text;

/// Keeps a world label, such as a damage number, off the characters' badges: where its text would cover a shown
/// health bar or level, it moves down the screen until it lies below them, so that both stay readable.
class BadgeClearance : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;
    /// The pixels that the letters cover, which are fewer than the text's rectangle.
    std::optional<Rect> LettersOnScreen() const;
    /// How far down the screen, in pixels, the letters must go to clear every badge.
    float DropBelowBadges(Rect letters) const;

    Ref<Text> titleText;
    float gap = 0.15f;  ///< Between a badge and the letters, as a share of the letters' height.

    std::optional<Vector2> _restingPosition;  ///< The text's anchored position as authored.
};
