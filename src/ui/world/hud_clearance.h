#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class RectTransform;

/// Fades a world label out while it lies under the header or the objective card, where the two would be read as one
/// jumble, or reaches past the top of the screen, and back in once it is clear of them.
class HudClearance : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;
    bool UnderHeader() const;

    Ref<CanvasGroup> group;   ///< Fades the whole label.
    Ref<RectTransform> area;  ///< What has to keep clear.
    float fadeSeconds = 0.15f;

    bool _covered = false;
};
