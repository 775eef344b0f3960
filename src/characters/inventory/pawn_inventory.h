#pragma once

#include <array>
#include <span>

#include "characters/equipment/equipment_types.h"
#include "characters/equipment/switch_event_args.h"
#include "characters/pawn/pawn_component.h"
#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"

class ArmorData;
class ToolData;

namespace Data::Repositories::ArmorsRepository {
class ArmorEntity;
}
namespace Data::Repositories::ToolsRepository {
class ToolEntity;
}

/// The tools and armor of a character, one of each type, with the bonuses that they give.
class PawnInventory : public PawnComponent {
public:
    using ToolEntity = Data::Repositories::ToolsRepository::ToolEntity;
    using ArmorEntity = Data::Repositories::ArmorsRepository::ArmorEntity;
    using ToolCallback = Action<Ref<Tool>>;
    using ArmorCallback = Action<Ref<Armor>>;

    void Initialize(Ref<Pawn> pawn) override;
    void OnUpdate(float deltaTime) override;
    void OnDeath(AttackType attackType, Ref<Pawn> killer) override;
    void OnDeactivated() override;

    /// The kind's default tool of the highest level, if it has one of the type.
    virtual Asset<ToolData> GetDefaultTool(ToolType type) const;
    /// May end in a later frame. A tool below the owned one is refused, and then never calls back.
    virtual void SetTool(Asset<ToolData> toolData, ToolCallback callback = {});
    virtual void SetTool(Shared<ToolEntity> toolEntity, ToolCallback callback = {});
    /// A type that is not owned, such as `None`, empties the hand.
    virtual void EquipTool(ToolType type, bool force = false);
    /// Takes the tool in hand and starts a swing.
    virtual void UseTool(ToolType type);
    virtual bool HasTool(ToolType type) const { return _tools.contains(type); }
    /// `type` becomes the first of the list that is owned, or the axe.
    virtual bool HasTool(std::span<const ToolType> types, ToolType& type) const;
    virtual void ClearTools();

    virtual void SetArmor(Asset<ArmorData> armorData, ArmorCallback callback = {});
    virtual void SetArmor(Shared<ArmorEntity> armorEntity, ArmorCallback callback = {});
    /// Shows the worn piece, and heals fully.
    virtual void EquipArmor(ArmorType type);
    virtual void ClearArmors();

    bool ToolEquipped() const { return _toolEquipped; }
    /// The tool in hand; absent while the hand is empty.
    Ref<Tool> GetTool() const { return _tool; }
    ToolType EquippedToolType() const;
    /// What is owned of a type, if anything.
    Ref<Tool> OwnedTool(ToolType type) const;
    Ref<Armor> WornArmor(ArmorType type) const;
    const OrderedMap<ToolType, Ref<Tool>>& Tools() const { return _tools; }
    const OrderedMap<ArmorType, Ref<Armor>>& Armors() const { return _armors; }

    void Describe(Fields& fields) override;

    SceneEvent<Pawns::ToolSwitchEventArgs> OnToolSwitched;
    SceneEvent<Pawns::ArmorSwitchEventArgs> OnArmorSwitched;

protected:
    void Teardown() override;

private:
    void DetachHandlers();
    bool MakeRoomFor(const ToolEntity& entity);
    void PutIn(Ref<Tool> tool, const ToolCallback& callback);
    void PutOn(Ref<Armor> armor, const ArmorCallback& callback);
    void TakeBack(Ref<Tool> tool);
    void TakeBack(Ref<Armor> armor);
    void UpdateToolAttributes(Pawns::ToolSwitchEventArgs change);
    void UpdateArmorAttributes(Pawns::ArmorSwitchEventArgs change);

    bool _toolEquipped = false;
    Ref<Tool> _tool;
    OrderedMap<ToolType, Ref<Tool>> _tools;
    /// The same by the type's number, for the lookups of every frame.
    std::array<Ref<Tool>, static_cast<std::size_t>(ToolType::Universal) + 1> _toolsByType;
    OrderedMap<ArmorType, Ref<Armor>> _armors;
};
