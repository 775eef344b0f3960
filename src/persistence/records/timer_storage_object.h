#pragma once

#include <cstdint>
#include <string>

class Fields;

namespace Qivra::Storage::Objects {

/// A persistent timer as the main record keeps it. Times are Unix seconds; 0 is unset.
struct TimerStorageObject {
    std::string id;
    std::int64_t startTime = 0;  ///< Unix seconds; 0 for none.
    std::int64_t endTime = 0;    ///< Written, never read.
    bool pausable = false;
    std::int64_t scheduledAt = 0;
    std::int64_t startedAt = 0;
    std::int64_t pausedAt = 0;
    std::int64_t pauseDuration = 0;  ///< Seconds.
    std::int64_t completeAt = 0;
    std::int64_t completedAt = 0;

    void Describe(Fields& fields);
};

}  // namespace Qivra::Storage::Objects
