/*
 * Shows a limited refinery's finished output as a row of stages and hands it to the player who
 * touches it. Changes of the amount, the level or the clock lead to UpdateStage, which animates
 * the stages when the computed index differs from the last one. Trigger callbacks go through
 * TryGather to Gather, which credits the save and claims the output before any pickup flies. The
 * flying pickups and the popup are therefore display only, and may be cut short or left out
 * without changing what the player owns.
 */
#include "refining/limited/limited_refinery_output.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/clock/satellite.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/ui/limited_refinery_part_ui.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

namespace Qivra::World::LimitedRefineries {
namespace {

constexpr int MAX_FLYING_PICKUPS = 5;
constexpr float PICKUP_LIFT = 0.5f;

}  // namespace

REGISTER_COMPONENT(ResourceLimitedRefineryOutput);

void ResourceLimitedRefineryOutput::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("infoPopupPoint", infoPopupPoint);
    fields("stages", stages);
    fields("stageShowDuration", stageShowDuration);
    fields("stageShowEase", stageShowEase);
    fields("stageHideDuration", stageHideDuration);
    fields("stageHideEase", stageHideEase);
    fields("onOutputAmountIncreased", OnOutputAmountIncreased);
    fields.Inspect("stageIndex", _stageIndex);
}

void ResourceLimitedRefineryOutput::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    _clock = GameManager::I->satellite;
    // The first index is computed and applied as plain scales, so a refinery that already holds
    // output appears filled without an animation.
    _stageIndex = StageOf(entity->OutputAmount(), entity->OutputMaxAmount(), static_cast<int>(stages.size()),
                          _clock->Available());
    for (std::size_t index = 0; index < stages.size(); ++index) {
        stages[index]->SetLocalScale(Vector3(static_cast<int>(index) <= _stageIndex ? 1.0f : 0.0f));
    }
    _clock->OnAvailable.Add(this, &ResourceLimitedRefineryOutput::UpdateStage);
    _clock->OnUnavailable.Add(this, &ResourceLimitedRefineryOutput::UpdateStage);
    entity->OnOutputAmountChanged.Add(this, &ResourceLimitedRefineryOutput::OnOutputAmountChanged);
    // A new level can change the capacity and with it the stage: with five stages, 10 units are
    // stage 4 at a capacity of 10 but stage 2 at 20.
    entity->OnLevelChanged.Add(this, &ResourceLimitedRefineryOutput::UpdateStage);
}

void ResourceLimitedRefineryOutput::Teardown() {
    if (_clock) {
        _clock->OnAvailable.Remove(this, &ResourceLimitedRefineryOutput::UpdateStage);
        _clock->OnUnavailable.Remove(this, &ResourceLimitedRefineryOutput::UpdateStage);
    }
    // The handlers are removed through `_entity`, so this has to come before the base teardown.
    if (_entity) {
        _entity->OnOutputAmountChanged.Remove(this, &ResourceLimitedRefineryOutput::OnOutputAmountChanged);
        _entity->OnLevelChanged.Remove(this, &ResourceLimitedRefineryOutput::UpdateStage);
    }
    LimitedRefineryPart::Teardown();
}

// Maps the output to the highest visible stage. Stage 0 stands for empty or unavailable and the
// last stage for full, and the stages between share the partial amounts. With five stages and a
// capacity of 10, 1 unit gives stage 1, 5 units give stage 2, 9 give stage 3 and 10 give stage 4.
int ResourceLimitedRefineryOutput::StageOf(int output, int capacity, int stageCount, bool clockAvailable) {
    if (!clockAvailable || output <= 0 || stageCount < 1) return 0;
    if (output >= capacity) return stageCount - 1;
    // Here the output lies between 1 and capacity - 1, so the share runs from 0 to 1. A capacity
    // of 2 leaves 1 as the only partial amount and would divide by zero.
    const float share =
        capacity == 2 ? 0 : std::clamp(static_cast<float>(output - 1) / static_cast<float>(capacity - 2), 0.0f, 1.0f);
    return static_cast<int>(
        std::min(1 + static_cast<float>(stageCount - 2) * share, static_cast<float>(stageCount - 2)));
}

void ResourceLimitedRefineryOutput::UpdateStage() {
    const int index = StageOf(_entity->OutputAmount(), _entity->OutputMaxAmount(), static_cast<int>(stages.size()),
                              _clock->Available());
    // Many changes of the amount stay within one stage, and returning here spares the stages
    // needless tweens.
    if (index == _stageIndex) return;
    _stageIndex = index;
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        ShowStage(stages[stage], static_cast<int>(stage) <= index);
}

// Keeps at most one tracked tween per stage and direction, and ends the opposite one before
// starting, so that a show and a hide do not fight over the same scale.
void ResourceLimitedRefineryOutput::ShowStage(const Ref<Transform>& stage, bool show) {
    auto& running = show ? _showStageAnimations : _hideStageAnimations;
    auto& opposite = show ? _hideStageAnimations : _showStageAnimations;
    if (const auto found = opposite.find(stage); found != opposite.end()) {
        const Tween tween = found->second;
        // The entry is erased before the tween completes, because its completion handler erases
        // the same key. The copy keeps the tween usable after that.
        opposite.erase(found);
        tween.Complete();
    }
    // A tween already running in this direction goes on; restarting it would stretch the animation
    // with each change.
    if (const auto found = running.find(stage); found != running.end() && found->second.Active()) return;
    running[stage] = Tween::Scale(stage, show ? 1.0f : 0.0f, show ? stageShowDuration : stageHideDuration)
                         .SetEase(show ? stageShowEase : stageHideEase)
                         .OnComplete({this, [&running, stage] { running.erase(stage); }});
}

void ResourceLimitedRefineryOutput::OnOutputAmountChanged(int change) {
    UpdateStage();
    // Gathering lowers the amount and needs the new stage, but the event and the sound are for
    // gains.
    if (change <= 0) return;
    OnOutputAmountIncreased.Raise();
    SoundManager::I->GibStackSingle(GetObject());
}

void ResourceLimitedRefineryOutput::OnTriggerEnter(Ref<Collider> other) {
    TryGather(other);
}

// Output can appear, or the clock become available, while the player already stands inside, and
// the enter callback alone would miss that.
void ResourceLimitedRefineryOutput::OnTriggerStay(Ref<Collider> other) {
    TryGather(other);
}

void ResourceLimitedRefineryOutput::TryGather(const Ref<Collider>& other) {
    if (!_clock || !_clock->Available() || !other) return;
    // The layer test is made first, so that other colliders are turned away without a search
    // through their parents.
    if (!AssetManager::Assets().layers.player.Contains(other->GetObject()->Layer())) return;
    Gather(other->GetComponentInParents<Pawn>());
}

void ResourceLimitedRefineryOutput::Gather(Ref<Pawn> pawn) {
    if (!_entity || !_entity->Initialized() || _entity->OutputAmount() < 1) return;
    // The amount is read once, before Claim changes it, so the save, the claim and the popup all
    // use the same number.
    const int drop = _entity->OutputAmount();
    const ResourceType kind = _entity->OutputResource();
    SaveManager::I->Resources()->AddResource(kind, drop, {.save = true, .refresh = true, .addToTotal = true});
    _entity->Claim(drop);
    SoundManager::I->GibStackCollected(kind, GetObject());
    // The pawn matters only to the flying pickups; the output has been credited by now, even if
    // none was found.
    ThrowPickups(pawn, drop);
}

void ResourceLimitedRefineryOutput::ThrowPickups(Ref<Pawn> pawn, int amount) {
    const ResourceType kind = _entity->OutputResource();
    const Action<Template<PickupObject>> throwItems(this, [this, pawn, amount, kind](Template<PickupObject> item) {
        // The template may arrive later, so the pawn and its skin are checked at this point. If
        // they are gone, the popup still appears.
        if (item && pawn && pawn->SkinSet()) {
            const Ref<Transform> target = pawn->Skin()->CenterPoint();
            const Ref<Transform> source = GetTransform();
            const Vector3 start = source->Position() + source->Up() * PICKUP_LIFT;
            // The number of pickups is capped for display: for 12 units 5 fly, while the popup
            // reads +12.
            for (int index = 0; index < std::min(amount, MAX_FLYING_PICKUPS); ++index) {
                const Ref<PickupObject> pickup = PickupObject::Spawn(item, start, 0.3f);
                pickup->Toss(*source, 2, target, {this, [this, pickup, kind, amount] {
                                                      SoundManager::I->GibDrop(GetObject(), kind, amount);
                                                      pickup->ReturnToPool();
                                                  }});
            }
        }
        SpawnPopup(amount);
    });
    AssetManager::Assets().LoadResourceData(kind, {this, [throwItems](Asset<ResourceData> data) {
                                                       // Missing resource data is passed on as a null
                                                       // template, so that the popup is still reached.
                                                       data ? data->GetPickupTemplate(throwItems) : throwItems(nullptr);
                                                   }});
}

// The popup waits for the icon to load because its text refers to the sprite by name; the loaded
// asset itself is not used.
void ResourceLimitedRefineryOutput::SpawnPopup(int amount) {
    const std::string spriteName = UI::ResourceIconName(_entity->OutputResource());
    UI::LoadResourceIcon(_entity->OutputResource(),
                         {this, [this, amount, spriteName](Asset<SpriteAsset>) {
                              const Ref<Level> level = LevelManager::CurrentLevel;
                              // The level may have ended while the icon was loading, so it is
                              // looked up here and not before the request.
                              if (!level) return;
                              // Taking over the camera's rotation turns the text to face the view.
                              const Quaternion rotation = CameraManager::I->WorldCamera()->GetTransform()->Rotation();
                              level->SpawnWorldPopup("+" + std::to_string(amount) + Labels::SpriteTag(spriteName),
                                                     infoPopupPoint->Position(), {.rotation = rotation});
                          }});
}

}  // namespace Qivra::World::LimitedRefineries
