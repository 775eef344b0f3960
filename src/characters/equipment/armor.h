#pragma once

#include "characters/equipment/equipment_piece.h"
#include "engine/assets/asset.h"

class ArmorData;

namespace Data::Repositories::ArmorsRepository {
class ArmorEntity;
}

/// A helmet or chestplate that a character wears.
class Armor : public EquipmentPiece {
public:
    using ArmorEntity = Data::Repositories::ArmorsRepository::ArmorEntity;

    /// Hangs the piece, hidden, at the head or the chest and calls back at once.
    void Initialize(Ref<Pawn> pawn, Shared<ArmorEntity> entity, Template<Armor> armorTemplate,
                    Action<Ref<Armor>> callback = {});

    const Shared<ArmorEntity>& Entity() const { return _entity; }
    const Asset<ArmorData>& GetArmorData() const { return _armorData; }
    Template<Armor> ArmorTemplate() const;

private:
    Shared<ArmorEntity> _entity;
    Asset<ArmorData> _armorData;
};
