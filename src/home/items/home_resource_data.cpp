/*
 * Prices and previews resource nodes that grow through tiers. The item itself answers the shop
 * from its first tier, while GetRequirements tells a standing tile what its next step is. Build
 * prices in every tier go by the built count of the owning item, whose name is passed in because a
 * tier does not know its item.
 */
#include "home/items/home_resource_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_data.h"
#include "world/resources/resource.h"

REGISTER_ASSET(HomeResourceData, HomeItemData);

void HomeResourceTier::Describe(Fields& fields) {
    fields("resourceTemplateAddress", resourceTemplateAddress);
    fields("resourceData", resourceData);
    fields("prestigeAmount", prestigeAmount);
    fields("sprite", sprite);
    fields("requirementTiers", requirementTiers);
    fields("upgradeRequirements", upgradeRequirements);
}

const RequirementTier* HomeResourceTier::GetCurrentRequirementTier(const std::string& dataName, int offset) const {
    return _cache.Get(requirementTiers, SaveManager::I->Home()->GetBuiltItem(dataName) + offset);
}

void HomeResourceTier::GetResourceTemplate(Action<Template<Resource>> callback) const {
    AssetManager::LoadTemplate<Resource>("LevelResources/" + resourceTemplateAddress, callback, true);
}

void HomeResourceTier::SetRequirementTier(std::vector<RequirementTier> value) {
    requirementTiers = std::move(value);
    // Lookups go through the cache, which could otherwise still answer from the replaced table.
    // For that reason new prices belong in this method and not in a direct assignment to the
    // public field.
    _cache.Clear();
}

void HomeResourceTier::OverrideValues(int prestige, std::vector<RequirementTier> value,
                                      std::vector<Requirement> upgrades) {
    prestigeAmount = prestige;
    SetRequirementTier(std::move(value));
    upgradeRequirements = std::move(upgrades);
}

void HomeResourceData::Describe(Fields& fields) {
    info.Describe(fields, false);
    fields("tiers", tiers);
}

Asset<Sprite> HomeResourceData::GetSprite() const {
    // A new node starts at the first tier, so that tier supplies the sprite, as it does the
    // prestige, price and preview below.
    return tiers.empty() ? Asset<Sprite>{} : tiers.front().sprite;
}

int HomeResourceData::PrestigeAmount() const {
    return tiers.empty() ? 0 : tiers.front().prestigeAmount;
}

const RequirementTier* HomeResourceData::GetCurrentRequirementTier(int offset) const {
    return tiers.empty() ? nullptr : tiers.front().GetCurrentRequirementTier(Name(), offset);
}

void HomeResourceData::GetPreviewTemplate(Action<Template<SceneObject>> callback) const {
    // An item without tiers leaves the callback uncalled.
    if (tiers.empty()) return;
    tiers.front().GetResourceTemplate(Action<Template<Resource>>::Unowned([callback](Template<Resource> node) {
        callback(node ? Template<SceneObject>(node->GetObject()) : Template<SceneObject>{});
    }));
}

ResourceStep HomeResourceData::GetRequirements(int tier, int upgrade) const {
    ResourceStep step;
    // A tier out of range gives no price and neither flag, which keeps it distinct from a maxed
    // out node.
    if (tier < 0 || tier >= static_cast<int>(tiers.size())) return step;
    const HomeResourceTier& current = tiers[tier];
    // Take two tiers with 3 upgrades each. In tier 0, upgrades 0 to 2 return their own price and
    // upgrade 3 falls through to the tier upgrade, priced by tier 1. In tier 1, upgrade 3 is maxed
    // out.
    if (upgrade >= 0 && upgrade < static_cast<int>(current.upgradeRequirements.size())) {
        const Requirement& next = current.upgradeRequirements[upgrade];
        step.price = RequirementTier(next.tickets, next.resources);
        return step;
    }
    // This has to come before the lookup of tier + 1 below, which would run past the end for the
    // last tier.
    if (tier == static_cast<int>(tiers.size()) - 1) {
        step.maxedOut = true;
        return step;
    }
    step.tierUpgrade = true;
    // The flag stays set even if the next tier has no price, so callers need to check the price
    // separately.
    if (const RequirementTier* price = tiers[tier + 1].GetCurrentRequirementTier(Name(), 0)) step.price = *price;
    return step;
}
