#include "ui/modifiers/modifier_info_record.h"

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

}  // namespace Data
