/*
 * Holds a pawn's tools and armor and keeps its attributes and effects in step with them. SetTool
 * and SetArmor load an entity, then a template, then spawn the object from a pool and store it
 * through PutIn or PutOn; TakeBack undoes this and returns the object. Switching raises an event
 * whose handler, attached in Initialize, moves the modifiers from the old piece to the new. A
 * tool's health modifier lasts while it is owned, its others while it is in hand.
 */
#include "characters/inventory/pawn_inventory.h"

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/armor.h"
#include "characters/equipment/tool.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "engine/data/fields.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/pawn_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"

REGISTER_BASE_COMPONENT(PawnInventory);

using Pawns::Attributes::AttributeModifierType;
using Pawns::Attributes::AttributeUtils;

namespace {

/// A tool's health counts for as long as it is owned, and these only while it is in hand.
auto HandModifiers(const PawnInventory::ToolEntity& entity) {
    return AttributeUtils::GetExcept(entity.attributeModifiers, AttributeModifierType::Health);
}

// The key is the armor type, not the piece's id, so two pieces of the same type share one key.
std::string ModifierKey(const Armor& armor) {
    return std::string(EnumName(armor.Entity()->type));
}

}  // namespace

void PawnInventory::Describe(Fields& fields) {
    fields.Inspect("toolEquipped", _toolEquipped);
    fields.Method("EquipTool", &PawnInventory::EquipTool);
}

void PawnInventory::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    // Detached first, so that a second Initialize does not leave two handlers that would apply
    // each modifier twice.
    DetachHandlers();
    OnToolSwitched.Add(this, &PawnInventory::UpdateToolAttributes);
    OnArmorSwitched.Add(this, &PawnInventory::UpdateArmorAttributes);
}

void PawnInventory::DetachHandlers() {
    OnToolSwitched.Remove(this, &PawnInventory::UpdateToolAttributes);
    OnArmorSwitched.Remove(this, &PawnInventory::UpdateArmorAttributes);
}

void PawnInventory::OnDeath(AttackType attackType, Ref<Pawn> killer) {
    // From here on, switching tools no longer changes the attributes; the armor handler stays
    // until the pawn is deactivated or torn down.
    OnToolSwitched.Remove(this, &PawnInventory::UpdateToolAttributes);
}

void PawnInventory::OnDeactivated() {
    DetachHandlers();
}

void PawnInventory::Teardown() {
    DetachHandlers();
    PawnComponent::Teardown();
}

void PawnInventory::OnUpdate(float deltaTime) {
    // By type, because a hit may replace or take back any tool.
    static const std::vector<ToolType> types = EnumValues<ToolType>();
    for (const ToolType type : types) {
        if (const Ref<Tool> tool = OwnedTool(type)) tool->OnUpdate(deltaTime);
    }
}

ToolType PawnInventory::EquippedToolType() const {
    return _toolEquipped && _tool ? _tool->GetToolData()->type : ToolType::None;
}

Ref<Tool> PawnInventory::OwnedTool(ToolType type) const {
    // Types within the array's size are looked up by index, others in the map. A negative value
    // becomes a huge index when cast and so also goes to the map. PutIn and ClearTools have to
    // keep both stores in step.
    if (const auto index = static_cast<std::size_t>(type); index < _toolsByType.size()) return _toolsByType[index];
    const auto found = _tools.find(type);
    return found == _tools.end() ? nullptr : found->second;
}

Ref<Armor> PawnInventory::WornArmor(ArmorType type) const {
    const auto found = _armors.find(type);
    return found == _armors.end() ? nullptr : found->second;
}

// The order of the given types is their priority: the first owned one wins. When none is owned,
// type is still set to Axe, so callers must rely on the returned bool.
bool PawnInventory::HasTool(std::span<const ToolType> types, ToolType& type) const {
    const auto owned = std::ranges::find_if(types, [this](ToolType candidate) { return HasTool(candidate); });
    type = owned == types.end() ? ToolType::Axe : *owned;
    return owned != types.end();
}

Asset<ToolData> PawnInventory::GetDefaultTool(ToolType type) const {
    Asset<ToolData> best;
    for (const Asset<ToolData>& tool : Entity()->tools) {
        // Only a strictly higher level replaces the best so far, so of two equal tools the first
        // listed is kept. The result is empty if the pawn's kind has no tool of this type.
        if (tool && tool->type == type && (!best || tool->level > best->level)) best = tool;
    }
    return best;
}

void PawnInventory::SetTool(Asset<ToolData> toolData, ToolCallback callback) {
    const auto loaded = _pawn->InThisLife<Shared<ToolEntity>>(
        [this, callback](Shared<ToolEntity> entity) { SetTool(entity, callback); });
    if (PawnData()->Is(Data::Pawns::PawnType::Slave)) {
        AssetManager::Repositories().tool->Get(toolData->Id(), toolData->type, loaded);
    } else {
        AssetManager::Repositories().tool->Get(toolData->Id(), loaded);
    }
}

void PawnInventory::SetTool(Shared<ToolEntity> toolEntity, ToolCallback callback) {
    // When a tool is refused, here or below, the callback is not called.
    if (!toolEntity || !toolEntity->record) return;
    toolEntity->GetToolTemplate(_pawn->InThisLife<Template<Tool>>([=, this](Template<Tool> toolTemplate) {
        // The pawn is checked again because the template arrives through a callback. MakeRoomFor
        // stands last since it may give up the present tool, which must not happen when another
        // condition already fails.
        if (!toolTemplate || !_pawn || !_pawn->SkinSet() || !MakeRoomFor(*toolEntity)) return;
        const Ref<Tool> tool = PoolManager::Spawn(toolTemplate);
        tool->Initialize(_pawn, toolEntity, toolTemplate);
        PutIn(tool, callback);
    }));
}

bool PawnInventory::MakeRoomFor(const ToolEntity& entity) {
    for (const auto& [type, owned] : _tools) {
        if (!owned) return false;
        if (type != entity.type) continue;
        const ToolEntity& present = *owned->Entity();
        // Only two ordinary tools are compared by level: against an owned level 3, a level 2 is
        // refused, while another level 3 or a level 4 replaces it. If either is golden, the new
        // one always replaces the old.
        if (!present.isGolden && !entity.isGolden && entity.level < present.level) return false;
        // The map entry is not erased, so the loop's iteration stays valid; it refers to the
        // returned tool until PutIn overwrites it.
        TakeBack(owned);
        break;
    }
    return true;
}

void PawnInventory::PutIn(Ref<Tool> tool, const ToolCallback& callback) {
    const Shared<ToolEntity> entity = tool->Entity();
    _tools[entity->type] = tool;
    if (const auto index = static_cast<std::size_t>(entity->type); index < _toolsByType.size())
        _toolsByType[index] = tool;
    // Added under the entity's id, as the hand modifiers are, so TakeBack can remove both with one
    // call.
    if (const auto health = AttributeUtils::Get(entity->attributeModifiers, AttributeModifierType::Health)) {
        _pawn->Attributes()->Add(entity->Id(), *health);
    }
    _pawn->Effects()->Add(entity->effects);
    // A tool of this type was in hand and has been replaced. Clearing the flag makes EquipTool
    // pass its check for the same type and skip putting away the old tool, which TakeBack has
    // already returned to the pool.
    if (_toolEquipped && EquippedToolType() == entity->type) {
        _toolEquipped = false;
        EquipTool(entity->type);
    }
    // Follows the health modifier, so that the refill can take the added health into account.
    _pawn->Health()->SetFullHealth();
    callback(tool);
}

// The tool's entity is read for its id and effects before the tool goes back to the pool, where it
// may be reused.
void PawnInventory::TakeBack(Ref<Tool> tool) {
    _pawn->Attributes()->RemoveAll(tool->Entity()->Id());
    _pawn->Effects()->Remove(tool->Entity()->effects);
    PoolManager::Return(tool->ToolTemplate(), tool);
}

void PawnInventory::ClearTools() {
    _toolsByType = {};
    // The map is emptied before the tools are returned, so a lookup made meanwhile does not find a
    // tool on its way out.
    for (const auto& [type, tool] : std::exchange(_tools, {})) {
        if (tool) TakeBack(tool);
    }
    // No switch event is raised, since TakeBack has already removed the modifiers of each tool.
    _toolEquipped = false;
    _tool = nullptr;
}

void PawnInventory::EquipTool(ToolType type, bool force) {
    if (_toolEquipped && _tool) {
        if (EquippedToolType() == type && !force) return;
        _tool->Toggle(false, {.animate = true});
    }
    // A type that is not owned leaves the hand empty: _tool becomes null and the flag false, and
    // the event still goes out with a null new tool so that the old modifiers are removed.
    const Ref<Tool> previous = std::exchange(_tool, OwnedTool(type));
    _toolEquipped = static_cast<bool>(_tool);
    if (_tool) _tool->Toggle(true, {.animate = true});
    // Raised after both fields are set, so that handlers asking for the equipped tool get the new
    // one.
    OnToolSwitched.Raise({previous, _tool});
}

void PawnInventory::UseTool(ToolType type) {
    if (_pawn->State()->Frozen()) return;
    // Takes the tool in hand on demand. If the pawn does not own it, the hand ends up empty and no
    // action starts.
    if (!_toolEquipped || EquippedToolType() != type) EquipTool(type);
    if (!_toolEquipped) return;
    const ToolEntity& entity = *_tool->Entity();
    _pawn->Actions()->ExecuteAction(PawnActions::State::UsingTool, entity.cooldown.GetRandom(),
                                    entity.actionAnimationId);
}

void PawnInventory::UpdateToolAttributes(Pawns::ToolSwitchEventArgs change) {
    // Removes only the hand modifiers, not everything under the id, because the old tool is
    // usually still owned and its health must remain.
    if (change.Old) _pawn->Attributes()->Remove(change.Old->Entity()->Id(), HandModifiers(*change.Old->Entity()));
    if (change.New) _pawn->Attributes()->Add(change.New->Entity()->Id(), HandModifiers(*change.New->Entity()));
}

void PawnInventory::SetArmor(Asset<ArmorData> armorData, ArmorCallback callback) {
    const auto loaded = [this, callback](Shared<ArmorEntity> entity) { SetArmor(entity, callback); };
    AssetManager::Repositories().armor->Get(armorData->Id(), _pawn->InThisLife<Shared<ArmorEntity>>(loaded));
}

void PawnInventory::SetArmor(Shared<ArmorEntity> armorEntity, ArmorCallback callback) {
    if (!armorEntity || !armorEntity->record) return;
    armorEntity->GetArmorTemplate(_pawn->InThisLife<Template<Armor>>([=, this](Template<Armor> armorTemplate) {
        if (!armorTemplate || !_pawn || !_pawn->SkinSet()) return;
        // Unlike tools, armor is not compared by level: any new piece replaces the worn one of its
        // type.
        if (const Ref<Armor> worn = WornArmor(armorEntity->type)) TakeBack(worn);
        const Ref<Armor> armor = PoolManager::Spawn(armorTemplate);
        armor->Initialize(_pawn, armorEntity, armorTemplate);
        PutOn(armor, callback);
    }));
}

void PawnInventory::PutOn(Ref<Armor> armor, const ArmorCallback& callback) {
    const ArmorType type = armor->Entity()->type;
    const Ref<Armor> previous = std::exchange(_armors[type], armor);
    _pawn->Effects()->Add(armor->Entity()->effects);
    // EquipArmor finds the piece by its type, so it has to be stored in the map first.
    EquipArmor(type);
    OnArmorSwitched.Raise({previous, armor});
    callback(armor);
}

void PawnInventory::TakeBack(Ref<Armor> armor) {
    _pawn->Attributes()->RemoveAll(ModifierKey(*armor));
    _pawn->Effects()->Remove(armor->Entity()->effects);
    PoolManager::Return(armor->ArmorTemplate(), armor);
}

void PawnInventory::ClearArmors() {
    // Emptied first, as in ClearTools, and again without a switch event, because TakeBack removes
    // the modifiers itself.
    for (const auto& [type, armor] : std::exchange(_armors, {})) {
        if (armor) TakeBack(armor);
    }
}

void PawnInventory::EquipArmor(ArmorType type) {
    if (const Ref<Armor> armor = WornArmor(type)) armor->Toggle(true, {.animate = true});
    _pawn->Health()->SetFullHealth();
}

void PawnInventory::UpdateArmorAttributes(Pawns::ArmorSwitchEventArgs change) {
    // The old piece must be cleared first. Both pieces usually have the same type and thus the
    // same key, so the opposite order would remove the modifiers just added.
    if (change.Old) _pawn->Attributes()->RemoveAll(ModifierKey(*change.Old));
    if (change.New) _pawn->Attributes()->Add(ModifierKey(*change.New), change.New->Entity()->attributeModifiers);
}
