#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/save_base.h"

namespace Qivra::Storage::Objects {

/// The stored state of a limited refinery. Times are Unix seconds; 0 is unset.
struct LimitedRefineryEntityStorageObject {
    std::string id;
    int inputAmount = 0;
    int outputAmount = 0;
    std::int64_t outputAt = 0;  ///< Unix seconds of a `DateTime` from which the batch counts; 0 while not refining.
    int levelIndex = 0;
    std::int64_t timerStartedAt = 0;  ///< Unix seconds; 0 for none.
    int state = 0;                    ///< `LimitedRefineryState` flags.
    bool offerUnlocked = false;

    void Describe(Fields& fields);
};

}  // namespace Qivra::Storage::Objects

/// The limited refineries. Their repository replaces an object and marks the record.
class LimitedRefinerySave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"LimitedRefinerySave", "", "LimitedRefinery", "1.0.0"};

    LimitedRefinerySave() : SaveBase(FORMAT) {}

    void Describe(Fields& fields) override;

    /// "lr"
    std::vector<Qivra::Storage::Objects::LimitedRefineryEntityStorageObject>& LimitedRefineries() {
        return _limitedRefineries;
    }

private:
    std::vector<Qivra::Storage::Objects::LimitedRefineryEntityStorageObject> _limitedRefineries;
};
