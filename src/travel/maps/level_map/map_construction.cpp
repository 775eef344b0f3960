/*
 * Mirrors a construction site of the level on the map and lists what it still needs. Initialize
 * finds the site by its index, and UpdateMapConstruction then copies the site's unlocked and
 * completed state to the map object, its content and, on request, its label and interact zone. The
 * label is loaded on the first ToggleUI that finds a billboard and a label reference, and is
 * reused after that. A refresh of its text gathers the outstanding resources of the current stage,
 * loads their sprites and writes the rows together at the end.
 */
#include "travel/maps/level_map/map_construction.h"

#include "audio_input/camera/camera_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "travel/maps/level_map/level_map.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

namespace World::LevelMap {

REGISTER_COMPONENT(MapConstruction);

void MapConstruction::Describe(Fields& fields) {
    fields("elementIndex", elementIndex);
    fields("content", content);
    fields.Optional("billboard", billboard);
    fields.Optional("interactZone", interactZone);
    fields("onUnlocked", onUnlocked);
    fields("onUnlock", onUnlock);
    fields("onConstructStart", onConstructStart);
    fields("onComplete", onComplete);
    fields("onCompleted", onCompleted);
    fields("onSetupAndCompleted", onSetupAndCompleted);
}

// With no site at elementIndex this logs a warning and leaves _construction empty, after which
// UpdateMapConstruction and UpdateRequirements do nothing. Otherwise the zone starts switched off
// and the label waits for a later update that asks for it.
void MapConstruction::Initialize(Ref<Level> level, Ref<LevelMap> map) {
    _level = level;
    _map = map;
    const Ref<Construction> site = level->GetConstruction(elementIndex);
    if (!site) {
        return Log::Warning("Map construction can't get level construction with index {} ({})", elementIndex,
                            GetObject()->Path());
    }
    _construction = site;
    RegisterMultipleConditionEventObject();
    ToggleInteractZone(false);
    UpdateMapConstruction(false);
}

void MapConstruction::RegisterMultipleConditionEventObject() {
    for (const Ref<MultipleConditionEvent>& target : GetMultipleConditionEvents()) {
        target->AddTrackedEvent({this, false});
    }
}

std::vector<Ref<MultipleConditionEvent>> MapConstruction::GetMultipleConditionEvents() const {
    return MultipleConditionEvent::WiredTo(
        {&onUnlocked, &onUnlock, &onConstructStart, &onComplete, &onCompleted, &onSetupAndCompleted});
}

// Two flags give three states: a locked site hides the whole object, an unlocked one shows the
// object without its content, and a completed one shows the content too. Label and zone are on
// just in the middle state, and stay as they were when updateInteractable is false.
void MapConstruction::UpdateMapConstruction(bool updateInteractable) {
    if (!_construction) return;
    const bool unlocked = _construction->Unlocked();
    GetObject()->SetActive(unlocked);
    content->SetActive(unlocked && _construction->Completed());
    if (updateInteractable) ToggleInteractable(unlocked && !_construction->Completed());
}

void MapConstruction::OnLateFrame() {
    // The label faces the map's camera, also for a site low on the globe, whose own up points away from the screen.
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void MapConstruction::ToggleInteractable(bool toggle) {
    ToggleUI(toggle);
    ToggleInteractZone(toggle);
}

void MapConstruction::ToggleInteractZone(bool toggle) {
    if (interactZone) interactZone->SetActive(toggle);
}

void MapConstruction::ToggleUI(bool toggle) {
    if (!billboard) return;
    if (_mapConstructionUI) {
        if (!toggle) return _mapConstructionUI->Hide();
        _mapConstructionUI->Show();
        return UpdateRequirements();
    }
    // The label may arrive some time after the request, so the flag keeps further calls from
    // loading a second one meanwhile.
    if (_labelRequested || !_map->MapConstructionUIReference()) return;
    _labelRequested = true;
    AssetManager::LoadTemplate<UI::World::MapConstructionUI>(
        _map->MapConstructionUIReference(),
        {this,
         [this, toggle](Template<UI::World::MapConstructionUI> label) {
             // Cleared before the null test, so that a later ToggleUI can ask again after a failed
             // load.
             _labelRequested = false;
             if (!label) return;
             _mapConstructionUI = Instantiate(label, billboard);
             // Has to follow the assignment above, because UpdateRequirements does nothing while
             // there is no label.
             UpdateRequirements();
             if (toggle) {
                 _mapConstructionUI->Show();
             } else {
                 _mapConstructionUI->Hide();
             }
         }},
        true);
}

void MapConstruction::UpdateRequirements() {
    if (_mapConstructionUI && _construction) _mapConstructionUI->UpdateRequirements(_construction);
}

}  // namespace World::LevelMap

namespace UI::World {

REGISTER_COMPONENT(MapConstructionUI);

void MapConstructionUI::Show() {
    GetObject()->SetActive(true);
}

void MapConstructionUI::Hide() {
    GetObject()->SetActive(false);
}

namespace {

/// The lines of one refresh, filled as their sprites arrive.
struct RequirementLines : Tracked {
    std::vector<std::string> lines;
    // Sprite loads still to finish; the text is written when this reaches 0.
    std::size_t awaited = 0;
};

}  // namespace

void MapConstructionUI::Describe(Fields& fields) {
    fields("requirementsText", requirementsText);
}

void MapConstructionUI::UpdateRequirements(Ref<Construction> construction) {
    if (!construction->Unlocked() || construction->Completed()) return;
    const auto& stages = construction->StageRequirements();
    // The current stage can equal the number of stages, and the lookup below would then read past
    // the end.
    if (construction->CurrentStage() >= static_cast<int>(stages.size())) return;

    struct Kept {
        ResourceInfo entry;
        std::string amount;
    };
    std::vector<Kept> kept;
    for (const ResourceInfo& entry : stages[construction->CurrentStage()].resources) {
        if (entry.resourceType == ResourceType::None) continue;
        const RequiredResource* record = construction->CurrentResources().Find(entry.resourceType);
        // A recorded resource counts by what is not yet confirmed: 50 in total with 20 confirmed
        // leaves 30. Without a record nothing has been paid in, so the full amount of the stage
        // applies.
        const int outstanding = record ? record->totalAmount - record->confirmedAmount : entry.amount;
        if (outstanding <= 0) continue;
        kept.push_back({entry, MathExt::FormatNumber(outstanding, RoundingType::Up)});
    }
    if (kept.empty()) return;

    // Shared by the callbacks of this refresh alone, so the rows and the count of two overlapping
    // refreshes do not mix.
    const auto lines = MakeShared<RequirementLines>();
    lines->lines.resize(kept.size());
    // The full count is set before the first request, so a load that finishes at once cannot bring
    // it to 0 while other rows are still to be requested.
    lines->awaited = kept.size();
    const auto addLine = [this, lines](std::size_t row, std::string text, const std::string& key) {
        // Rows are stored by index, which keeps the order of the stage's resources whatever order
        // the loads finish in.
        lines->lines[row] = std::move(text);
        AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + key + ".asset",
                                      {this, [this, lines] {
                                           // The tags in the text refer to sprite assets by name,
                                           // so the text is set after the last of them has loaded.
                                           if (--lines->awaited == 0) requirementsText->SetText(Join("", lines->lines));
                                       }});
    };
    for (std::size_t row = 0; row < kept.size(); ++row) {
        const Kept& line = kept[row];
        // An override shows its sprite without an amount, and its key is known already, so it
        // skips the resource data lookup.
        if (line.entry.overrideSprite.Enabled()) {
            const std::string& key = line.entry.overrideSprite.Value();
            addLine(row, Format("<sprite=\"{0}\" index=0><br>", key), key);
            continue;
        }
        AssetManager::Assets().LoadResourceData(
            line.entry.resourceType,
            {this, [addLine, row, amount = line.amount](Asset<ResourceData> data) {
                 if (data)
                     addLine(row, Format("{0}<sprite=\"{1}\" index=0><br>", amount, data->spriteAsset),
                             data->spriteAsset);
             }});
    }
}

}  // namespace UI::World
