#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"

class Sprite;

namespace UI::Screens::CharacterScreen {

/// What a tab of the skin shop lists; the favourites tab comes first.
ENUM(SkinShopTabType, Favorites = 0, Planets = 1, Premium = 2, Collectibles = 3, Quests = 4, Events = 5, Special = 6);

/// A titled group of skins in a tab. An item address is "Character" and a skin key.
struct SkinShopCategoryData {
    static constexpr char ItemPrefix[] = "Character";

    void Describe(Fields& fields);
    void SetWithAddresses(const std::string& titleKey, const std::vector<std::string>& addresses);
    void SetFavorites(const std::string& titleKey, const std::vector<std::string>& skinKeys);
    /// Localised; empty for an empty key.
    std::string Title() const;
    static std::string KeyOf(const std::string& itemAddress);

    std::string categoryTitleLocalizationKey;
    std::vector<std::string> itemAddresses;
};

/// One tab of the skin shop: its label and icon, the folder of its skins and its categories.
class SkinShopTabData : public AssetObject {
public:
    /// Rebuilds the visible categories from the authored ones: ownership, the tile-pass switch and the season event's
    /// status are read now. A category left empty is dropped.
    void Initialize();
    bool IsFavoritesTab() const { return shopTabType == SkinShopTabType::Favorites; }
    /// Whether a visible category lists the address.
    bool Lists(const std::string& itemAddress) const;

    void Describe(Fields& fields) override;

    SkinShopTabType shopTabType = SkinShopTabType::Favorites;
    std::string title;
    Asset<Sprite> sprite;  ///< Also the faint loading icon of its empty cards.
    std::string itemAddressDirectory;
    std::vector<SkinShopCategoryData> categories;
    std::vector<SkinShopCategoryData> categoriesCache;  ///< The visible categories, rebuilt at each opening.
};

}  // namespace UI::Screens::CharacterScreen
