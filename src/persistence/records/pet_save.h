#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/save_base.h"

/// A pet that is unlocked for good.
struct PetSaveRecord {
    std::string id;

    bool operator==(const PetSaveRecord&) const = default;
    std::string ToString() const;
    void Describe(Fields& fields);
};

/// The pet that a pickup lends for a while. Its operations mark the hub's pet record.
struct TemporaryPetSave {
    std::int64_t petActivationEpochTime = 0;  ///< "a": server epoch seconds (the device's clock offline); 0 for none
    std::vector<int> usedPickupIndexes;       ///< "b"
    int freeActivationCount = 0;              ///< "c"

    void ActivatePet();
    void SetPickupUsed(int id);
    /// Seconds; negative once the time is over.
    int GetRemainingTime() const;
    void Describe(Fields& fields);
};

/// The unlocked pets, and the one that follows the player.
class PetSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"PetSave", "", "PetSaveData", "1.0.1"};
    static constexpr const char* CLOUDY_ID = "PetCloudy";

    PetSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    void UnlockPet(const std::string& id, bool equip);
    /// Any pet can be equipped, unlocked or not: that is how the temporary one follows.
    void EquipPet(const std::string& id);
    void UnequipPet() { EquipPet({}); }
    void DeletePet(std::string id);

    std::optional<PetSaveRecord> GetPetSaveRecord(const std::string& id) const;
    bool IsCurrent(const std::string& id) const { return _currentPetId == id; }
    bool IsPetEquipped() const { return !_currentPetId.empty(); }
    bool IsPetUnlocked(const std::string& id) const { return GetPetSaveRecord(id).has_value(); }

    /// "c": empty when no pet follows
    const std::string& CurrentPetId() const { return _currentPetId; }
    /// "a"
    const std::vector<PetSaveRecord>& UnlockedPetRecords() const { return _unlockedPetRecords; }
    /// "b"
    TemporaryPetSave& GetTemporaryPetSave() { return _temporaryPetSave; }

private:
    void Migrate(std::string_view data) override;
    void CheckTemporaryPetOnLevelLoad();

    std::string _currentPetId;
    std::vector<PetSaveRecord> _unlockedPetRecords;
    TemporaryPetSave _temporaryPetSave;
};
