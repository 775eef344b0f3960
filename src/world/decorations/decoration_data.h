#pragma once

#include <string>
#include <vector>

#include "home/items/home_item_data.h"

/// The looks of a decoration over the prestige levels.
class DecorationData : public HomeItemData {
public:
    struct DecorationLevel {
        /// The index wraps round.
        std::string GetTemplateAddress(const std::string& directory, int variantIndex) const;
        void Describe(Fields& fields);

        int level = 0;  ///< The prestige level from which this look applies.
        std::vector<std::string> variantAddresses;
    };

    /// The look of that level, else the highest below it; null when all are higher.
    const DecorationLevel* GetClosestDecorationLevel(int level) const;

    void Describe(Fields& fields) override;

    std::string directory = "Decorations";
    std::vector<DecorationLevel> decorationLevels;
    bool claimable = false;  ///< It is a reward of the prestige track, at `claimLevel`.
    int claimLevel = 0;
};
