#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Platform {

/// The achievements that the platform knows, as the game's publisher registered them with it.
class AchievementListing : public AssetObject {
public:
    static constexpr char ADDRESS[] = "platform/achievements";

    struct Entry {
        void Describe(Fields& fields);

        std::string id;
        std::string titleKey;  ///< A text key.
        AssetReference icon;
    };

    const Entry* Find(const std::string& id) const;
    void Describe(Fields& fields) override;

    std::vector<Entry> achievements;
};

}  // namespace Platform
