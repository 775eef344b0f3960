#include "debug/debug_panel_modifiers.h"

#include <algorithm>

#include "characters/attributes/pawn_attributes.h"
#include "characters/effects/effect_repository.h"
#include "characters/effects/pawn_effects.h"
#include "characters/player/player.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_field.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"

REGISTER_COMPONENT(DebugPanelModifiers);

namespace {

using Pawns::Attributes::AttributeModifierType;

constexpr float COLOUR_SECONDS = 0.6f;  ///< Seconds of unscaled time.
constexpr Color RGB_COLOURS[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

template <class E>
E Step(E value, bool next) {
    const std::vector<E> values = EnumValues<E>();
    const auto at = std::ranges::find(values, value) - values.begin();
    const auto count = static_cast<std::ptrdiff_t>(values.size());
    return values.at((at + (next ? 1 : count - 1)) % count);
}

}  // namespace

void DebugPanelModifiers::Describe(Fields& fields) {
    fields("effectInput", effectInput);
    fields("effectsId", effectsId);
    fields("attributeValue", attributeValue);
    fields("attributeType", attributeType);
    fields("attributeValueType", attributeValueType);
    fields("virusImg", virusImg);
    fields.Method("AddEffect", &DebugPanelModifiers::AddEffect);
    fields.Method("RemoveEffect", &DebugPanelModifiers::RemoveEffect);
    fields.Method("AddAttribute", &DebugPanelModifiers::AddAttribute);
    fields.Method("RemoveAttribute", &DebugPanelModifiers::RemoveAttribute);
    fields.Method("SwitchType", &DebugPanelModifiers::SwitchType);
    fields.Method("SwitchEffect", &DebugPanelModifiers::SwitchEffect);
    fields.Method("SwitchAttribute", &DebugPanelModifiers::SwitchAttribute);
    fields.Method("RGBProGamer", &DebugPanelModifiers::RGBProGamer);
}

void DebugPanelModifiers::OnStarted() {
    if (!effectsId.empty()) effectInput->SetTextWithoutNotify(effectsId.at(_currentEffectId));
    attributeValue->SetTextWithoutNotify(Format("{0}", _currentValue));
    ShowSelection();
}

void DebugPanelModifiers::ShowSelection() {
    attributeValueType->SetText(EnumName(_currentValueType));
    attributeType->SetText(EnumName(_modifierType));
}

Ref<Pawn> DebugPanelModifiers::PlayerPawn() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    return level ? Ref<Pawn>(level->GetPlayer()) : nullptr;
}

void DebugPanelModifiers::AddEffect() {
    AssetManager::Repositories().effect->Get(Trim(effectInput->GetText()),
                                             {this, [](Shared<EffectEntity> effect) {
                                                  if (const Ref<Pawn> player = PlayerPawn())
                                                      player->Effects()->Add(effect);
                                              }});
}

void DebugPanelModifiers::RemoveEffect() {
    AssetManager::Repositories().effect->Get(Trim(effectInput->GetText()),
                                             {this, [](Shared<EffectEntity> effect) {
                                                  const Ref<Pawn> player = PlayerPawn();
                                                  if (player) player->Effects()->Remove(effect->Record());
                                              }});
}

void DebugPanelModifiers::AddAttribute() {
    const std::optional<float> value = ParseFloat(Trim(attributeValue->GetText()));
    const Ref<Pawn> player = PlayerPawn();
    if (!value || !player) return;
    _currentValue = *value;
    fakeAttribute = {.type = _modifierType, .valueType = _currentValueType, .valueRange = RangeF(*value)};
    _activeModifiers.push_back(fakeAttribute);
    player->Attributes()->Add(AttributeKey, fakeAttribute);
}

void DebugPanelModifiers::RemoveAttribute() {
    const Ref<Pawn> player = PlayerPawn();
    for (auto modifier = _activeModifiers.begin(); modifier != _activeModifiers.end();) {
        if (modifier->type != _modifierType) {
            ++modifier;
            continue;
        }
        if (player) player->Attributes()->Remove(AttributeKey, *modifier);
        modifier = _activeModifiers.erase(modifier);
    }
}

void DebugPanelModifiers::SwitchType() {
    _currentValueType =
        _currentValueType == Core::ValueType::Flat ? Core::ValueType::Percentage : Core::ValueType::Flat;
    ShowSelection();
}

void DebugPanelModifiers::SwitchEffect(bool next) {
    if (effectsId.empty()) return;
    const int count = static_cast<int>(effectsId.size());
    _currentEffectId = (_currentEffectId + (next ? 1 : count - 1)) % count;
    effectInput->SetText(effectsId.at(_currentEffectId));
}

void DebugPanelModifiers::SwitchAttribute(bool next) {
    _modifierType = Step(_modifierType, next);
    ShowSelection();
}

void DebugPanelModifiers::RGBProGamer() {
    if (std::exchange(_startRgb, true)) return;
    const Color colour = RGB_COLOURS[Random::Index(std::size(RGB_COLOURS))];
    Tween::Tint(virusImg, colour, COLOUR_SECONDS).SetUnscaled().SetLoops(-1, Tween::Loop::BackAndForth);
}
