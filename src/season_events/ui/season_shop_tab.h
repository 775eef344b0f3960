#pragma once

#include <string>
#include <vector>

#include "season_events/ui/season_event_screen.h"

class CustomButton;
class InfoPopup;
class SeasonShopCategory;
struct EventShopItem;

/// One item of the event shop: its picture, price and stock, and buying it.
class SeasonShopCard : public Component {
public:
    void Setup(const EventShopItem& item, Ref<SeasonShopCategory> category);
    void SetAvailable();
    /// The card's button.
    void SelectButton();
    /// The card's buy button.
    void PressedPurchase();
    void Deselect();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Initialize(const EventShopItem& item);
    void SetupPicture(const EventShopItem& item);
    void SetupDescription(const EventShopItem& item);
    bool BuffBlocked(const EventShopItem& item) const;
    const EventShopItem* Item() const;

    std::vector<Asset<Sprite>> rarityCards;
    Ref<SceneObject> highlight;
    Ref<Image> icon, skinIcon;
    Ref<Text> descriptionLabel, buttonPriceLabel, amountLabel, timeLabel;
    Ref<SceneObject> lockIcon, claimed, button, amountObject, timeObject;
    Color inactiveColor;
    Asset<Sprite> inactiveBackground;
    Ref<Image> background;
    Ref<InfoPopup> infoPop;
    Ref<Transform> buyButtonBackground;
    Ref<CustomButton> buyButton;
    Asset<Sprite> ticketSprite;

    bool _isSelected = false;
    bool _initialized = false;
    bool _isAvailable = true;
    bool _isBought = false;
    bool _listening = false;
    std::string _cardKey;
    int _itemAmount = 0;
    Ref<SeasonShopCategory> _category;
    Ref<SeasonEventManager> _eventManager;
};

/// One category of the shop: a ribbon and its cards, three to a row.
class SeasonShopCategory : public Component {
public:
    static constexpr float RowHeight = 560;
    static constexpr float RibbonHeight = 65;
    static constexpr int CollumnsCount = 3;

    void Setup(const std::vector<EventShopItem>& shopItems, const std::string& category);

    void Describe(Fields& fields) override;

private:
    Template<SeasonShopCard> card;
    Ref<Text> ribbonLabel;
    Ref<RectTransform> content;     ///< Holds the cards, under the ribbon.
    Ref<RectTransform> mainParent;  ///< The whole panel.

    std::vector<Ref<SeasonShopCard>> _cards;
    bool _isInitialized = false;
};

/// The event shop: a panel per category, in order of first appearance.
class SeasonShopTab : public SeasonTabContent {
public:
    void Setup() override;
    void Initialize() override;

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> panelContent;
    Ref<RectTransform> viewPortRect;
    bool _initialized = false;
    std::vector<std::string> _categories;
};
