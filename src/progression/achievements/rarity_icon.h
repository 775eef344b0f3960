#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "shell/config/rarity_type.h"

class Image;
class Fields;

/// The frame that one rarity shows.
struct RarityIcon {
    void SetActive(bool active) const;
    void Describe(Fields& fields);

    RarityType rarityType = RarityType::Common;
    Ref<Image> image;
};

/// Hides every frame and shows the first of the rarity.
void ShowRarity(const std::vector<RarityIcon>& icons, RarityType rarity);
