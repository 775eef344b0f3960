#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui/grids/card_grid.h"

class HomeItemData;
class HomeShopCard;
class HomeShopScreen;
class HomeShopTabData;
class RectTransform;
class Text;
struct HomeShopCategoryData;

/// One titled grid of a home-shop tab; its cards are pooled and only grow.
class HomeShopCategory : public Component {
public:
    void Initialize(Ref<HomeShopScreen> homeShopScreen);
    /// Lays out the category's slots as placeholders and gives its height.
    void Setup(Asset<HomeShopTabData> tabData, int index);
    /// Places the shown slots across the category's present width, as a turn of the screen changes it.
    void PlaceCards();
    void ClearCards();
    /// Requests one row of items a frame.
    Routine LoadCards();
    /// Sets the cards up in slot order as their items arrive.
    Routine SetupCards();

    Ref<RectTransform> Rect() const { return rect; }
    int CardCountTotal() const { return cardCountTotal; }
    const std::vector<Ref<HomeShopCard>>& Cards() const { return cards; }

    void Describe(Fields& fields) override;

private:
    const HomeShopCategoryData& Data() const;

    Ref<RectTransform> rect;
    Ref<Text> titleText;
    Template<HomeShopCard> cardTemplate;
    std::vector<Ref<HomeShopCard>> preloadedCards;

    Ref<HomeShopScreen> homeShopScreen;
    Asset<HomeShopTabData> tabData;
    int index = 0;
    int cardCountTotal = 0;
    std::vector<Ref<HomeShopCard>> cards;
    CardGrid::CardSlots<HomeItemData> loadedItems;
};
