#include "characters/pets/pet_repository.h"

#include "engine/core/log.h"
#include "shell/assets/asset_manager.h"

namespace Data::Repositories::PetsRepository {

void PetRepository::Get(const std::string& id, OnLoad onLoad) {
    if (id.empty()) return;
    if (const auto cached = _cache.find(id); cached != _cache.end()) return onLoad(CreateEntity(cached->second));
    const auto onLoaded = [this, onLoad](Asset<PetRecord> record) {
        if (!record) {
            Log::Error("Failed to load Pet's Record!");
            return onLoad(nullptr);
        }
        OnRecordLoaded(record, onLoad);
    };
    AssetManager::LoadAsset<PetRecord>("PetRecords/" + id + ".asset", {this, onLoaded}, false);
}

Shared<PetEntity> PetRepository::CreateEntity(const Asset<PetRecord>& record) const {
    return MakeShared<PetEntity>(record);
}

void PetRepository::OnRecordLoaded(const Asset<PetRecord>& record, const OnLoad& onLoad) {
    const auto [entry, added] = _cache.emplace(record->Name(), record);
    onLoad(CreateEntity(entry->second));
}

}  // namespace Data::Repositories::PetsRepository
