/*
 * Holds the data of a map legend: a shared entry of title and icon, two kinds of entry that add a
 * type, and the asset that groups them into lists. The popup's tabs read the lists through the
 * const accessors and use the added type to decide whether an entry is shown. The filtering itself
 * lies in the tabs, not here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "shell/config/resource_type.h"

// The fixed underlying type makes the enum complete here, so it can be stored by value without its
// header.
enum class RefineryType : int;
class Sprite;

namespace Data::LevelMap {

/// The other symbols that a legend can explain.
ENUM(MapLegendOtherType, Player = 0, Dungeon = 1, Challenge = 2, Portal = 3, Waypoint = 4, Trader = 5, Offer = 6,
     SkinShop = 7, Quest = 8, FastTravel = 9, Upgrade = 10, Refinery = 11);

/// One line of a legend: a title key and an icon.
struct MapLegendItemInfo {
    MapLegendItemInfo() = default;
    MapLegendItemInfo(std::string title, Asset<Sprite> icon) : title(std::move(title)), icon(std::move(icon)) {}
    // Not virtual: each derived entry hides it and calls it by name, so a call through the base
    // type covers title and icon alone.
    void Describe(Fields& fields);
    /// The text whose key is the title in lower case, without white space.
    std::string LocalizedTitle() const;

    // A source for the text key, not the text to display.
    std::string title;
    Asset<Sprite> icon;
};

struct MapLegendRefineryInfo : MapLegendItemInfo {
    MapLegendRefineryInfo() = default;
    MapLegendRefineryInfo(RefineryType refineryType, std::string title, Asset<Sprite> icon)
        : MapLegendItemInfo(std::move(title), std::move(icon)), refineryType(refineryType) {}
    void Describe(Fields& fields);

    RefineryType refineryType{};
};

struct MapLegendOtherInfo : MapLegendItemInfo {
    MapLegendOtherInfo() = default;
    MapLegendOtherInfo(MapLegendOtherType otherType, std::string title, Asset<Sprite> icon)
        : MapLegendItemInfo(std::move(title), std::move(icon)), otherType(otherType) {}
    void Describe(Fields& fields);

    // The Others tab has no condition for Player, so an entry left at this default is listed.
    MapLegendOtherType otherType = MapLegendOtherType::Player;
};

/// What the legend of one planet's map explains.
class MapLegendData : public AssetObject {
public:
    const std::vector<MapLegendRefineryInfo>& ResourceRefineryTrackTypes() const { return resourceRefineryTrackTypes; }
    const std::vector<MapLegendRefineryInfo>& UpgradeRefineryTrackTypes() const { return upgradeRefineryTrackTypes; }
    const std::vector<MapLegendRefineryInfo>& TraderRefineryTrackTypes() const { return traderRefineryTrackTypes; }
    const std::vector<MapLegendOtherInfo>& OtherTabItems() const { return otherTabItems; }
    const std::vector<ResourceType>& HideResourceTypes() const { return hideResourceTypes; }

    void Describe(Fields& fields) override;

    std::vector<MapLegendRefineryInfo> resourceRefineryTrackTypes;
    std::vector<MapLegendRefineryInfo> upgradeRefineryTrackTypes;
    std::vector<MapLegendRefineryInfo> traderRefineryTrackTypes;
    std::vector<MapLegendOtherInfo> otherTabItems;
    // Read by the resource tab alone; an empty list hides nothing.
    std::vector<ResourceType> hideResourceTypes;
};

}  // namespace Data::LevelMap
