/*
 * Declares the armor entity, its remote patch and the repository that joins them. An entity copies
 * its values out of the authored record, so that a remote health or another piece's looks can
 * change the entity's own fields. Templates are loaded on request through the references the
 * entity holds at that moment.
 */
#pragma once

#include "characters/equipment/armor_data.h"
#include "shell/repositories/repository.h"

namespace Data::Repositories::ArmorsRepository {

/// One element of `remoteArmorStatsData`. A health of 0 keeps what was authored.
struct ArmorRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    float health = 0;
};

/// The run-time configuration of one armor piece.
class ArmorEntity : public IEntity {
public:
    // Has no record, an empty id and a type of None.
    ArmorEntity() = default;
    explicit ArmorEntity(const Asset<ArmorData>& record);

    const std::string& Id() const override { return _id; }
    void ApplyRemotes(const ArmorRemoteRecord& remoteRecord);
    /// Takes the looks of another piece and keeps the stats.
    void ApplyRecordOverride(const ArmorData& looks);

    template <class T = ::Armor>
    void GetArmorTemplate(TemplateCallback<T> callback) const {
        // Uses the entity's reference, not the record's, so it follows ApplyRecordOverride.
        AssetManager::LoadTemplate<T>(armorTemplateReference, callback, true);
    }
    template <class T = PickupObject>
    void GetPickupTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(armorPickupReference, callback, true);
    }

    Asset<ArmorData> record;
    ArmorType type = ArmorType::None;
    int level = 0;
    AssetReference armorTemplateReference;
    AssetReference armorPickupReference;
    AssetReference spriteReference;
    AssetReference offerSpriteReference;
    EffectRecordList effects;
    // The entity's own list; ApplyRemotes edits the Health entries here.
    std::vector<::Pawns::Attributes::AttributeModifier> attributeModifiers;

private:
    std::string _id;
};

class ArmorRepository : public RecordCachingRepository<ArmorData, ArmorEntity> {
public:
    ArmorRepository();

    void Get(const std::string& id, OnLoad onLoad) override;
    void CreateEntity(const Asset<ArmorData>& record, OnLoad onLoad) const override;

    /// Bare records, absent when the load fails.
    static void LoadArmorData(ArmorType type, int level, Action<Asset<ArmorData>> callback);
    static void LoadArmorData(const std::string& key, Action<Asset<ArmorData>> callback);

private:
    // Keyed by armor id and filled in the constructor only, so a configuration refreshed later has
    // no effect on it.
    std::map<std::string, ArmorRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::ArmorsRepository
