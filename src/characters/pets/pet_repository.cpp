/*
 * Turns a pet id into a fresh entity, caching the loaded record but not the entity. A cached id is
 * answered inside the call to Get, while the first request goes through the asset loader, so
 * callers must cope with the callback running before Get returns.
 */
#include "characters/pets/pet_repository.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "shell/assets/asset_manager.h"

namespace Data::Repositories::PetsRepository {

namespace {

void AnswerMissing(const PetRepository::OnLoad& onLoad) {
    Log::Error("Failed to load Pet's Record!");
    onLoad(nullptr);
}

}  // namespace

void PetRepository::Get(const std::string& id, OnLoad onLoad) {
    if (id.empty()) return;
    // The cache is keyed by the record's name, so a hit needs that name to equal the requested id.
    if (const auto cached = _cache.find(id); cached != _cache.end()) return onLoad(CreateEntity(cached->second));
    // The remote configuration can name a pet that the content lacks; that is this line alone, not the loader's too.
    const std::string address = "PetRecords/" + id + ".asset";
    if (!Assets::Exists(address)) return AnswerMissing(onLoad);
    const auto onLoaded = [this, onLoad](Asset<PetRecord> record) {
        if (!record) return AnswerMissing(onLoad);
        OnRecordLoaded(record, onLoad);
    };
    AssetManager::LoadAsset<PetRecord>(address, {this, onLoaded}, false);
}

Shared<PetEntity> PetRepository::CreateEntity(const Asset<PetRecord>& record) const {
    return MakeShared<PetEntity>(record);
}

void PetRepository::OnRecordLoaded(const Asset<PetRecord>& record, const OnLoad& onLoad) {
    // If two loads of one pet overlap, emplace keeps the first record and both callers get
    // entities made from it.
    const auto [entry, added] = _cache.emplace(record->Name(), record);
    onLoad(CreateEntity(entry->second));
}

}  // namespace Data::Repositories::PetsRepository
