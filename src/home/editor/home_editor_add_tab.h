#pragma once

#include <vector>

#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_category.h"
#include "home/editor/home_editor_tab.h"

class CustomButton;
class GroundTileData;
class HomeItemData;
class Image;
class InfoPopup;
class RectTransform;
class ScrollView;
class Text;

/// One blueprint on an add tab: what it gives and costs; pressing it pays and places the item on the selected tile.
class HomeEditorAddTabCard : public Component {
public:
    void Setup(Ref<HomeEditorScreen> screen, Asset<HomeItemData> data, HomeEditorCategory category);
    void Clear();
    void Refresh();
    void SelectButton();
    void Select();
    void OnTicketButtonSelect();
    bool Available() const { return _available; }
    Ref<RectTransform> Rect() const { return rect; }
    bool OutOfStock() const { return _outOfStock; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void UpdateAvailability();
    void Paint();
    bool TutorialSelect();

    Ref<RectTransform> rect;
    Ref<CustomButton> button;
    Ref<InfoPopup> infoPopup;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Text> titleText;
    Ref<SceneObject> prestigeHolder;
    Ref<Image> prestigeBackgroundImage;
    Ref<Text> prestigeTitleText;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    Ref<SceneObject> supplyHolder;
    Ref<Image> supplyBackgroundImage;
    Ref<Text> supplyTitleText;

    Ref<HomeEditorScreen> _homeEditorScreen;
    Asset<HomeItemData> _data;
    HomeEditorCategory _category = HomeEditorCategory::None;
    HomeCardCost _cost;
    bool _available = false;
    bool _outOfStock = false;
};

/// The blueprints of one category that the player chose last, to place on an empty tile of that category.
class HomeEditorAddTab : public HomeEditorTab {
public:
    void Setup(bool fromShop) override;
    void Open(TabOpening how, Action<> callback) override;
    void Close(bool animate, bool nextTab, Action<> callback) override;
    /// A scroll of the row by hand closes the floating ticket price.
    void CheckScrollChange(Vector2 position);
    /// The tutorial's forms: the next setup lays out only the one item that the tutorial's step places.
    void TutorialFlagSetup() { _tutorialKey = FLAG_KEY; }
    void TutorialTreeSetup() { _tutorialKey = TREE_KEY; }
    void TutorialLumberWorkerSetup() { _tutorialKey = LUMBER_WORKER_KEY; }
    Ref<RectTransform> FirstCardRect() const;

    void Describe(Fields& fields) override;

    static constexpr const char* FLAG_KEY = "HomeDecorationDataBaseFlag";
    static constexpr const char* TREE_KEY = "HomeResourceDataWoodOakTree";
    static constexpr const char* LUMBER_WORKER_KEY = "HomeSlaveDataLumberjack";
    static constexpr float SECOND_TREE_DELAY = 0.1f;

private:
    const std::vector<std::string>& Keys() const;
    Routine ReportTutorialLoad(std::string key);
    std::string Folder() const;

    HomeEditorCategory category = HomeEditorCategory::Decoration;
    std::string titleKey;  ///< "Choose a ..." for the tab's kind.
    Ref<ScrollView> scrollRect;
    std::vector<Ref<HomeEditorAddTabCard>> cards;
    Ref<SceneObject> emptyLabel;
    std::string _tutorialKey;
    float _scrollPreviousChangeX = 0;  ///< The row's normalised position when last noted.
};

/// What stands on a decorated tile.
class HomeEditorDecorationUpgradeTab : public HomeEditorTab {
public:
    void Setup(bool fromShop) override;
    void Describe(Fields& fields) override;

private:
    Ref<Image> iconImage;
    Ref<RectTransform> iconRect;
    Ref<Text> descriptionText;
};
