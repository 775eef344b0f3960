/*
 * Reads the shop's tabs and categories from asset data and turns their keys into titles and their
 * directories into item addresses.
 */
#include "home/shop/home_shop_tab_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "platform/texts/texts.h"

REGISTER_ASSET(HomeShopTabData);

namespace {

// An untitled tab or category skips the text lookup.
std::string LocalizedOrEmpty(const std::string& key) {
    return key.empty() ? std::string() : Localize(key);
}

}  // namespace

void HomeShopCategoryData::Describe(Fields& fields) {
    fields("categoryTitleLocalizationKey", categoryTitleLocalizationKey);
    fields.Optional("itemAddressDirectory", itemAddressDirectory);
    fields("itemAddresses", itemAddresses);
}

std::string HomeShopCategoryData::Title() const {
    return LocalizedOrEmpty(categoryTitleLocalizationKey);
}

// Empty directories are left out along with their slash: "Items", "Trees" and "Oak" give
// "Items/Trees/Oak.asset", and without directories "Oak.asset". An index outside the list throws
// std::out_of_range.
std::string HomeShopCategoryData::ItemAddress(const std::string& tabDirectory, int index) const {
    std::string address;
    if (!tabDirectory.empty()) address += tabDirectory + "/";
    if (!itemAddressDirectory.empty()) address += itemAddressDirectory + "/";
    return address + itemAddresses.at(index) + ".asset";
}

void HomeShopTabData::Describe(Fields& fields) {
    fields("tabTitleLocalizationKey", tabTitleLocalizationKey);
    fields("sprite", sprite);
    fields.Optional("itemAddressDirectory", itemAddressDirectory);
    fields("categories", categories);
}

std::string HomeShopTabData::Title() const {
    return LocalizedOrEmpty(tabTitleLocalizationKey);
}
