// The banners of the home offers are asked for as "HomePlanetOfferBanners/{name}.png". Each is a picture of the
// content's "sprites/home_offer_banners/" folder, so that a banner is authored like any other sprite.

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/render/sprite.h"
#include "home/offers/home_planet_offer_data.h"

namespace {

const std::string PREFIX = HomePlanetOfferData::BANNER_FOLDER;
const std::string ENDING = ".png";
const std::string PICTURES = "sprites/home_offer_banners/";

Asset<AssetObject> LoadBanner(const std::string& address) {
    if (!address.ends_with(ENDING)) return nullptr;
    const std::string name = address.substr(PREFIX.size(), address.size() - PREFIX.size() - ENDING.size());
    return Assets::Find<Sprite>(PICTURES + name);
}

std::vector<std::string> ListBanners() {
    std::vector<std::string> addresses;
    for (const std::string& file : Content::ListFiles(PICTURES)) {
        const std::size_t dot = file.rfind('.');
        const std::size_t slash = file.rfind('/');
        if (dot == std::string::npos) continue;
        const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
        addresses.push_back(PREFIX + file.substr(start, dot - start) + ENDING);
    }
    return addresses;
}

const AssetProvider BANNERS(PREFIX, LoadBanner, ListBanners);

}  // namespace
