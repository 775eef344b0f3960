/*
 * Names the fields of the legend asset and of its entries, and turns an entry's title into
 * localized text. Both entry kinds describe the shared title and icon through MapLegendItemInfo
 * first, then add their own type.
 */
#include "travel/maps/data/map_legend_data.h"

#include <cctype>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery_type.h"

namespace Data::LevelMap {

REGISTER_ASSET(MapLegendData);

void MapLegendItemInfo::Describe(Fields& fields) {
    fields("title", title);
    fields("icon", icon);
}

std::string MapLegendItemInfo::LocalizedTitle() const {
    std::string key;
    // std::isspace and std::tolower accept only unsigned char values or EOF, so a byte of a
    // non-ASCII letter must not arrive as a negative char.
    for (const unsigned char letter : title) {
        // The title "Fast Travel" and the enum name FastTravel both give the key "fasttravel".
        if (!std::isspace(letter)) key += static_cast<char>(std::tolower(letter));
    }
    return Localize(key);
}

void MapLegendRefineryInfo::Describe(Fields& fields) {
    MapLegendItemInfo::Describe(fields);
    fields("refineryType", refineryType);
}

void MapLegendOtherInfo::Describe(Fields& fields) {
    MapLegendItemInfo::Describe(fields);
    fields("otherType", otherType);
}

void MapLegendData::Describe(Fields& fields) {
    fields("resourceRefineryTrackTypes", resourceRefineryTrackTypes);
    fields("upgradeRefineryTrackTypes", upgradeRefineryTrackTypes);
    fields("traderRefineryTrackTypes", traderRefineryTrackTypes);
    fields("otherTabItems", otherTabItems);
    fields("hideResourceTypes", hideResourceTypes);
}

}  // namespace Data::LevelMap
