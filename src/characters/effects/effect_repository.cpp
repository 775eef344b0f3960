/*
 * Turns an effect id into a new entity. A cached record answers inside the call itself; any other
 * is loaded first and then kept for later requests.
 */
#include "characters/effects/effect_repository.h"

namespace Data::Repositories::EffectsRepository {

using Effects::Records::EffectRecord;

void EffectRepository::Get(const std::string& id, OnLoad onLoad) {
    if (const auto cached = _cache.find(id); cached != _cache.end()) {
        return onLoad(EffectEntity::CreateEntity(cached->second));
    }
    const std::string address = "EffectRecords/" + id + ".asset";
    const auto onLoaded = [this, address, onLoad](Asset<EffectRecord> record) {
        if (!record) return Log::Error("Failed to load Effect record of address " + address + ".");
        OnRecordLoaded(record, onLoad);
    };
    AssetManager::LoadAsset<EffectRecord>(address, {this, onLoaded}, false);
}

void EffectRepository::OnRecordLoaded(const Asset<EffectRecord>& record, const OnLoad& onLoad) {
    // When two requests for one id load at the same time, emplace keeps the record stored first,
    // and both requests still get an entity.
    _cache.emplace(record->Name(), record);
    onLoad(EffectEntity::CreateEntity(record));
}

}  // namespace Data::Repositories::EffectsRepository
