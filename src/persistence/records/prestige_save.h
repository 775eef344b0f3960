#pragma once

#include <string>
#include <vector>

#include "persistence/save_base.h"

/// How often a skill was granted.
struct PrestigeSkillSave {
    std::string key;  ///< "k"
    int count = 0;    ///< "c": may fall below 0

    void Describe(Fields& fields);
};

/// The player's prestige: level, experience, skills and what was claimed of the reward track. Setters only store.
class PrestigeSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"PrestigeSave", "", "PrestigeSaveData", "5.0.0"};
    static constexpr int INTERMEDIATE_REWARD_COUNT = 5;

    using PrestigeSkillSave = ::PrestigeSkillSave;

    /// What was claimed of one level of the reward track.
    struct PrestigeProgressionSaveData {
        bool rewardClaimed = false;                                                                ///< "r"
        std::vector<bool> freeIntermediateClaimed = std::vector<bool>(INTERMEDIATE_REWARD_COUNT);  ///< "f"
        std::vector<bool> paidIntermediateClaimed = std::vector<bool>(INTERMEDIATE_REWARD_COUNT);  ///< "p"

        void Describe(Fields& fields);
    };

    PrestigeSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// The experience that it takes to get from this level to the next.
    static int ExperienceOfLevel(int level);

    /// Adds experience, or takes it away, and moves the level to match.
    void AddPrestige(int amount, bool save);
    /// Neither marks nor raises anything.
    void SetPrestige(int prestigeLevel, int prestigeExperience, int prestigeLevelBaseExperience);
    void AddSkill(const std::string& key, bool save);
    void RemoveSkill(const std::string& key, bool save);
    void WithdrawTutorialPortal(bool save);
    void WithdrawTutorialRewards(bool save);
    bool HaveUnclaimedRewards() const;

    /// "pl"
    int PrestigeLevel() const { return _prestigeLevel; }
    /// "pv": in total
    int PrestigeExperience() const { return _prestigeExperience; }
    /// "pb": the total at which the level began
    int PrestigeLevelBaseExperience() const { return _prestigeLevelBaseExperience; }
    /// "ru": percent taken off refining times
    int RefinerySpeedUpgrade() const { return _refinerySpeedUpgrade; }
    void SetRefinerySpeedUpgrade(int value) { _refinerySpeedUpgrade = value; }
    /// "po"
    int LastPrestigeExperience() const { return _lastPrestigeExperience; }
    void SetLastPrestigeExperience(int value) { _lastPrestigeExperience = value; }
    /// "pi"
    int LastPrestigeLevel() const { return _lastPrestigeLevel; }
    void SetLastPrestigeLevel(int value) { _lastPrestigeLevel = value; }
    /// "mpl"
    int MaxPrestigeLevelReached() const { return _maxPrestigeLevelReached; }
    /// "ps"
    const std::vector<Shared<PrestigeSkillSave>>& PrestigeSkills() const { return _prestigeSkills; }
    /// "rp": by level
    std::vector<PrestigeProgressionSaveData>& PrestigeRewardProgression() { return _prestigeRewardProgression; }
    /// "pp": `PrestigePassType` numbers
    std::vector<int>& PrestigePassesBought() { return _prestigePassesBought; }

private:
    void Migrate(std::string_view data) override;
    bool MoveLevelToExperience();
    Shared<PrestigeSkillSave> FindSkill(const std::string& key) const;
    bool IntermediateUnclaimed(int level, int position) const;

    int _prestigeLevel = 0;
    int _prestigeExperience = 0;
    int _prestigeLevelBaseExperience = 0;
    int _refinerySpeedUpgrade = 0;
    int _lastPrestigeExperience = 0;
    int _lastPrestigeLevel = 0;
    int _maxPrestigeLevelReached = 0;
    std::vector<Shared<PrestigeSkillSave>> _prestigeSkills;
    std::vector<PrestigeProgressionSaveData> _prestigeRewardProgression;
    std::vector<int> _prestigePassesBought;
};
