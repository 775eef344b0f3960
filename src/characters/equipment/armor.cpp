/*
 * Binds a worn piece to its entity and chooses where it hangs by the entity's type: a helmet at
 * the head point, a chestplate at the chest point, with null for other types.
 */
#include "characters/equipment/armor.h"

#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/data/fields.h"
#include "shell/repositories/armor_repository.h"

REGISTER_COMPONENT(Armor);

namespace {

Ref<Transform> AttachPoint(const PawnSkin& skin, ArmorType type) {
    if (type == ArmorType::Helmet) return skin.HeadPoint();
    return type == ArmorType::Chestplate ? skin.ChestPoint() : nullptr;
}

}  // namespace

void Armor::Initialize(Ref<Pawn> pawn, Shared<ArmorEntity> entity, Template<Armor> armorTemplate,
                       Action<Ref<Armor>> callback) {
    _entity = std::move(entity);
    _armorData = _entity->record;
    Attach(AttachPoint(*pawn->Skin(), _entity->type), armorTemplate);
    // Set after Attach, so the piece ends at scale 1 under its attach point.
    GetTransform()->SetLocalScale(Vec3::ONE);
    callback(this);
}

Template<Armor> Armor::ArmorTemplate() const {
    return _original.As<Armor>();
}
