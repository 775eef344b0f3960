/*
 * Describes a modifier's texts and icons and picks the reward icon for a resource. Both getters
 * share one search and differ only in the list and the default that they pass.
 */
#include "ui/modifiers/modifier_info_record.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"

namespace Data {

REGISTER_ASSET(ModifierInfoRecord);

void ModifierInfoRecord::ResourceIcon::Describe(Fields& fields) {
    fields("resourceType", resourceType);
    fields("icon", icon);
}

void ModifierInfoRecord::Describe(Fields& fields) {
    fields("title", title);
    fields("description", description);
    fields("prestigeDescription", prestigeDescription);
    fields("icon", icon);
    fields("spriteAsset", spriteAsset);
    fields.Optional("defaultRewardIcon", defaultRewardIcon);
    fields.Optional("defaultRewardDescriptionIcon", defaultRewardDescriptionIcon);
    fields("resourceTypeIcons", resourceTypeIcons);
    fields("descriptionResourceTypeIcons", descriptionResourceTypeIcons);
}

namespace {

// Takes the first entry for the type, so a later duplicate has no effect. The fallback serves only
// a type without an entry: an entry whose icon is empty still wins. The fallback may be empty
// itself, as both default icons are optional fields.
Asset<Sprite> IconOf(const std::vector<ModifierInfoRecord::ResourceIcon>& icons, ResourceType type,
                     const Asset<Sprite>& fallback) {
    const auto found = std::ranges::find(icons, type, &ModifierInfoRecord::ResourceIcon::resourceType);
    return found == icons.end() ? fallback : found->icon;
}

}  // namespace

Asset<Sprite> ModifierInfoRecord::GetRewardIcon(ResourceType type) const {
    return IconOf(resourceTypeIcons, type, defaultRewardIcon);
}

Asset<Sprite> ModifierInfoRecord::GetRewardDescriptionIcon(ResourceType type) const {
    return IconOf(descriptionResourceTypeIcons, type, defaultRewardDescriptionIcon);
}

}  // namespace Data
