/*
 * Chooses a look, loads its template and places a pooled copy under `content`. Both ways in, by
 * prestige level or for the start, go through Load, whose callback spawns the decoration and keeps
 * it in `_currentDecoration`. Despawning hands that copy back to the pool of the template it was
 * initialised with.
 */
#include "world/decorations/decoratable_level_element.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/decorations/decoration.h"
#include "world/decorations/decoration_data.h"

REGISTER_COMPONENT(DecoratableLevelElement);

void DecoratableLevelElement::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("content", content);
    fields.Optional("startDecoration", startDecoration);
    fields("decorationData", decorationData);
    fields("decorationOrientation", decorationOrientation);
}

void DecoratableLevelElement::SpawnDecoration(const Asset<DecorationData>& data, const Orientation& orientation,
                                              Action<> onInitialized) {
    const auto* look = data->GetClosestDecorationLevel(SaveManager::I->Prestige()->PrestigeLevel());
    // No look applies while all of them start above the player's prestige level; then nothing is
    // loaded and `onInitialized` is not called.
    if (look) Load(look->GetTemplateAddress(decorationData->directory, 0), data, orientation, onInitialized);
}

void DecoratableLevelElement::SpawnStartDecoration() {
    // The list must hold at least one look, as `at(0)` throws on an empty one. The callback makes
    // the new decoration the start decoration, which the next spawn then hides.
    Load(decorationData->decorationLevels.at(0).GetTemplateAddress(decorationData->directory, 0), decorationData,
         decorationOrientation, {this, [this] { startDecoration = _currentDecoration; }});
}

// Data and orientation are taken by value and copied into the callback, so they do not depend on
// the caller's objects when the template arrives.
void DecoratableLevelElement::Load(const std::string& address, Asset<DecorationData> data, Orientation orientation,
                                   Action<> onInitialized) {
    AssetManager::LoadTemplate<Decoration>(address,
                                           {this,
                                            [=, this](Template<Decoration> original) {
                                                if (!original) return;
                                                // Must be assigned before `onInitialized` runs,
                                                // because SpawnStartDecoration's callback reads
                                                // `_currentDecoration`.
                                                _currentDecoration = SpawnDecoration(original, data, orientation);
                                                onInitialized();
                                            }},
                                           true);
}

// Places a copy of a template that is already loaded. It only returns the decoration; Load is what
// records it as the current one.
Ref<Decoration> DecoratableLevelElement::SpawnDecoration(Template<Decoration> original,
                                                         const Asset<DecorationData>& data,
                                                         const Orientation& orientation, Action<> onInitialized) {
    if (startDecoration) startDecoration->SetActive(false);
    const Ref<Decoration> decoration = PoolManager::Spawn(original);
    Transform& placed = *decoration->GetTransform();
    placed.SetParent(content, false);
    placed.SetLocalRotation(orientation.Rotation());
    placed.SetLocalPosition(orientation.offset);
    placed.SetLocalScale(orientation.scale);
    decoration->Initialize(original, data);
    onInitialized();
    return decoration;
}

void DecoratableLevelElement::DespawnCurrentDecoration() {
    // Clearing the field first makes a second call do nothing, so the same copy is not returned to
    // the pool twice.
    const Ref<Decoration> decoration = std::exchange(_currentDecoration, nullptr);
    if (!decoration) return;
    decoration->SetActive(false);
    PoolManager::Return(decoration->GetTemplate(), decoration);
}
