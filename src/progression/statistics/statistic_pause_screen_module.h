#pragma once

#include "progression/statistics/statistic_type.h"
#include "ui/orientation/screen_extension.h"
#include "ui/screens/pause/pause_screen_module.h"

class Image;
class RectTransform;
class Sprite;
class Text;
class GridLayout;

/// One statistic card of the pause screen: its icon, its words and the counter that it shows.
class StatisticData : public PauseScreenItemData {
public:
    const AssetReference& SpriteReference() const { return spriteReference; }
    const std::string& LocalizationKey() const { return localizationDescriptionKey; }
    StatisticType Type() const { return type; }
    void LoadSprite(Action<Asset<Sprite>> callback) const;

    void Describe(Fields& fields) override;

private:
    AssetReference spriteReference;
    std::string localizationDescriptionKey;
    StatisticType type = StatisticType::Resources;
};

namespace UI::Screens::PauseScreen::Modules {

class StatisticPauseScreenModuleController : public PauseScreenModuleController {
public:
    using PauseScreenModuleController::PauseScreenModuleController;

    bool AppearBreadCrumbNeeded() const override { return false; }
};

/// A card of the statistics grid; without data it is an empty card that completes the last row.
class StatisticPauseScreenModuleItem : public PauseScreenModuleItem {
public:
    void Setup(Ref<PauseScreenModule> module, Asset<PauseScreenItemData> data) override;

    void Describe(Fields& fields) override;

private:
    void SetupActiveCard(const StatisticData& data);
    void SetupEmptyCard();

    Ref<SceneObject> activeCard;
    Ref<SceneObject> inactiveCard;
    Ref<Text> description;
    Ref<Text> amount;
    Ref<Image> icon;
};

/// The player's lifetime counters as a grid, three cards a row upright and five sideways, laid out again when the
/// device turns.
class StatisticPauseScreenModule : public PauseScreenModule, public UI::OrientationSwitch::IOrientationListener {
public:
    static constexpr int ItemsPerLine = 3;
    static constexpr int ItemsPerLineLandscape = 5;
    static constexpr float RowHeight = 400.0f;

    void Setup() override;
    void OnOrientationChanged(Screen::Orientation orientation) override;

    void Describe(Fields& fields) override;

private:
    void PlaceCards(int cardsPerRow);
    void SetupEmptyPanelItems(int cardsPerRow);

    Ref<RectTransform> panelContent;
    Ref<GridLayout> panelGrid;

    int itemsPlaced = 0;
    int emptyItemsPlaced = 0;
};

}  // namespace UI::Screens::PauseScreen::Modules
