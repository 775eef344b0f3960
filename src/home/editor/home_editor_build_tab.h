/*
 * Declares the two cards offered for a tile without a building, and the tab that holds them. One
 * card sells the selected tile's own building against a cost, the other sells an extra tile for
 * tickets. The tab keeps a reference to both cards and hands them out through getters. Each card
 * in turn keeps the screen and the tab it was given in Initialize, so it has neither of them
 * before that call.
 */
#pragma once

#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_tab.h"

// Forward declarations are enough because these types appear here just inside Ref, Asset and
// function signatures. HomeCardCost is held by value, which is why its header is included instead.
class CustomButton;
class GroundTileData;
class HomeEditorBuildTab;
class Image;
class InfoPopup;
class RectTransform;
class Sprite;
class Text;

/// Sells the building of the selected tile, locked while the tile limit is reached.
class HomeEditorBuildTabCard : public Component {
public:
    void Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorBuildTab> tab);
    void Setup(Asset<GroundTileData> data);
    void Refresh();
    void SelectButton();
    void Select();
    void OnTicketButtonSelect();
    // Returns the stored flag without working it out again, so the answer is as fresh as the last
    // time the card set it.
    bool Available() const { return _available; }
    Ref<RectTransform> Rect() const { return rect; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void UpdateAvailability(Action<> callback);
    void PlaceIcon(bool raised);

    Ref<RectTransform> rect;
    Ref<InfoPopup> infoPopup;
    Ref<Image> backgroundImage;
    Ref<RectTransform> tileIconRect;
    Ref<Image> tileIconImage;
    Ref<SceneObject> prestigeHolder;
    Ref<Image> prestigeBackgroundImage;
    Ref<Text> prestigeTitleText;
    Ref<SceneObject> requirementHolder;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    Ref<Text> titleText;

    // Starts false, so a card that has not been set up yet does not count as available.
    bool _available = false;
    Asset<GroundTileData> _data;
    int _prestigeAmount = 0;
    HomeCardCost _cost;
    Ref<HomeEditorScreen> _homeEditorScreen;
    Ref<HomeEditorBuildTab> _homeEditorBuildTab;
    float _initialTileIconPosition = 0;
};

/// Sells one more tile for tickets, and builds the selected tile with it.
class HomeEditorAdditionalTilesCard : public Component {
public:
    void Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorBuildTab> tab);
    void Setup();
    void Show(Action<> callback);
    void Hide(bool animate);
    void UpdateAvailability();
    void SelectButton();
    void Pop();

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    Ref<RectTransform> rect;
    Ref<CustomButton> button;
    Ref<Image> backgroundImage;
    Ref<Image> prestigeBackgroundImage;
    Ref<Image> requirementBackgroundImage;
    Ref<Text> requirementsTitleText;
    Ref<Image> supplyBackgroundImage;
    Ref<Text> supplyTitleText;
    Asset<Sprite> backgroundPrimaryAvailable;
    Asset<Sprite> backgroundSecondaryAvailable;
    Asset<Sprite> backgroundTertiaryAvailable;
    Asset<Sprite> backgroundTertiaryUnavailable;

    Ref<HomeEditorScreen> _homeEditorScreen;
    Ref<HomeEditorBuildTab> _homeEditorBuildTab;
    // Held by value, so the token lives exactly as long as the card.
    RoutineToken _routines;
};

/// The tab of a tile that is not built yet.
class HomeEditorBuildTab : public HomeEditorTab {
public:
    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Setup(bool fromShop) override;
    void MoveBuildCard(bool center);
    void ShowTileBuildingUnavailable();
    /// The ticket price of the next extra tile, from the remote list by how many were bought.
    static int GetCurrentAdditionalTilePrice();
    bool AdditionalTilesAvailable() const;
    Ref<HomeEditorBuildTabCard> BuildCard() const { return buildCard; }
    Ref<HomeEditorAdditionalTilesCard> AdditionalTilesCard() const { return additionalTilesCard; }

    void Describe(Fields& fields) override;

private:
    Ref<HomeEditorBuildTabCard> buildCard;
    Ref<HomeEditorAdditionalTilesCard> additionalTilesCard;
    Ref<InfoPopup> infoPopup;
    float buildCardOffset = -165;
};
