#pragma once

#include <vector>

#include "ui/core/game_screen.h"

class Canvas;
class GameplayScreenLandscapeControlBlock;
class GraphicMaterial;
class Image;
class InfoPopup;
class Level;
class Sprite;
class Text;

namespace Qivra::World::LimitedRefineries {
class LimitedRefineryEntity;
class LimitedRefinery;
}  // namespace Qivra::World::LimitedRefineries

/// Placed in a level: its event makes the refinery overview available from then on.
class LimitedRefineryOverviewTrigger : public Component {
public:
    void EnableLimitedRefineryOverview();

    void Describe(Fields& fields) override;
};

class RefineryOverview;

/// One limited refinery of the planet in the overview: its output, its status and a teleport to it.
class RefineryOverviewInfoItem : public Component {
public:
    static constexpr int DEFAULT_TELEPORT_COST = 100;

    void Setup(Ref<RefineryOverview> refineryOverview,
               Shared<Qivra::World::LimitedRefineries::LimitedRefineryEntity> entity, int index);
    void OnOpen();
    void SetCost();
    void UpdateInfo();
    void SetButtonSprite();
    void Teleport();

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    Ref<Qivra::World::LimitedRefineries::LimitedRefinery> FindRefinery() const;
    int Coins() const;

    Ref<Canvas> canvas;
    Ref<Image> refineryIcon, resourceIcon, statusImage, buttonImage;
    Ref<Image> costIcon;  ///< The coin beside a teleport's cost; hidden while the teleport is free.
    Ref<Text> amountText, costText, statusText;
    Asset<Sprite> workingStatus, idleStatus, fullStatus, buttonSprite, buttonGraySprite;
    Ref<InfoPopup> missingResourcesInfo;
    int teleportCost = 0;

    Shared<Qivra::World::LimitedRefineries::LimitedRefineryEntity> _entity;
    Ref<RefineryOverview> _refineryOverview;
};

/// Every limited refinery of the planet, with a teleport to each. The first teleport is free.
class RefineryOverview : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    using GameScreen::Close;
    /// Back to the gameplay screen.
    void Close();
    void TutorialComplete();

    void Describe(Fields& fields) override;

private:
    Ref<Transform> content;
    Template<RefineryOverviewInfoItem> refineryInfoTemplate;
    Ref<SceneObject> tutorial;

    std::vector<Ref<RefineryOverviewInfoItem>> _refineryInfoItem;
};

/// The HUD button of the overview. It shows once the level made the overview available and has a limited refinery;
/// offline it is grey and explains itself.
class RefineryOverviewButton : public Component {
public:
    void Setup();
    void UpdateState();
    void RefineryOverview();

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    Ref<SceneObject> tutorial;
    Asset<GraphicMaterial> grayScale;
    Ref<Image> image;
    Ref<InfoPopup> infoPopup;
    Ref<GameplayScreenLandscapeControlBlock> controlBlock;

    Asset<GraphicMaterial> _defaultMaterial;
    bool _listening = false;
};
