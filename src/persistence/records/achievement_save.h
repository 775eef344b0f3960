#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/save_base.h"

namespace Vornack::Achievements::Storage {

/// The stored state of one achievement.
struct AchievementSaveRecord {
    std::string id;                ///< "i"
    float value = 0;               ///< "v"
    bool completed = false;        ///< "c"
    std::int64_t completedAt = 0;  ///< "a": ticks since year 1; 0 when not completed
    bool claimed = false;          ///< "d"

    void Describe(Fields& fields);
};

}  // namespace Vornack::Achievements::Storage

/// The achievements. Their storage replaces an entry and marks the record.
class AchievementSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"AchievementSave", "", "AchievementSave", "1.0.0"};

    AchievementSave() : SaveBase(FORMAT) {}

    void Describe(Fields& fields) override;

    /// "r"
    std::vector<Vornack::Achievements::Storage::AchievementSaveRecord>& Records() { return _records; }
    /// "u"
    bool RetroactiveUpdatePerformed() const { return _retroactiveUpdatePerformed; }
    void SetRetroactiveUpdatePerformed(bool value) { _retroactiveUpdatePerformed = value; }

private:
    std::vector<Vornack::Achievements::Storage::AchievementSaveRecord> _records;
    bool _retroactiveUpdatePerformed = false;
};
