#pragma once

#include <vector>

#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_tab.h"
#include "home/editor/home_upgrade_card.h"
#include "home/tiles/home_ground_tile.h"

class CustomButton;
class HomeEditorSlaveUpgradeTab;
class HomeSlaveData;
struct HomeSlaveUpgrade;
class Image;
class InfoPopup;
class RectTransform;
class SceneObject;
class ScrollView;
class Text;

/// One of a worker's three upgrade lines: its next step with the current value beside it.
class HomeEditorSlaveUpgradeTabCard : public Component {
public:
    using SlaveUpgradeType = HomeGroundTile::SlaveUpgradeType;

    void Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorSlaveUpgradeTab> tab);
    void Refresh();
    void SelectButton();
    void OnTicketButtonSelect();
    void CheckToMoveScrollRectContent(Action<> callback);
    bool Available() const { return _available; }
    bool MaxedOut() const { return _maxedOut; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void Select();
    void Paint();
    /// The index of the tile's line that this card sells.
    int CurrentIndex(const HomeGroundTile& tile) const;
    const HomeSlaveUpgrade* WriteStepTexts(const HomeGroundTile& tile, const HomeSlaveData& data, int current);

    SlaveUpgradeType type = SlaveUpgradeType::Tool;
    Ref<RectTransform> rect;
    Ref<InfoPopup> infoPopup;
    Ref<Text> titleText;
    Ref<CustomButton> button;
    Ref<Image> backgroundImage;
    Ref<Image> descriptionBackgroundImage;
    Ref<Text> descriptionTitleText;
    Ref<Text> currentDescriptionTitleText;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    std::vector<Ref<Image>> iconImages;
    bool useScrollRectContentMove = false;
    float scrollRectContentPositionX = 0;

    Ref<HomeEditorScreen> _screen;
    Ref<HomeEditorSlaveUpgradeTab> _tab;
    HomeCardCost _cost;
    /// The maxed line is "Max" and a locked one names the tier as "Tier {0}", neither localised.
    static UpgradeCardLook Look();

    HomeUpgradeCard _card;
    int _requiredTier = 0;
    bool _available = false;
    bool _maxedOut = false;
    bool _locked = false;
};

/// A tile with a finished worker base: the worker's tier and its tool, storage and range cards.
class HomeEditorSlaveUpgradeTab : public HomeEditorTab {
public:
    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Setup(bool fromShop) override;
    void MoveScrollContent(float targetX, Action<> callback);
    /// A scroll by hand closes the floating ticket price; the cards' own scroll does not.
    void OnScrollRectValueChanged(Vector2 value);

    void Describe(Fields& fields) override;

private:
    Routine MoveSequence(float targetX, Action<> callback);

    Ref<Image> slaveIcon;
    Ref<Text> slaveTierText;
    Ref<Image> progressBarFillNext;
    Ref<Image> progressBarFillCurrent;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<HomeEditorSlaveUpgradeTabCard>> upgradeCards;
    RoutineToken _scrollRectContentMove;
    RoutineToken _progressBarRoutines;
    float _previousScrollRectValueX = 0;
    bool _moving = false;
};
