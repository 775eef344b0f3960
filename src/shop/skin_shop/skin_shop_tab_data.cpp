/*
 * Turns the authored categories of a tab into the lists that the skin screen shows. Initialize
 * copies each category, filters the copy by tab type, remote settings, event state and ownership,
 * and stores what is left in categoriesCache. Lists and the screen's block count work on that
 * cache, so they reflect the state at the last Initialize. Items are stored as prefixed addresses,
 * while the save and the catalogue are asked by bare key, with KeyOf converting between them.
 */
#include "shop/skin_shop/skin_shop_tab_data.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"

namespace UI::Screens::CharacterScreen {

REGISTER_ASSET(SkinShopTabData);

namespace {

/// While a season event runs or has just ended its skins are shown to all; otherwise only to their owners.
bool SeasonEventShowsItsSkins() {
    const auto& manager = SeasonEventManager::I;
    if (!manager || !manager->CurrentEventData()) return false;
    const SeasonEventStatusType status = manager->EventStatus();
    return status == SeasonEventStatusType::Active || status == SeasonEventStatusType::Postevent;
}

/// Removes, last first, the addresses that the test rejects.
void Filter(std::vector<std::string>& addresses, const std::function<bool(const std::string& key)>& keep) {
    // Going backwards, an erase shifts only entries already tested. The index is compared before
    // it is decremented, so a size of 3 visits 2, 1, 0 and an empty list never enters the loop.
    for (auto address = addresses.size(); address-- > 0;) {
        if (!keep(SkinShopCategoryData::KeyOf(addresses[address]))) addresses.erase(addresses.begin() + address);
    }
}

}  // namespace

void SkinShopCategoryData::Describe(Fields& fields) {
    fields.Optional("categoryTitleLocalizationKey", categoryTitleLocalizationKey);
    fields("itemAddresses", itemAddresses);
}

// Appends to the list instead of replacing it, so it is meant for a fresh category; Initialize
// makes a new one on each pass.
void SkinShopCategoryData::SetWithAddresses(const std::string& titleKey, const std::vector<std::string>& addresses) {
    categoryTitleLocalizationKey = titleKey;
    itemAddresses.insert(itemAddresses.end(), addresses.begin(), addresses.end());
}

void SkinShopCategoryData::SetFavorites(const std::string& titleKey, const std::vector<std::string>& skinKeys) {
    categoryTitleLocalizationKey = titleKey;
    for (const std::string& key : skinKeys) itemAddresses.push_back(ItemPrefix + key);
}

std::string SkinShopCategoryData::Title() const {
    return categoryTitleLocalizationKey.empty() ? std::string() : Localize(categoryTitleLocalizationKey);
}

// An address without the prefix comes back unchanged, so a bare key is accepted too. "Stickman"
// with the prefix added by SetFavorites returns as "Stickman".
std::string SkinShopCategoryData::KeyOf(const std::string& itemAddress) {
    const std::string_view prefix = ItemPrefix;
    return itemAddress.starts_with(prefix) ? itemAddress.substr(prefix.size()) : itemAddress;
}

void SkinShopTabData::Describe(Fields& fields) {
    fields("shopTabType", shopTabType);
    fields("title", title);
    fields("sprite", sprite);
    fields("itemAddressDirectory", itemAddressDirectory);
    fields("categories", categories);
}

// Compares whole addresses, prefix included, so a bare key finds nothing. A skin removed by the
// filters is not listed either.
bool SkinShopTabData::Lists(const std::string& itemAddress) const {
    return std::ranges::any_of(categoriesCache, [&](const SkinShopCategoryData& category) {
        return std::ranges::find(category.itemAddresses, itemAddress) != category.itemAddresses.end();
    });
}

// Can be run again at any time: the cache is rebuilt from `categories`, which is only read.
void SkinShopTabData::Initialize() {
    categoriesCache.clear();
    const SkinSave& skins = *SaveManager::I->Skins();
    const bool tilePassFilter =
        (shopTabType == SkinShopTabType::Favorites || shopTabType == SkinShopTabType::Planets) &&
        Remotes::Config().tilePassActive != 1;
    // The favourites tab is subject to both filters, so a skin there has to pass each one that is
    // on.
    const bool eventFilter = (shopTabType == SkinShopTabType::Favorites || shopTabType == SkinShopTabType::Events ||
                              shopTabType == SkinShopTabType::Special) &&
                             !SeasonEventShowsItsSkins();
    for (const SkinShopCategoryData& authored : categories) {
        SkinShopCategoryData category;
        category.SetWithAddresses(authored.categoryTitleLocalizationKey, authored.itemAddresses);
        if (tilePassFilter) {
            // A skin missing from the catalogue cannot be shown either; the lookup says which.
            Filter(category.itemAddresses, [&](const std::string& key) {
                const Asset<CharacterData> skin = AssetManager::Assets().GetCharacter(key);
                // With the pass off, a locked tile pass skin is dropped, while an owned one stays,
                // as does a locked skin with another purchase type.
                return skin && (skins.CharacterUnlocked(key) || skin->purchaseType != CharacterPurchaseType::TilePass);
            });
        }
        if (eventFilter)
            Filter(category.itemAddresses, [&](const std::string& key) { return skins.CharacterUnlocked(key); });
        // Dropping empty categories shifts the later ones: if the second of three is emptied, the
        // third sits at cache index 1. Cache positions therefore do not match those in
        // `categories`.
        if (!category.itemAddresses.empty()) categoriesCache.push_back(std::move(category));
    }
}

}  // namespace UI::Screens::CharacterScreen
