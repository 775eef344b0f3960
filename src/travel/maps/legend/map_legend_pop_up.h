#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "ui/popups/pop_up.h"

class Image;
class RectTransform;
class Sprite;
class Text;
namespace Data::LevelMap {
class MapLegendData;
struct MapLegendItemInfo;
}  // namespace Data::LevelMap

namespace UI::Popups::MapLegend {

/// Which refinery array of the legend a tab lists.
ENUM(MapLegendRefineryType, Resource = 0, Upgrade = 1, Trader = 2);

class MapLegendItemTab;

/// One line of a legend tab: an icon and a title.
class MapLegendItem : public Component {
public:
    void Initialize(Ref<MapLegendItemTab> tab) { _tab = tab; }
    void Setup(const Data::LevelMap::MapLegendItemInfo& info);
    void Setup(const std::string& title, Asset<Sprite> iconSprite);

    void Describe(Fields& fields) override;

private:
    Ref<Image> icon;
    Ref<Text> titleText;
    Ref<MapLegendItemTab> _tab;
};

/// A tab of the legend, filled once when the popup is made for the level.
class MapLegendItemTab : public Component {
public:
    virtual void Initialize() { Populate(); }
    virtual void Populate() = 0;
    void ClearItems();
    Ref<MapLegendItem> CreateItem(const Data::LevelMap::MapLegendItemInfo& info);
    static Data::LevelMap::MapLegendItemInfo CreateTabItemInfo(std::string title, Asset<Sprite> icon);
    void SetOrientationWidth(float width);
    void RefreshLayout();
    const std::vector<Ref<MapLegendItem>>& Items() const { return items; }

    void Describe(Fields& fields) override;

protected:
    /// The legend of the current level's map; absent without one.
    static Asset<Data::LevelMap::MapLegendData> Legend();

    std::vector<Ref<MapLegendItem>> items;
    Template<MapLegendItem> itemTemplate;
    Ref<RectTransform> itemHolderTransform;
    Ref<RectTransform> verticalGroup;
};

/// The planet's resources, but for those that the legend hides.
class MapLegendResourceTab : public MapLegendItemTab {
public:
    void Populate() override;
};

/// The refineries of one kind that the level really has.
class MapLegendRefineryTab : public MapLegendItemTab {
public:
    void Populate() override;
    void Describe(Fields& fields) override;

private:
    MapLegendRefineryType refineryTrackType = MapLegendRefineryType::Resource;
};

/// The other symbols, but for those that the planet lacks.
class MapLegendOthersTab : public MapLegendItemTab {
public:
    void Populate() override;
};

/// Explains the symbols of the current planet's map, in tabs.
class MapLegendPopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void RefreshLayOut();

    void Describe(Fields& fields) override;

private:
    Routine RefreshLater();

    std::vector<Ref<MapLegendItemTab>> tabs;
    Ref<RectTransform> tabHolderRect;
    float portraitTabHolderPositionX = 0;
    float landscapeTabHolderPositionX = 0;
    float portraitTabHolderWidth = 1000;
    float landscapeTabHolderWidth = 2000;
    float portraitTabWidth = 1000;
    float landscapeTabWidth = 640;
};

}  // namespace UI::Popups::MapLegend
