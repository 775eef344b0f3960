/*
 * Keeps a growing list of reusable cards and fills as many as the current category needs, padded
 * with filler slots. Initialize has to run first, because Setup hands the stored screen to new
 * cards and reads its grid metrics. Setup then fixes the category and the card count on which
 * everything else depends. LoadCards and SetupCards are two routines that meet in _loadedItems:
 * the first requests one configuration per slot, the second waits for the slots in order and
 * passes each result to its card.
 */
#include "shop/skin_shop/skin_shop_category.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shop/skin_shop/skin_shop_card.h"
#include "shop/skin_shop/skin_shop_screen.h"

namespace UI::Screens::CharacterScreen {

REGISTER_COMPONENT(SkinShopCategory);

namespace {

constexpr int FAVOURITE_SLOTS = 9;  ///< Three rows of three, however many columns the screen has.
constexpr int ROW_MULTIPLE = 3;
constexpr float CARD_INTERVAL = 0.01f;  ///< Unscaled seconds between two cards' set-ups.

// Takes blanks out of the whole path, directory included: an item listed as "Ice King" is
// requested as "IceKing". Other white space stays.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

void SkinShopCategory::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("cardTemplate", cardTemplate);
    fields.Optional("preloadedCards", preloadedCards);
    fields.Inspect("cardCountTotal", _cardCountTotal);
    fields.Inspect("index", _index);
}

// Preloaded cards come first in _cards, so Setup uses them before it instantiates more. A second
// call would list the same cards twice.
void SkinShopCategory::Initialize(Ref<SkinShopScreen> screen) {
    _screen = screen;
    for (const Ref<SkinShopCard>& card : preloadedCards) {
        card->Initialize(screen);
        _cards.push_back(card);
    }
}

void SkinShopCategory::Setup(Asset<SkinShopTabData> tab, int index) {
    _tab = std::move(tab);
    _index = index;
    int fillers = 0;
    if (_tab->IsFavoritesTab()) {
        // The favourites block is built from the save at each Setup and ignores the index, so a
        // changed favourite appears once the tab is set up again.
        _category = {};
        _category.SetFavorites("", SaveManager::I->Skins()->FavoriteCharacters());
        fillers = CardGrid::CardSlotCount(static_cast<int>(_category.itemAddresses.size()), 1, FAVOURITE_SLOTS) -
                  static_cast<int>(_category.itemAddresses.size());
    } else {
        // The index must lie within categoriesCache; at throws otherwise.
        _category = _tab->categoriesCache.at(index);
        const int count = static_cast<int>(_category.itemAddresses.size());
        fillers = CardGrid::CardSlotCount(count, ROW_MULTIPLE) - count;
    }
    titleText->SetText(_category.Title());
    _cardCountTotal = static_cast<int>(_category.itemAddresses.size()) + fillers;
    // Makes just the cards that are lacking: with 6 present and 9 needed, it adds card6, card7 and
    // card8.
    while (std::ssize(_cards) < _cardCountTotal) {
        const Ref<SkinShopCard> card = Instantiate(cardTemplate, GetTransform());
        card->GetObject()->SetName(Format("card{0}", _cards.size()));
        card->Initialize(_screen);
        _cards.push_back(card);
    }

    // Runs over all cards, not just the needed ones, so that those left from a larger category are
    // hidden.
    for (int slot = 0; slot < std::ssize(_cards); ++slot) {
        const Ref<SkinShopCard> card = _cards[slot];
        card->SetActive(slot < _cardCountTotal);
        if (slot < _cardCountTotal) card->Clear(_tab->sprite);
    }
    PlaceCards();
    // Until this tab's load run starts, nothing of an earlier run may reach these cards.
    _loadedItems.Renew(_cardCountTotal);
}

void SkinShopCategory::PlaceCards() {
    const CardGrid::CardGridLayout grid =
        CardGrid::LayoutCardGrid(_screen->GridMetrics(), GetRectTransform()->Size().x, _cardCountTotal);
    for (int slot = 0; slot < _cardCountTotal && slot < std::ssize(_cards); ++slot) {
        const Ref<RectTransform> rect = _cards[slot]->GetRectTransform();
        rect->SetAnchoredPosition(grid.centres[slot]);
        rect->SetSize(_screen->GridMetrics().cardSize);
    }
    // The block's height follows from the rows laid out, so it changes with the width and the card
    // count.
    GetRectTransform()->SetSizeAlong(1, grid.height);
}

Routine SkinShopCategory::LoadCards() {
    _loadedItems.Renew(_cardCountTotal);
    // At least 1, since the column count is a divisor below.
    const int columns = std::max(_screen->GridMetrics().columns, 1);
    // Copies, because the routine pauses between rows and a Setup in the meantime replaces
    // _category and _tab.
    const std::vector<std::string> addresses = _category.itemAddresses;
    const std::string directory = _tab->itemAddressDirectory;
    for (int slot = 0; slot < _cardCountTotal; ++slot) {
        // With 3 columns it pauses before slots 3, 6 and 9; the first row is requested at once.
        if (slot > 0 && slot % columns == 0) co_yield Wait::NextFrame();
        // Fillers get the null character, so that the wait in SetupCards ends for them too.
        if (slot >= std::ssize(addresses)) {
            _loadedItems.Fill(slot, _screen->NullCharacter());
            continue;
        }
        const std::string address = WithoutSpaces(directory + "/" + addresses[slot] + ".asset");
        _screen->LogAssetLoad(address);
        AssetManager::LoadAsset<CharacterData>(address, {this, _loadedItems.Filler(slot)}, true);
    }
}

Routine SkinShopCategory::SetupCards(bool selectFirstCard) {
    const std::string worn = SaveManager::I->Skins()->CharacterCurrent();
    for (int slot = 0; slot < _cardCountTotal; ++slot) {
        // Waits slot by slot: if slot 3 arrives before slot 2, its card still waits its turn. This
        // keeps the cards appearing in grid order.
        co_yield Wait::Until([this, slot] { return static_cast<bool>(_loadedItems.At(slot)); });
        const Asset<CharacterData> skin = _loadedItems.At(slot);
        // Either the first card of the tab's first block is selected or the worn skin's card.
        // Testing _index keeps every later block from selecting its own first card.
        const bool select = selectFirstCard ? slot == 0 && _index == 0 : skin->key == worn;
        _cards.at(slot)->Setup(skin, select);
        co_yield Wait::UnscaledSeconds(CARD_INTERVAL);
    }
}

void SkinShopCategory::ClearCards() {
    for (int slot = 0; slot < _cardCountTotal && slot < std::ssize(_cards); ++slot) _cards[slot]->Clear(nullptr);
}

void SkinShopCategory::RefreshCurrentSkinCheckmarks() {
    for (int slot = 0; slot < _cardCountTotal && slot < std::ssize(_cards); ++slot)
        _cards[slot]->RefreshCurrentSkinCheckmark(true);
}

}  // namespace UI::Screens::CharacterScreen
