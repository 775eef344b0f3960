/*
 * Declares the component that previews the next chest; its owner calls OnShow and OnClose in
 * pairs, and may refresh in between.
 */
#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "foundation/animation/orientation.h"

class Graphic;
namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace UI::Screens::DailyActivityScreen {

/// The next chest, turning in a preview, with its info button.
class DailyActivityPrizeElement : public Component {
public:
    static constexpr char ChestAddress[] = "AnimatedChests/DailyChestUIanimated.prefab";

    void OnShow();
    // Can be repeated while shown, since OnShow releases the old preview first.
    void RefreshVisuals() { OnShow(); }
    void OnClose();
    void SetAlpha(float value);
    void InfoButtonPressed();

    void Describe(Fields& fields) override;

private:
    Ref<Graphic> rawImage;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;
    // Default placement, 0.6 units down, unrotated and at full size; Describe exposes it as a
    // field.
    Orientation previewOrientation{{0, -0.6f, 0}, {0, 0, 0}, {1, 1, 1}};
    Asset<Qivra::Data::Quests::GrandPrizeRewardPoolData> _currentRewardPool;
};

}  // namespace UI::Screens::DailyActivityScreen
