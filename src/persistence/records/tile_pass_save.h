#pragma once

#include <string>
#include <vector>

#include "persistence/save_base.h"

/// The tile pass of every planet. A reward index is the number of opened tiles at which the reward unlocks.
class TilePassSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"TilePassSave", "", "TilePass", "1.0.1"};

    /// Which tracks of one reward were claimed.
    struct TilePassItemSave {
        int rewardIndex = 0;           ///< "i"
        bool baseReward = false;       ///< "b"
        bool premiumReward = false;    ///< "p"
        bool legendaryReward = false;  ///< "l"

        void Describe(Fields& fields);
    };

    /// The claims of one level.
    struct TilePassProgress {
        std::string levelId;                  ///< "ld"
        std::vector<TilePassItemSave> items;  ///< "tp"

        void Describe(Fields& fields);
    };

    /// The passes bought for one level.
    struct IapPurchases {
        std::string levelId;     ///< "ld"
        bool premium = false;    ///< "p"
        bool legendary = false;  ///< "l"

        void Describe(Fields& fields);
    };

    TilePassSave() : SaveBase(FORMAT) {}

    void Describe(Fields& fields) override;

    bool FreeClaimed(const std::string& levelId, int rewardIndex) const;
    bool PremiumClaimed(const std::string& levelId, int rewardIndex) const;
    bool LegendaryClaimed(const std::string& levelId, int rewardIndex) const;
    bool HasPremium(const std::string& levelId) const;
    bool HasLegendary(const std::string& levelId) const;

    /// Makes sure that the reward has an item. Does not mark.
    TilePassItemSave& AddProgress(const std::string& levelId, int rewardIndex);
    void ClaimFree(const std::string& levelId, int rewardIndex);
    void ClaimPremium(const std::string& levelId, int rewardIndex);
    void ClaimLegendary(const std::string& levelId, int rewardIndex);
    void PremiumPurchased(const std::string& levelId);
    void LegendaryPurchased(const std::string& levelId);

    /// "p"
    const std::vector<TilePassProgress>& Progress() const { return _progress; }
    /// "ip"
    const std::vector<IapPurchases>& Iaps() const { return _iaps; }

private:
    void Migrate(std::string_view data) override;
    bool CloudyIsOwed() const;
    TilePassItemSave ClaimsOf(const std::string& levelId, int rewardIndex) const;

    std::vector<TilePassProgress> _progress;
    std::vector<IapPurchases> _iaps;
};
