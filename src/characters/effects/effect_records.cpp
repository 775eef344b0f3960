/*
 * Registers the concrete effect records and describes their fields to the data system. Each
 * Describe calls that of its base first, so lifeTime comes ahead of a record's own fields. The
 * records hold settings, and an EffectEntity made from one does the running.
 */
#include "characters/effects/effect_records.h"

#include "engine/core/type_name.h"
#include "engine/data/fields.h"

namespace Data::Repositories::EffectsRepository::Effects::Records {

REGISTER_ASSET(BountyEffectRecord);
REGISTER_ASSET(DebuffEffectRecord);
REGISTER_ASSET(GatherIncreaseEffectRecord);
REGISTER_ASSET(ImmunityEffectRecord);
REGISTER_ASSET(PacifistEffectRecord);
REGISTER_ASSET(RainbowFarmerEffectRecord);
REGISTER_ASSET(ResourceDamageIncreaseEffectRecord);
REGISTER_ASSET(SecondLifeEffectRecord);
REGISTER_ASSET(SleepyHeadEffectRecord);
REGISTER_ASSET(SpikedArmorEffectRecord);

// Since records are polymorphic, typeid gives the class of the actual object and not EffectRecord.
// Renaming a record class therefore changes this string, which the entity keeps as its own type.
std::string EffectRecord::Type() const {
    return TypeName(typeid(*this));
}

void EffectRecord::Describe(Fields& fields) {
    fields("lifeTime", lifeTime);
}

void IncreaseEffectRecord::Describe(Fields& fields) {
    EffectRecord::Describe(fields);
    fields("valueType", valueType);
    fields("value", value);
}

// Goes through IncreaseEffectRecord, so the order is lifeTime, valueType, value and then the key.
void BountyEffectRecord::Describe(Fields& fields) {
    IncreaseEffectRecord::Describe(fields);
    fields("productDataResourceKey", productDataResourceKey);
}

void GatherIncreaseEffectRecord::Describe(Fields& fields) {
    IncreaseEffectRecord::Describe(fields);
    fields("resourceType", resourceType);
}

void DebuffEffectRecord::Describe(Fields& fields) {
    EffectRecord::Describe(fields);
    // This is the kind of harm, which selects the resistance, immunity and particles. It is
    // unrelated to Type(), the name of the record's class.
    fields("type", type);
    fields("options", options);
    fields("damageInterval", damageInterval);
    fields("damageType", damageType);
    fields("damage", damage);
}

void ImmunityEffectRecord::Describe(Fields& fields) {
    EffectRecord::Describe(fields);
    fields("immunityType", immunityType);
}

// Lists valueType and value itself and calls EffectRecord directly, so a field added to
// IncreaseEffectRecord::Describe does not appear here.
void ResourceDamageIncreaseEffectRecord::Describe(Fields& fields) {
    EffectRecord::Describe(fields);
    fields("valueType", valueType);
    fields("value", value);
}

void SleepyHeadEffectRecord::Describe(Fields& fields) {
    EffectRecord::Describe(fields);
    fields("flatValue", flatValue);
}

void SpikedArmorEffectRecord::Describe(Fields& fields) {
    EffectRecord::Describe(fields);
    fields("percentageValue", percentageValue);
}

}  // namespace Data::Repositories::EffectsRepository::Effects::Records
