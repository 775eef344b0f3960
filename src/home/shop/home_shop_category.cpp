/*
 * Fills one titled block of a shop tab with cards. Setup picks the tab and category, sizes the
 * card pool, places the cards and renews the item slots; the screen then runs LoadCards and
 * SetupCards side by side. These two meet in the item slots: the loader fills them in whatever
 * order the assets arrive, while the set-up waits on them from first to last. The pool outlives a
 * tab change, so a shown card is cleared before it takes another item.
 */
#include "home/shop/home_shop_category.h"

#include <algorithm>

#include "audio_input/controls/controls_manager.h"
#include "characters/workers/slave.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animated_movement.h"
#include "foundation/animation/animated_rotation.h"
#include "foundation/utilities/time_parser.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_editor_tab.h"
#include "home/items/flag.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/planet/home_planet.h"
#include "home/shop/home_shop_card.h"
#include "home/shop/home_shop_screen.h"
#include "home/shop/home_shop_tab_button.h"
#include "home/shop/home_shop_tab_data.h"
#include "home/tiles/under_construction_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/scrolling/scroll_rects.h"
#include "ui/transitions/transitions.h"
#include "world/buildings/building.h"
#include "world/buildings/interactable.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeShopCategory);

namespace {

constexpr float CARD_SETUP_INTERVAL = 0.01f;  ///< Unscaled seconds.

}  // namespace

void HomeShopCategory::Describe(Fields& fields) {
    fields("rect", rect);
    fields("titleText", titleText);
    fields("cardTemplate", cardTemplate);
    fields("preloadedCards", preloadedCards);
}

void HomeShopCategory::Initialize(Ref<HomeShopScreen> screen) {
    homeShopScreen = screen;
    // Preloaded cards go into the pool first, so Setup uses them before it instantiates more.
    for (const Ref<HomeShopCard>& card : preloadedCards) {
        card->Initialize(screen);
        cards.push_back(card);
    }
}

// Needs an earlier Setup, which gives both the tab and the index.
const HomeShopCategoryData& HomeShopCategory::Data() const {
    return tabData->Categories().at(index);
}

void HomeShopCategory::Setup(Asset<HomeShopTabData> tab, int categoryIndex) {
    tabData = tab;
    index = categoryIndex;
    titleText->SetText(Data().Title());
    // Four slots a row's worth whatever the columns: the grid pads to a multiple of 4.
    cardCountTotal = CardGrid::CardSlotCount(static_cast<int>(Data().itemAddresses.size()), 4);
    // Six items, say, take eight slots: with five cards in the pool, three more are made here, and
    // a later set-up of that size makes none.
    while (std::ssize(cards) < cardCountTotal) {
        const Ref<HomeShopCard> card = Instantiate(Ref<HomeShopCard>(cardTemplate), rect);
        card->GetObject()->SetName(fmt::format("card{0}", cards.size()));
        card->Initialize(homeShopScreen);
        cards.push_back(card);
    }
    // Surplus cards are switched off but kept for a larger category; the shown ones drop whatever
    // item they held.
    for (int i = 0; i < std::ssize(cards); ++i) {
        const bool shown = i < cardCountTotal;
        cards[i]->GetObject()->SetActive(shown);
        if (shown) cards[i]->Clear(tabData->GetSprite());
    }
    // Has to follow the final count and the growth of the pool; it also sets the height by which
    // the screen stacks the categories.
    PlaceCards();
    // Items of an earlier set-up still on their way go to the earlier run.
    loadedItems.Renew(cardCountTotal);
}

void HomeShopCategory::PlaceCards() {
    const CardGrid::CardGridLayout layout =
        CardGrid::LayoutCardGrid(homeShopScreen->Grid(), rect->Size().x, cardCountTotal);
    for (int i = 0; i < cardCountTotal && i < std::ssize(cards); ++i) {
        cards[i]->Rect()->SetAnchoredPosition(layout.centres[i]);
        cards[i]->Rect()->SetSize(homeShopScreen->Grid().cardSize);
    }
    // Only the height changes: the layout was worked out from the present width.
    rect->SetSize({rect->Size().x, layout.height});
}

void HomeShopCategory::ClearCards() {
    for (int i = 0; i < cardCountTotal && i < std::ssize(cards); ++i) cards[i]->Clear(nullptr);
}

Routine HomeShopCategory::LoadCards() {
    const int columns = std::max(homeShopScreen->Columns(), 1);
    const HomeShopCategoryData& data = Data();
    const int addresses = static_cast<int>(data.itemAddresses.size());
    const Asset<HomeItemData> placeholder = homeShopScreen->NullHomeItemData();
    for (int i = 0; i < cardCountTotal; ++i) {
        // Waits before the first slot of each later row: with 3 columns that is at slots 3, 6 and
        // so on.
        if (i > 0 && i % columns == 0) co_yield Wait::NextFrame();
        if (i >= addresses) {
            // Padding slots need an item too, or SetupCards would wait on them without end.
            loadedItems.Fill(i, placeholder);
            continue;
        }
        const std::string address = data.ItemAddress(tabData->ItemAddressDirectory(), i);
        homeShopScreen->LogAssetLoad(address);
        // Taken at the time of the request, so a late callback still belongs to this run after
        // Setup has renewed the slots.
        auto fill = loadedItems.Filler(i);
        AssetManager::LoadAsset<HomeItemData>(
            address, Action<Asset<HomeItemData>>::Unowned([fill, placeholder, address](Asset<HomeItemData> item) {
                // A slot that loads nothing shows the placeholder, so that the
                // cards after it are still set up.
                if (!item) Log::Warning("The home shop's {} loads nothing", address);
                fill(item ? item : placeholder);
            }),
            true);
    }
}

Routine HomeShopCategory::SetupCards() {
    // An item that arrives early stays in its slot until the cards before it are set up.
    for (int i = 0; i < cardCountTotal; ++i) {
        while (!loadedItems.At(i)) co_yield Wait::NextFrame();
        // Only the first card of the tab's first category is asked to start selected.
        cards[i]->Setup(loadedItems.At(i), i == 0 && index == 0);
        co_yield Wait::UnscaledSeconds(CARD_SETUP_INTERVAL);
    }
}
