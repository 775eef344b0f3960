#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Vornack::Achievements {

/// One authored achievement: what completes it and which update requests advance it.
class AchievementRecord : public AssetObject {
public:
    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    const std::string& DisplayNameKey() const { return displayNameKey; }
    void SetDisplayNameKey(std::string value) { displayNameKey = std::move(value); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }
    const std::vector<std::string>& UpdateValueRequestIds() const { return updateValueRequestIds; }
    void SetUpdateValueRequestIds(std::vector<std::string> value) { updateValueRequestIds = std::move(value); }

    void Describe(Fields& fields) override;

private:
    std::string id;              ///< Unique; the key of the entity and of its stored state.
    std::string displayNameKey;  ///< A text key.
    float maxValue = 1;          ///< The value at which it completes.
    std::vector<std::string> updateValueRequestIds;
};

}  // namespace Vornack::Achievements
