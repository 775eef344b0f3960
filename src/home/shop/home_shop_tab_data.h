#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class Sprite;

/// One titled block of a home-shop tab: item addresses in display order.
struct HomeShopCategoryData {
    void Describe(Fields& fields);

    /// In the player's language; empty for an empty key.
    std::string Title() const;
    /// The asset address of the item at `index` under the tab's directory: "{tab}/{category}/{item}.asset".
    std::string ItemAddress(const std::string& tabDirectory, int index) const;

    std::string categoryTitleLocalizationKey;
    std::string itemAddressDirectory;
    std::vector<std::string> itemAddresses;
};

/// One tab of the home shop; the first tab of the shop is its premium tab.
class HomeShopTabData : public AssetObject {
public:
    std::string Title() const;
    const Asset<Sprite>& GetSprite() const { return sprite; }
    const std::string& ItemAddressDirectory() const { return itemAddressDirectory; }
    const std::vector<HomeShopCategoryData>& Categories() const { return categories; }

    void Describe(Fields& fields) override;

private:
    std::string tabTitleLocalizationKey;
    Asset<Sprite> sprite;
    std::string itemAddressDirectory;
    std::vector<HomeShopCategoryData> categories;
};
