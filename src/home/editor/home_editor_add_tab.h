#pragma once

#include <string>
#include <vector>

#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_tab.h"
#include "shell/pools/effect_manager.h"
#include "ui/grids/card_grid.h"

class CustomButton;
class GroundTileData;
class HomeEditorAddTab;
class HomeGroundTile;
class HomeItemData;
class HomeSave;
class Image;
class InfoPopup;
class RectTransform;
class ScrollView;
class Sprite;
class Text;

/// What one kind of content changes in the cards of its add tab.
struct HomeAddCardKind {
    int tutorialPrestige = 0;                                ///< Shown while the home tutorial runs.
    const char* prestigeFormat = "";                         ///< The prestige badge, with the amount as {0}.
    const char* place = "";                                  ///< The place named in the spending report.
    HomeEditorTabType upgradeTab = HomeEditorTabType::None;  ///< What the editor shows once the item stands.
    bool (HomeGroundTile::*holds)() const = nullptr;         ///< Whether a tile holds content of the kind.
    const Asset<GroundTileData>& (HomeEditorScreen::*ground)() const = nullptr;
    void (*add)(HomeGroundTile& tile, const Asset<HomeItemData>& item) = nullptr;
    bool tutorialBranch = true;  ///< Refineries come after the tutorial: their price and press are the same always.
    bool reportsResourceMovement = true;
};

/// What one kind of content changes in its add tab.
struct HomeAddTabKind {
    const char* folder = "";  ///< Where the kind's items are: folder + key + ".asset".
    const char* titleKey = "";
    const std::vector<std::string>& (HomeSave::*savedList)() const = nullptr;  ///< Recently used keys, newest last.
    bool (*accepts)(const Asset<HomeItemData>& item) = nullptr;  ///< Whether an arrived asset is of the kind.
    const char* tutorialAddress = "";                            ///< The one item that the tutorial places, if any.
};

/// One blueprint on an add tab: its title, icon, the prestige it gives, its supply and its price. A press pays and
/// places the item on the selected tile, or tells why it cannot: used up, resources missing, tickets needed. The four
/// kinds of content each have their card class, whose table says what differs.
class HomeEditorAddTabCard : public Component {
public:
    static constexpr float HINT_SCROLL_PITCH =
        300;  ///< Row units from one card to the next, as the layout spaces them.
    static constexpr float HINT_SCROLL_OFFSET = 450;  ///< Where the row stands for the card at sibling index 0.

    /// What the shop offers of an item and what rewards have added to it.
    static int TotalSupply(const HomeItemData& data);

    void Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorAddTab> tab);
    /// Empty and dead until the next item arrives.
    void Clear();
    /// `animate` grows it in along the editor's card curve; `appear` adds the effects of an item just chosen.
    void Setup(Asset<HomeItemData> item, bool animate, bool appear);
    void Refresh();
    /// Works out whether it is in stock and paid for from what is held now, then calls `callback`; the price text
    /// follows when its icons have loaded.
    void UpdateAvailability(Action<> callback);
    void PlayAppearAnimation();
    void SelectButton();
    /// Places the item on the selected tile; the price is paid already.
    void Select();
    void OnTicketButtonSelect();

    Ref<RectTransform> Rect() const { return rect; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

    virtual const HomeAddCardKind& Kind() const = 0;
    /// The press while the home tutorial runs; false when the tutorial took the item over and it does not move up
    /// the recently used list.
    virtual bool SelectInTutorial(HomeGroundTile& tile) = 0;
    virtual void AfterSetup() {}

    Ref<InfoPopup> InfoPopUp() const { return infoPopup; }

    /// Rebuilds the selected tile with the kind's ground.
    void Rebuild() const;
    /// Adds the item to the tile and opens what the editor shows next: its upgrades, or its construction.
    void AddAndOpenNext(HomeGroundTile& tile) const;

    Ref<HomeEditorScreen> homeEditorScreen;
    Asset<HomeItemData> data;

private:
    bool InTutorial() const;
    /// Whether the tile already holds content of the card's kind, which a press leaves alone.
    bool HoldsKind(const HomeGroundTile& tile) const;
    void PaintAvailability();
    void ShowPrice();

    Ref<RectTransform> rect;
    Ref<CustomButton> button;
    Ref<InfoPopup> infoPopup;
    Ref<Text> titleText;
    Ref<Image> backgroundImage;
    Ref<RectTransform> itemIconRect;
    Ref<Image> itemIconImage;
    Ref<SceneObject> prestigeHolder;
    Ref<Image> prestigeBackgroundImage;
    Ref<Text> prestigeTitleText;
    Ref<SceneObject> supplyHolder;
    Ref<Image> supplyBackgroundImage;
    Ref<Text> supplyTitleText;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    std::vector<Effect> appearEffects;

    bool available = false;
    bool outOfStock = false;
    int prestigeAmount = 0;
    HomeCardCost _cost;  ///< The current tier's resources and tickets.
    Ref<HomeEditorAddTab> _tab;
    float scrollContentPositionX = 0;
    Vector2 initialItemIconAnchoredPosition;
    Color initialBackgroundColor{1, 1, 1, 1};
    Color initialItemIconColor{1, 1, 1, 1};
    Asset<Sprite> initialBackgroundSprite;
    Asset<Sprite> initialItemIconSprite;
    RoutineToken appearRoutines;
};

/// The recently chosen blueprints of one kind of content, newest first, behind a card that leads to the blueprint
/// shop; a card places its item on the selected tile. The row lays itself out and loads its items a few a frame,
/// setting the cards up in row order as they arrive. The four kinds each have their tab class, whose table says what
/// differs; during the home tutorial three of them show the one item that the tutorial places.
class HomeEditorAddTab : public HomeEditorTab {
public:
    static constexpr float SCROLL_DURATION = 0.16f;  ///< Unscaled seconds of a scripted scroll.
    static constexpr int LOADS_PER_FRAME = 3;
    static constexpr float CARD_SETUP_INTERVAL = 0.01f;  ///< Unscaled seconds.

    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Open(TabOpening how, Action<> callback) override;
    void Close(bool animate, bool nextTab, Action<> callback) override;
    void Setup(bool fromShop) override;

    /// Requests the items of the cards in use, newest first.
    Routine CardLoadSequence();
    /// Sets the cards up strictly in row order as their items arrive; `cached` when the tab was opened before since
    /// the editor opened, which shows them without their appear animation.
    Routine CardSetupSequence(bool cached);
    /// A scroll of the row by hand takes the floating ticket price away.
    void CheckScrollChange(Vector2 position);
    /// Scrolls the row's content to `xPosition`, kept within its range, then calls `callback`.
    void ScrollTo(float xPosition, Action<> callback);

    const std::vector<Ref<HomeEditorAddTabCard>>& Cards() const { return cards; }
    /// The row of cards, across the screen.
    Ref<ScrollView> CardRow() const { return scrollRect; }

    void Describe(Fields& fields) override;

protected:
    /// The tutorial's layout: the one card in the middle under `titleKey`, without the shop card.
    void TutorialSetup(const char* titleKey);

    virtual const HomeAddTabKind& Kind() const = 0;
    /// Whether `Setup` lays out the saved list.
    virtual bool Listing() const = 0;
    /// Whether the listing shows the shop card and puts the first card back at the row's start. False leaves both as
    /// they are.
    virtual bool PlacesShopCard() const = 0;
    /// The layout of a `Setup` that does not list: false keeps the last one.
    virtual bool EmptiesRowWhenNotListing() const { return false; }
    /// Whether the load run requests the tutorial's item in place of the list.
    virtual bool TutorialLoad() const { return false; }
    /// Moves the tutorial on once its item has been requested.
    virtual Routine AdvanceTutorial();

    bool tutorial = false;  ///< Fixed at every opening by the tabs that read it.

private:
    const std::vector<std::string>& SavedList() const;
    void LayOutRow();
    void FitScrollView();
    void ShowShopCard(bool shown);
    void StopRoutines();
    void ListenToScroll(bool listen);

    Ref<ScrollView> scrollRect;
    Ref<RectTransform> shopCardRect;
    std::vector<Ref<HomeEditorAddTabCard>> cards;
    float tabSpacing = 50;   ///< Before the shop card and after the last card.
    float cardSpacing = 50;  ///< Between two cards; twice between the shop card and the first.

    int cardCount = 0;
    int itemCount = 0;
    CardGrid::CardSlots<HomeItemData> loadedItems;
    float cardSize = 0;
    float cardSizeHalf = 0;
    Ref<RectTransform> scrollRectContent;
    float scrollPreviousChangeX = 0;
    RoutineToken cardLoadRoutine;
    RoutineToken cardSetupRoutine;
    RoutineToken _scroll;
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
