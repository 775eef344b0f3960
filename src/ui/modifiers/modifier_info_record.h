#pragma once

#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"

class Sprite;

namespace Data {

/// The words and pictures of one kind of modifier.
class ModifierInfoRecord : public AssetObject {
public:
    struct ResourceIcon {
        void Describe(Fields& fields);

        ResourceType resourceType = ResourceType::None;
        Asset<Sprite> icon;
    };

    static std::string AddressOf(const std::string& id) { return "ModifierInfoRecords/" + id + ".asset"; }

    void Describe(Fields& fields) override;
    /// The reward picture for a resource, or the default one.
    Asset<Sprite> GetRewardIcon(ResourceType type) const;
    /// The icon beside a reward's amount for a resource, or the default one.
    Asset<Sprite> GetRewardDescriptionIcon(ResourceType type) const;

    /// Text keys. The descriptions take the value and a word.
    std::string title, description, prestigeDescription;
    Asset<Sprite> icon;
    std::string spriteAsset;
    /// A reward's picture and the small icon beside its amount, for a resource that the lists below lack.
    Asset<Sprite> defaultRewardIcon, defaultRewardDescriptionIcon;
    std::vector<ResourceIcon> resourceTypeIcons, descriptionResourceTypeIcons;
};

}  // namespace Data
