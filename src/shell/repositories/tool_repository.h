#pragma once

#include "characters/equipment/tool_data.h"
#include "shell/repositories/repository.h"

namespace Data::Repositories::ToolsRepository {

/// One element of `remoteToolStatsData`. A value of 0 keeps what was authored.
struct ToolRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    RangeF damage;
    float health = 0;
};

/// The run-time configuration of one tool.
class ToolEntity : public IEntity {
public:
    ToolEntity() = default;
    explicit ToolEntity(const Asset<ToolData>& record);

    const std::string& Id() const override { return _id; }
    void ApplyRemotes(const ToolRemoteRecord& remoteRecord);
    /// Takes the looks and the timing of another tool and keeps the stats.
    void ApplyRecordOverride(const ToolData& looks);

    template <class T = ::Tool>
    void GetToolTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(toolTemplateReference, callback, true);
    }
    template <class T = PickupObject>
    void GetPickupTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(toolPickupReference, callback, true);
    }

    Asset<ToolData> record;
    ToolType type = ToolType::None;
    Hand hand = Hand::Left;
    int level = 0;
    int actionAnimationId = 0;
    AssetReference toolTemplateReference;
    AssetReference toolPickupReference;
    AssetReference spriteReference;
    AssetReference offerSpriteReference;
    RangeF cooldown;
    RangeF holsterDelay;
    bool isGolden = false;
    bool isSkin = false;
    EffectRecordList effects;
    std::vector<::Pawns::Attributes::AttributeModifier> attributeModifiers;

private:
    std::string _id;
};

class ToolRepository : public RecordCachingRepository<ToolData, ToolEntity> {
public:
    ToolRepository();

    /// From the folder "Tools".
    void Get(const std::string& id, OnLoad onLoad) override;
    /// From the folder of the type.
    void Get(const std::string& id, ToolType type, OnLoad onLoad);
    void CreateEntity(const Asset<ToolData>& record, OnLoad onLoad) const override;

    /// Bare records, absent when the load fails.
    static void LoadToolData(ToolType type, int level, Action<Asset<ToolData>> callback);
    static void LoadToolData(ToolType type, const std::string& key, Action<Asset<ToolData>> callback);
    /// One entry for each name between ";", in the order of arrival.
    static void LoadToolsDataFromString(const std::string& toolsString,
                                        Action<const std::vector<Asset<ToolData>>&> callback);

private:
    std::map<std::string, ToolRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::ToolsRepository
