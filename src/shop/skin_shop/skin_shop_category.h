#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/ui_component.h"
#include "shop/skin_shop/skin_shop_tab_data.h"
#include "ui/grids/card_grid.h"

class CharacterData;
class Text;

namespace UI::Screens::CharacterScreen {

class SkinShopCard;
class SkinShopScreen;

/// One titled block of the skin shop's panel: a grid of cards for one category of the selected tab. Its cards are
/// made on demand and never destroyed.
class SkinShopCategory : public UiComponent {
public:
    void Initialize(Ref<SkinShopScreen> screen);
    /// Binds the block to the tab's category `index`, lays out and clears its cards, and sizes the block.
    void Setup(Asset<SkinShopTabData> tab, int index);
    /// Places the shown cards across the block's present width, which a turn of the screen changes.
    void PlaceCards();
    /// Requests the configurations, one grid row a frame. Each run fills only its own slots.
    Routine LoadCards();
    /// Sets the cards up in order as their configurations arrive.
    Routine SetupCards(bool selectFirstCard);
    void ClearCards();
    void RefreshCurrentSkinCheckmarks();

    const SkinShopCategoryData& Category() const { return _category; }
    int CardCount() const { return _cardCountTotal; }
    Ref<SkinShopCard> Card(int index) const { return _cards.at(index); }

    void Describe(Fields& fields) override;

private:
    Ref<Text> titleText;
    Template<SkinShopCard> cardTemplate;
    std::vector<Ref<SkinShopCard>> preloadedCards;

    Ref<SkinShopScreen> _screen;
    Asset<SkinShopTabData> _tab;
    SkinShopCategoryData _category;
    int _index = 0;
    int _cardCountTotal = 0;
    std::vector<Ref<SkinShopCard>> _cards;
    CardGrid::CardSlots<CharacterData> _loadedItems;
};

}  // namespace UI::Screens::CharacterScreen
