#include "debug/debug_panel_lists.h"

#include <algorithm>

#include "debug/debug_panel.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_type.h"
#include "shell/levels/level_planet_data.h"

REGISTER_COMPONENT(DebugPanelDungeonButton);
REGISTER_COMPONENT(DebugPanelScrollTeleport);
REGISTER_COMPONENT(DebugPanelPlanetResource);
REGISTER_COMPONENT(DebugPanelResourceIcon);
REGISTER_COMPONENT(DebugPanelResourcePanel);

namespace {

constexpr int ROW_WOOD = 10;

std::string PlanetCaption(const LevelPlanetData& planet) {
    return planet.title + "\n" + planet.Id();
}

void MoveTo(const std::string& levelKey) {
    if (DebugPanel::I && !levelKey.empty()) DebugPanel::I->MoveToLevel(levelKey);
}

}  // namespace

void DebugPanelDungeonButton::Describe(Fields& fields) {
    fields("label", label);
    fields.Method("Teleport", &DebugPanelDungeonButton::Teleport);
}

void DebugPanelDungeonButton::Setup(const LevelPlanetData& dungeon) {
    levelKey = dungeon.Id();
    label->SetText(PlanetCaption(dungeon));
}

void DebugPanelDungeonButton::Teleport() {
    MoveTo(levelKey);
}

void DebugPanelScrollTeleport::Describe(Fields& fields) {
    fields("planetImage", planetImage);
    fields("planetDescr", planetDescr);
    fields("buttonsExample", buttonsExample);
    fields("dungeonGrid", dungeonGrid);
    fields.Method("Teleport", &DebugPanelScrollTeleport::Teleport);
}

void DebugPanelScrollTeleport::Setup(const Asset<LevelPlanetData>& planet) {
    GetObject()->SetActive(true);
    _levelKey = planet->Id();
    planet->LoadSprite({this, [this](Asset<Sprite> sprite) { planetImage->SetSprite(sprite); }});
    planetDescr->SetText(PlanetCaption(*planet));
    dungeonGrid->SetActive(!planet->connectedDungeon.empty());
    std::size_t shown = 0;
    for (const Asset<LevelPlanetData>& dungeon : planet->connectedDungeon) {
        if (!dungeon) continue;
        if (shown >= buttonsExample.size()) {
            Log::Error("No teleport button is left for the dungeon {}", dungeon->title);
            continue;
        }
        buttonsExample.at(shown)->GetObject()->SetActive(true);
        buttonsExample.at(shown++)->Setup(*dungeon);
    }
    for (; shown < buttonsExample.size(); ++shown) buttonsExample.at(shown)->GetObject()->SetActive(false);
}

void DebugPanelScrollTeleport::Teleport() {
    MoveTo(_levelKey);
}

void DebugPanelPlanetResource::Describe(Fields& fields) {
    fields("planetIcon", planetIcon);
    fields("planetName", planetName);
    fields.Method("Press", &DebugPanelPlanetResource::Press);
}

void DebugPanelPlanetResource::Setup(const Asset<LevelPlanetData>& planet) {
    _planetKey = planet->Id();
    planetName->SetText(planet->title);
    planet->LoadSprite({this, [this](Asset<Sprite> sprite) { planetIcon->SetSprite(sprite); }});
}

void DebugPanelPlanetResource::Press() {
    if (!_planetKey.empty() || !SaveManager::I) return;
    SaveManager::I->Resources()->AddResource(ResourceType::Wood, ROW_WOOD, {.save = true, .refresh = true});
}

void DebugPanelResourceIcon::Describe(Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields.Method("Select", &DebugPanelResourceIcon::Select);
}

void DebugPanelResourceIcon::Setup(DebugPanelResourcePanel& panel, ResourceType resource) {
    _panel = &panel;
    _currentResource = resource;
    GetObject()->SetActive(true);
    resourceIcon->SetSprite({});
    const auto data = Assets::Find<ResourceData>(Format("LevelResources/ResourceData{0}.asset", EnumName(resource)));
    if (data) data->LoadSprite({this, [this](Asset<Sprite> sprite) { resourceIcon->SetSprite(sprite); }});
}

void DebugPanelResourceIcon::Select() {
    if (_panel) _panel->Select(_currentResource);
}

void DebugPanelResourcePanel::Describe(Fields& fields) {
    fields("currentPage", currentPage);
    fields("resourceIcons", resourceIcons);
    fields("objects", objects);
    fields.Method("Show", &DebugPanelResourcePanel::Show);
    fields.Method("Hide", &DebugPanelResourcePanel::Hide);
    fields.Method("NextPage", &DebugPanelResourcePanel::NextPage);
    fields.Method("PreviousPage", &DebugPanelResourcePanel::PreviousPage);
}

int DebugPanelResourcePanel::Highest() const {
    return static_cast<int>(EnumValues<ResourceType>().back());
}

void DebugPanelResourcePanel::Show() {
    for (const Ref<SceneObject>& shown : objects) shown->SetActive(true);
    NextPage();
}

void DebugPanelResourcePanel::Hide() {
    for (const Ref<SceneObject>& shown : objects) shown->SetActive(false);
    _currentPage = 0;
    _lastResource = static_cast<int>(ResourceType::None);
}

void DebugPanelResourcePanel::NextPage() {
    const int count = static_cast<int>(resourceIcons.size());
    if (_lastResource < Highest()) {
        const int upper = std::min(_lastResource + count, Highest());
        _currentPage++;
        ShowPage(_lastResource, upper);
        _lastResource = upper;
    } else {
        ShowPage(std::max(_lastResource - count, 0), _lastResource);
    }
}

void DebugPanelResourcePanel::PreviousPage() {
    const int count = static_cast<int>(resourceIcons.size());
    if (_lastResource - count >= 1) {
        _currentPage--;
        _lastResource -= count;
        ShowPage(std::max(_lastResource - count, 0), _lastResource);
    } else {
        ShowPage(0, std::min(count, Highest()));
    }
}

void DebugPanelResourcePanel::ShowPage(int from, int to) {
    for (const Ref<DebugPanelResourceIcon>& icon : resourceIcons) icon->GetObject()->SetActive(false);
    currentPage->SetText(std::to_string(_currentPage));
    std::size_t slot = 0;
    for (int value = from; value < to && slot < resourceIcons.size(); ++value) {
        if (value == static_cast<int>(ResourceType::None)) continue;
        resourceIcons.at(slot++)->Setup(*this, static_cast<ResourceType>(value));
    }
}

void DebugPanelResourcePanel::Select(ResourceType resource) {
    if (DebugPanel::I) DebugPanel::I->SetupResource(resource);
}
