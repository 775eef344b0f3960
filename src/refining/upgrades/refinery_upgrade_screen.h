#pragma once

#include "engine/core/scene_event.h"
#include "ui/core/game_screen.h"
#include "ui/core/ui_type.h"

class ConversionRateUpgradeButton;
class ProductionTimeUpgradeButton;
class Refinery;
class RefineryData;
class RectTransform;
class RefineryUpgradeInfoPanel;
namespace Qivra::Data {
class RefineryUpgradeData;
}

/// Sells the two upgrades of the refinery that the player stands at, and shows what they have made of it.
class RefineryUpgradeScreen : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Setup(Ref<Refinery> refinery);
    void Open(bool animate) override;
    void CloseButton();
    /// Applies the saved upgrades to the refinery and its label, and redraws the screen.
    void RefineryUpgraded();
    UIType GetUIType() const;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<RectTransform> _actionPanel;
    Ref<RefineryUpgradeInfoPanel> upgradeInfoPanel;
    Ref<ConversionRateUpgradeButton> conversionRateUpgradeButton;
    Ref<ProductionTimeUpgradeButton> productionTimeUpgradeButton;
    Ref<Refinery> refinery;
    Asset<RefineryData> refineryData;
    Asset<Qivra::Data::RefineryUpgradeData> refineryUpgradeData;
    SceneEvent<> onUpgraded;
};
