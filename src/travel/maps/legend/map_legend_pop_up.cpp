/*
 * Fills the legend popup's tabs from the current level and its map's legend data, and sizes them
 * for the screen orientation. Initializing the popup initializes each tab, which clears its items,
 * picks the entries that apply and creates one item for each from a template. Refinery and other
 * entries are created in one pass, while resource items are added as their icons arrive. Opening
 * the popup starts a short wait, after which tab widths and the holder are laid out. The tabs
 * share the lookup of the legend and the rule that an empty tab is hidden.
 */
#include "travel/maps/legend/map_legend_pop_up.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/data/map_legend_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/simple_map/simple_map.h"
#include "ui/orientation/screen_extension.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

namespace UI::Popups::MapLegend {

REGISTER_COMPONENT(MapLegendItem);
REGISTER_COMPONENT(MapLegendResourceTab);
REGISTER_COMPONENT(MapLegendRefineryTab);
REGISTER_COMPONENT(MapLegendOthersTab);
REGISTER_COMPONENT(MapLegendPopUp);

using Data::LevelMap::MapLegendItemInfo;
using Data::LevelMap::MapLegendOtherType;

void MapLegendItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("titleText", titleText);
}

// Resolves the title to localized text before passing it on; the overload below shows its string
// as given.
void MapLegendItem::Setup(const MapLegendItemInfo& info) {
    Setup(info.LocalizedTitle(), info.icon);
}

void MapLegendItem::Setup(const std::string& title, Asset<Sprite> iconSprite) {
    titleText->SetText(title);
    icon->SetSprite(std::move(iconSprite));
}

void MapLegendItemTab::Describe(Fields& fields) {
    fields.Optional("items", items);
    fields("itemTemplate", itemTemplate);
    fields("itemHolderTransform", itemHolderTransform);
    fields("verticalGroup", verticalGroup);
}

// The remote setting decides which of the level's two maps supplies the legend. There is no
// fallback from one to the other: with the simple map enabled but absent the result is null, even
// if the level map has a legend.
Asset<Data::LevelMap::MapLegendData> MapLegendItemTab::Legend() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level) return nullptr;
    if (Remotes::Config().simpleMapEnabled == 1) {
        return level->GetSimpleMap() ? level->GetSimpleMap()->LegendData() : nullptr;
    }
    return level->Map() ? level->Map()->LegendData() : nullptr;
}

// Destroys the items' scene objects as well as the references, so that Populate can run again
// without leaving old lines under the holder.
void MapLegendItemTab::ClearItems() {
    for (const Ref<MapLegendItem>& item : items) {
        if (item) Destroy(item->GetObject());
    }
    items.clear();
}

// Does not refresh the layout. Callers do that after adding, so a loop over many entries rebuilds
// once.
Ref<MapLegendItem> MapLegendItemTab::CreateItem(const MapLegendItemInfo& info) {
    const Ref<MapLegendItem> item = Instantiate(itemTemplate, itemHolderTransform);
    item->Initialize(this);
    item->Setup(info);
    items.push_back(item);
    return item;
}

MapLegendItemInfo MapLegendItemTab::CreateTabItemInfo(std::string title, Asset<Sprite> icon) {
    return {std::move(title), std::move(icon)};
}

// Changes the width and keeps the height. The refresh also applies the visibility rule, so an
// empty tab is hidden here even if its Populate returned early.
void MapLegendItemTab::SetOrientationWidth(float width) {
    itemHolderTransform->SetSize({width, itemHolderTransform->Size().y});
    RefreshLayout();
}

void MapLegendItemTab::RefreshLayout() {
    // A tab that the planet has nothing for would be a heading alone.
    GetObject()->SetActive(!items.empty());
    // Rebuilt after the activation above, so that a tab that has just been shown is laid out while
    // active.
    Layout::Rebuild(verticalGroup);
}

// Unlike the other tabs this one works without a legend, which serves only to hide resources here.
// Items follow the order in which icons arrive, which can differ from the order of the planet's
// resources.
void MapLegendResourceTab::Populate() {
    ClearItems();
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level || !level->GetLevelPlanetData()) return;
    const auto legend = Legend();
    for (const ResourceType kind : level->GetLevelPlanetData()->resources) {
        if (legend && std::ranges::find(legend->HideResourceTypes(), kind) != legend->HideResourceTypes().end())
            continue;
        Icons::LoadResource(kind, ResourcePicture::Icon, this,
                            {this, [this, kind](Asset<Sprite> sprite) {
                                 // The enum name serves as the title and becomes a text key in
                                 // LocalizedTitle.
                                 CreateItem(CreateTabItemInfo(EnumName(kind), sprite));
                                 // Refreshed for each icon, because the tab may still be hidden as
                                 // empty when the first one arrives.
                                 RefreshLayout();
                             }});
    }
}

void MapLegendRefineryTab::Describe(Fields& fields) {
    MapLegendItemTab::Describe(fields);
    fields("refineryTrackType", refineryTrackType);
}

void MapLegendRefineryTab::Populate() {
    ClearItems();
    const auto legend = Legend();
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!legend || !level) return;
    // Trader is the fallback of this choice: a value other than Resource or Upgrade selects the
    // trader list.
    const auto& entries = refineryTrackType == MapLegendRefineryType::Resource  ? legend->ResourceRefineryTrackTypes()
                          : refineryTrackType == MapLegendRefineryType::Upgrade ? legend->UpgradeRefineryTrackTypes()
                                                                                : legend->TraderRefineryTrackTypes();
    for (const auto& entry : entries) {
        // An entry appears only if the level contains that refinery type, so one legend can list
        // more than a level has.
        if (level->ContainsRefineryByType(entry.refineryType)) CreateItem(entry);
    }
    RefreshLayout();
}

void MapLegendOthersTab::Populate() {
    ClearItems();
    const auto legend = Legend();
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!legend || !level) return;
    // Without planet data this is false, and dungeon entries are left out.
    const bool dungeons = level->GetLevelPlanetData() && !level->GetLevelPlanetData()->connectedDungeon.empty();
    for (const auto& entry : legend->OtherTabItems()) {
        // Only challenges, dungeons and waypoints have a condition; the other types are listed
        // whenever the legend names them.
        if (entry.otherType == MapLegendOtherType::Challenge && !level->ContainsChallengePortal()) continue;
        if (entry.otherType == MapLegendOtherType::Dungeon && !dungeons) continue;
        if (entry.otherType == MapLegendOtherType::Waypoint && Remotes::Config().fastTravelEnabled != 1) continue;
        CreateItem(entry);
    }
    RefreshLayout();
}

void MapLegendPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("tabs", tabs);
    fields("tabHolderRect", tabHolderRect);
    fields("portraitTabHolderPositionX", portraitTabHolderPositionX);
    fields("landscapeTabHolderPositionX", landscapeTabHolderPositionX);
    fields("portraitTabHolderWidth", portraitTabHolderWidth);
    fields("landscapeTabHolderWidth", landscapeTabHolderWidth);
    fields("portraitTabWidth", portraitTabWidth);
    fields("landscapeTabWidth", landscapeTabWidth);
}

// Tabs are filled here and not in Open, so opening the popup again lays out the same items without
// rebuilding them.
void MapLegendPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    for (const Ref<MapLegendItemTab>& tab : tabs) tab->Initialize();
    PopUp::Initialize(popUpManager);
}

void MapLegendPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    StartRoutine(RefreshLater());
}

Routine MapLegendPopUp::RefreshLater() {
    // Unscaled time lets the wait end even while the game's time scale is zero.
    co_yield Wait::UnscaledSeconds(0.1f);
    RefreshLayOut();
}

void MapLegendPopUp::RefreshLayOut() {
    const bool portrait = UI::OrientationSwitch::ScreenExtension::IsPortrait();
    const float tabWidth = portrait ? portraitTabWidth : landscapeTabWidth;
    // Tabs get their width before the holder is rebuilt below, so the holder is arranged around
    // their final sizes. With the default values a tab is 1000 wide in portrait and 640 in
    // landscape, in a holder of 1000 or 2000.
    for (const Ref<MapLegendItemTab>& tab : tabs) tab->SetOrientationWidth(tabWidth);
    tabHolderRect->SetSize({portrait ? portraitTabHolderWidth : landscapeTabHolderWidth, tabHolderRect->Size().y});
    tabHolderRect->SetAnchoredPosition(
        {portrait ? portraitTabHolderPositionX : landscapeTabHolderPositionX, tabHolderRect->AnchoredPosition().y});
    Layout::Rebuild(tabHolderRect);
}

}  // namespace UI::Popups::MapLegend
