/*
 * Switches the images of a list of rarity icons so that at most one entry is turned on.
 */
#include "progression/achievements/rarity_icon.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"

void RarityIcon::SetActive(bool active) const {
    image->GetObject()->SetActive(active);
}

void RarityIcon::Describe(Fields& fields) {
    fields("rarityType", rarityType);
    fields("image", image);
}

void ShowRarity(const std::vector<RarityIcon>& icons, RarityType rarity) {
    for (const RarityIcon& icon : icons) icon.SetActive(false);
    // Searching after hiding matters: without a match, all frames stay hidden.
    const auto found = std::ranges::find(icons, rarity, &RarityIcon::rarityType);
    if (found != icons.end()) found->SetActive(true);
}
