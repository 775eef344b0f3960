#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

class CanvasGroup;
class RectTransform;

/// Fades a world label out while it lies under the header or the objective card, where the two would be read as one
/// jumble, or reaches past the top of the screen, and back in once it is clear of them. A label with buttons, which
/// must stay in reach, moves down the screen instead until it is clear.
class HudClearance : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;
    bool UnderHeader() const;
    std::optional<Rect> AreaOnScreen() const;
    /// How far down the screen, in pixels, the area must go to clear the header and the top of the screen.
    float DropBelowHeader(Rect label) const;
    void Lower();

    Ref<CanvasGroup> group;   ///< Fades the whole label.
    Ref<RectTransform> area;  ///< What has to keep clear.
    float fadeSeconds = 0.15f;
    Ref<RectTransform> lower;  ///< When given, this moves down the screen in place of the fade.
    float gap = 0.1f;          ///< Between the header and the area when lowered, as a share of the area's height.

    bool _covered = false;
    std::optional<Vector2> _restingPosition;  ///< The anchored position of `lower` as authored.
};
