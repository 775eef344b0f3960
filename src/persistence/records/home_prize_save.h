#pragma once

#include <string>

#include "persistence/keyed_list.h"
#include "persistence/save_base.h"

namespace Misc {

/// How many of one home item were handed out as a prize.
struct HomePrizeUnlocked {
    std::string key;  ///< "k"
    int amount = 0;   ///< "a"

    void Describe(Fields& fields);
};

}  // namespace Misc

/// The record of a feature whose rewards include a limited number of home items.
class HomePrizeSave : public SaveBase {
public:
    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;

    /// Counts the prize and marks the record.
    void AddUnlockedHomeReward(const std::string& key, int amount);
    bool CanUseAsReward(const std::string& key, int maxAmount) const;

    /// "hp"
    const auto& UnlockedHomePrizes() const { return _unlockedHomePrizes; }

protected:
    using SaveBase::SaveBase;

    KeyedList<Misc::HomePrizeUnlocked, &Misc::HomePrizeUnlocked::key> _unlockedHomePrizes;
};
