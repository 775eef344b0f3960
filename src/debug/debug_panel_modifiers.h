#pragma once

#include <string>
#include <vector>

#include "characters/attributes/attribute_modifier.h"
#include "characters/attributes/attribute_types.h"
#include "engine/scene/component.h"

class Image;
class Pawn;
class Text;
class TextField;

/// The panel's box that adds and removes attribute modifiers and effects on the player.
class DebugPanelModifiers : public Component {
public:
    static constexpr char AttributeKey[] = "DebugPanelAttribute";

    void AddEffect();
    void RemoveEffect();
    /// Nothing happens when the value input holds no number.
    void AddAttribute();
    void RemoveAttribute();
    void SwitchType();
    void SwitchEffect(bool next);
    void SwitchAttribute(bool next);
    void RGBProGamer();

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void ShowSelection();
    /// The player's, when a level is loaded.
    static Ref<Pawn> PlayerPawn();

    Ref<TextField> effectInput;
    std::vector<std::string> effectsId;
    Ref<TextField> attributeValue;
    Ref<Text> attributeType;
    Ref<Text> attributeValueType;
    Ref<Image> virusImg;
    Pawns::Attributes::AttributeModifier fakeAttribute;

    int _currentEffectId = 0;
    Pawns::Attributes::AttributeModifierType _modifierType = Pawns::Attributes::AttributeModifierType::Damage;
    Core::ValueType _currentValueType = Core::ValueType::Flat;
    float _currentValue = 0;
    bool _startRgb = false;
    std::vector<Pawns::Attributes::AttributeModifier> _activeModifiers;
};
