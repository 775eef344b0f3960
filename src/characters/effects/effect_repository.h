#pragma once

#include "characters/effects/effect_entity.h"

namespace Data::Repositories::EffectsRepository {

/// Makes a new effect entity for every request, from the record at "EffectRecords/ID.asset".
class EffectRepository : public IRepository<EffectEntity> {
public:
    /// A failed load is logged and never calls back.
    void Get(const std::string& id, OnLoad onLoad) override;

private:
    void OnRecordLoaded(const Asset<Effects::Records::EffectRecord>& record, const OnLoad& onLoad);

    std::map<std::string, Asset<Effects::Records::EffectRecord>> _cache;
};

}  // namespace Data::Repositories::EffectsRepository
