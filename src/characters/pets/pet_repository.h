#pragma once

#include <map>

#include "characters/pets/pet_records.h"

namespace Data::Repositories::PetsRepository {

/// Makes a new pet entity for every request, from the record at "PetRecords/ID.asset". Pets have no remote records.
class PetRepository : public IRepository<PetEntity> {
public:
    /// Nothing happens for an empty id. An id without a record, and a failed load, are logged and answer no entity, so
    /// that waiting callers go on.
    void Get(const std::string& id, OnLoad onLoad) override;
    Shared<PetEntity> CreateEntity(const Asset<PetRecord>& record) const;

private:
    void OnRecordLoaded(const Asset<PetRecord>& record, const OnLoad& onLoad);

    std::map<std::string, Asset<PetRecord>> _cache;
};

}  // namespace Data::Repositories::PetsRepository
