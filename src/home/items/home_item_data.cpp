/*
 * Answers questions about a home item from the shop info its kind hands out through Info(), and
 * falls back to empty or null results where there is none. The field list is shared, so the kinds
 * that call HomeShopInfo::Describe use the same field names. Prices depend on the home save's
 * built count, which is read anew at each call.
 */
#include "home/items/home_item_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_record.h"

REGISTER_BASE_ASSET(HomeItemData);

void ExtraContent::Describe(Fields& fields) {
    fields("templateAddress", templateAddress);
    fields("biomeDataReference", biomeDataReference);
    fields("orientation", orientation);
}

void ExtraContent::GetTileContentTemplate(Action<Template<SceneObject>> callback) const {
    // The address is relative to this folder: "rock" loads "GroundTileContent/rock".
    AssetManager::LoadTemplate<SceneObject>("GroundTileContent/" + templateAddress, callback, true);
}

void HomeShopInfo::Describe(Fields& fields, bool own) {
    fields("buildDuration", buildDuration);
    fields("rotationAngle", rotationAngle);
    fields("title", title);
    if (own) fields("sprite", sprite);
    fields.Optional("toolSprite", toolSprite);
    fields("shopIconShadow", shopIconShadow);
    fields("iconOrientation", iconOrientation);
    fields("previewOrientation", previewOrientation);
    if (own) {
        fields("prestigeAmount", prestigeAmount);
        fields("requirementTiers", requirementTiers);
    }
    fields("shopSupply", shopSupply);
    fields.Optional("shopRequiredLevel", shopRequiredLevel);
    fields("shopRequiredPrestigeLevel", shopRequiredPrestigeLevel);
    fields("isPrestigeReward", isPrestigeReward);
    fields("isIap", isIap);
    fields("isPurchasablePassReward", isPurchasablePassReward);
    fields("offerType", offerType);
    fields("shopRequiredTickets", shopRequiredTickets);
    fields("shopRequirements", shopRequirements);
    fields("groundTileContent", groundTileContent);
}

std::string HomeItemData::Title() const {
    // An empty key is answered here, so that Localize is not asked for a text without a name.
    if (!Info() || Info()->title.empty()) return {};
    return Localize(Info()->title);
}

Asset<LevelRecord> HomeItemData::ShopRequiredLevel() const {
    return Info() ? Info()->shopRequiredLevel : Asset<LevelRecord>{};
}

std::span<const ResourceInfo> HomeItemData::ShopRequirements() const {
    // The span views the item's own vector without copying it, so it must not be kept beyond the
    // item or past a change to the list.
    if (!Info()) return {};
    return Info()->shopRequirements;
}

std::span<const ExtraContent> HomeItemData::GroundTileContent() const {
    if (!Info()) return {};
    return Info()->groundTileContent;
}

const RequirementTier* HomeItemData::GetCurrentRequirementTier(int offset) const {
    if (!Info()) return nullptr;
    // With 3 built, offset 0 looks up the price for 3 and offset -1 the price for 2, the one paid
    // last. With none built, offset -1 looks up -1.
    const int built = SaveManager::I->Home()->GetBuiltItem(Name()) + offset;
    return Info()->cachedRequirementTier.Get(Info()->requirementTiers, built);
}
