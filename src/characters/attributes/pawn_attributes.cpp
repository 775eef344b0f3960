/*
 * Spreads attribute work over the list of live attributes: bases, resets and key removals go to
 * the whole list, while a single modifier goes to the one attribute whose type matches. The pawn's
 * configured bases are loaded on initialization, and UpdateAttributes can load others later. The
 * getters at the end combine or select current values for animation and debuffs.
 */
#include "characters/attributes/pawn_attributes.h"

#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "shell/repositories/pawn_repository.h"

namespace Pawns::Attributes {

REGISTER_COMPONENT(PawnAttributes);

// The base class takes the pawn first, since Entity() is read right after it. The entity's
// baseAttributes is dereferenced, so it must be set by then.
void PawnAttributes::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    UpdateAttributes(*Entity()->baseAttributes);
}

// GetBaseAttribute throws for an unknown type, and attributes earlier in the list then already
// hold their new bases.
void PawnAttributes::UpdateAttributes(const BaseAttributes& baseAttributes) {
    for (IAttribute* attribute : _attributes) {
        attribute->UpdateBaseAttribute(baseAttributes.GetBaseAttribute(attribute->Type()));
    }
}

void PawnAttributes::ResetAttributes() {
    for (IAttribute* attribute : _attributes) attribute->Reset();
}

IAttribute* PawnAttributes::GetAttribute(AttributeModifierType type) {
    const auto found = std::ranges::find(_attributes, type, &IAttribute::Type);
    return found == _attributes.end() ? nullptr : *found;
}

// A modifier whose type has no live attribute, such as GatherSpeed, is dropped silently.
void PawnAttributes::Add(const std::string& key, const AttributeModifier& modifier) {
    if (IAttribute* attribute = GetAttribute(modifier.type)) attribute->Add({key, modifier});
}

void PawnAttributes::Add(const std::string& key, Modifiers modifiers) {
    for (const AttributeModifier& modifier : modifiers) Add(key, modifier);
}

void PawnAttributes::Remove(const std::string& key, const AttributeModifier& modifier) {
    if (IAttribute* attribute = GetAttribute(modifier.type)) attribute->Remove({key, modifier});
}

void PawnAttributes::Remove(const std::string& key, Modifiers modifiers) {
    for (const AttributeModifier& modifier : modifiers) Remove(key, modifier);
}

void PawnAttributes::RemoveAll(const std::string& key) {
    for (IAttribute* attribute : _attributes) attribute->RemoveAll(key);
}

// Removal comes first so that equal keys work: swapping "a" for "a" strips the old modifiers and
// then adds the new ones, where the reverse order would strip both.
void PawnAttributes::Modify(const std::string& oldKey, const std::string& newKey, Modifiers newModifiers) {
    if (!oldKey.empty()) RemoveAll(oldKey);
    if (!newKey.empty()) Add(newKey, newModifiers);
}

void PawnAttributes::Modify(const std::string& oldKey, Modifiers oldModifiers, const std::string& newKey,
                            Modifiers newModifiers) {
    if (!oldKey.empty()) Remove(oldKey, oldModifiers);
    if (!newKey.empty()) Add(newKey, newModifiers);
}

float PawnAttributes::GetAnimationSpeed() const {
    const float speed = _pawn->ToolInHand() ? _attackSpeed.Value() : 1;
    return speed * _attackDuration.Value();
}

// A debuff type without a case here gets 0, so nothing of it is resisted.
float PawnAttributes::GetDebuffResistance(Data::PawnDebuffType debuffType) const {
    switch (debuffType) {
        case Data::PawnDebuffType::Fire: return _fireResistance.Value();
        case Data::PawnDebuffType::Poison: return _poisonResistance.Value();
        case Data::PawnDebuffType::Freeze: return _freezeResistance.Value();
        case Data::PawnDebuffType::Curse: return _curseResistance.Value();
        default: return 0;
    }
}

}  // namespace Pawns::Attributes
