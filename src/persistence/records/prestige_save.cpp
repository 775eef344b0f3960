/*
 * Keeps prestige experience and the level in step, counts granted skills and answers whether a
 * reward waits to be claimed. Experience is a running total; beside it stands the total at which
 * the current level began, and AddPrestige moves level and base together. Reward claims are stored
 * by level and position, and Initialize pads their lists so that later lookups by position hold.
 * Most changing operations take a flag that decides whether the record is marked, and raise their
 * events either way.
 */
#include "persistence/records/prestige_save.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/data/fields.h"
#include "persistence/stored_values.h"
#include "progression/prestige/prestige.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"

void PrestigeSkillSave::Describe(Fields& fields) {
    fields("k", key);
    fields("c", count);
}

void PrestigeSave::PrestigeProgressionSaveData::Describe(Fields& fields) {
    fields("r", rewardClaimed);
    fields("f", freeIntermediateClaimed);
    fields("p", paidIntermediateClaimed);
}

void PrestigeSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("pl", _prestigeLevel).AtLeast(0);
    fields("pv", _prestigeExperience).AtLeast(0);
    fields("pb", _prestigeLevelBaseExperience).AtLeast(0);
    // This is a percentage taken off, so more than 100 would turn refining times negative.
    fields("ru", _refinerySpeedUpgrade).Within(0, 100);
    fields("po", _lastPrestigeExperience).AtLeast(0);
    fields("pi", _lastPrestigeLevel).AtLeast(0);
    fields("mpl", _maxPrestigeLevelReached).AtLeast(0);
    fields("ps", _prestigeSkills);
    fields("rp", _prestigeRewardProgression);
    fields("pp", _prestigePassesBought);
}

int PrestigeSave::ExperienceOfLevel(int level) {
    return Prestige::GetPrestigeLevelExperience(level);
}

void PrestigeSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    _prestigeLevel = std::max(_prestigeLevel, 0);
    for (PrestigeProgressionSaveData& level : _prestigeRewardProgression) {
        // IntermediateUnclaimed reads with at(), which throws on a list that is too short. A saved
        // list of 3 claims therefore grows to 5.
        PadToLength(level.freeIntermediateClaimed, INTERMEDIATE_REWARD_COUNT);
        PadToLength(level.paidIntermediateClaimed, INTERMEDIATE_REWARD_COUNT);
    }
}

void PrestigeSave::Migrate(std::string_view) {
    // 5.0.0: prestige starts afresh: its levels, skills, rewards and passes are cleared.
    if (!SavedBefore("5.0.0")) return;
    // A base of 0 belongs to level 0, so the three values agree again.
    SetPrestige(0, 0, 0);
    _refinerySpeedUpgrade = _lastPrestigeExperience = _lastPrestigeLevel = _maxPrestigeLevelReached = 0;
    _prestigeSkills.clear();
    _prestigeRewardProgression.clear();
    _prestigePassesBought.clear();
}

void PrestigeSave::AddPrestige(int amount, bool save) {
    // Taking away more than there is ends at 0, and adding stops at the largest int instead of
    // wrapping.
    _prestigeExperience = std::max(0, SaturatingSum(_prestigeExperience, amount));
    const bool levelChanged = MoveLevelToExperience();
    SaveIf(save);

    // After a drop the listeners get the level just above the new one: falling from 5 to 4 passes
    // 5, falling from 5 to 3 passes 4. If the level held, they get the current level.
    if (amount < 0) EventManager::Events.OnPrestigeDecreased.Raise(SaturatingSum(_prestigeLevel, levelChanged ? 1 : 0));
    if (levelChanged) {
        // Losing experience leaves the highest level reached as it is.
        _maxPrestigeLevelReached = std::max(_maxPrestigeLevelReached, _prestigeLevel);
        Analytics::AnalyticsHomePlanet::TrackPrestigeUpgrade(_prestigeLevel);
        EventManager::Events.OnPrestigeLevelChanged.Raise();
    }
    EventManager::Events.OnPrestigeSaved.Raise();
}

// Returns whether the level moved. Suppose levels 0, 1 and 2 cost 100, 200 and 300. A total of 350
// from level 0 passes bases 100 and 300 and stops at level 2, as the 50 left are less than 300. If
// the total then falls to 250, it is below 300, so the level returns to 1 and the base to 300 -
// 200 = 100.
bool PrestigeSave::MoveLevelToExperience() {
    const int levelBefore = _prestigeLevel;
    // The level is lowered before its cost is looked up, so exactly the amount added on the way up
    // comes off the base.
    while (_prestigeLevel > 0 && _prestigeExperience < _prestigeLevelBaseExperience) {
        _prestigeLevelBaseExperience -= ExperienceOfLevel(--_prestigeLevel);
    }
    // Reaching the cost exactly is enough to move up. The subtraction is done in 64 bits so that
    // it can't overflow.
    while (std::int64_t{_prestigeExperience} - _prestigeLevelBaseExperience >= ExperienceOfLevel(_prestigeLevel)) {
        _prestigeLevelBaseExperience += ExperienceOfLevel(_prestigeLevel);
        Increase(_prestigeLevel);
    }
    return _prestigeLevel != levelBefore;
}

void PrestigeSave::SetPrestige(int prestigeLevel, int prestigeExperience, int prestigeLevelBaseExperience) {
    _prestigeLevel = prestigeLevel;
    _prestigeExperience = prestigeExperience;
    _prestigeLevelBaseExperience = prestigeLevelBaseExperience;
}

// The result shares the stored entry, so changing it changes the save; an unknown key gives null.
Shared<PrestigeSkillSave> PrestigeSave::FindSkill(const std::string& key) const {
    const auto found = std::ranges::find_if(_prestigeSkills, [&](const auto& skill) { return skill->key == key; });
    return found == _prestigeSkills.end() ? nullptr : *found;
}

void PrestigeSave::AddSkill(const std::string& key, bool save) {
    auto skill = FindSkill(key);
    // A new entry starts at count 0, and the increase below makes it 1.
    if (!skill) skill = _prestigeSkills.emplace_back(MakeShared<PrestigeSkillSave>(PrestigeSkillSave{key}));
    Increase(skill->count);
    SaveIf(save);
    EventManager::Events.OnPrestigeSkillAdded.Raise(skill);
    EventManager::Events.OnPrestigeSkillListChanged.Raise();
}

void PrestigeSave::RemoveSkill(const std::string& key, bool save) {
    if (const auto skill = FindSkill(key)) {
        // Listeners are told before the count falls, so they still see the old one; AddSkill tells
        // them after the rise. The entry stays in the list even at 0, and an unknown key raises
        // only the list event.
        EventManager::Events.OnPrestigeSkillRemoved.Raise(skill);
        Increase(skill->count, -1);
    }
    SaveIf(save);
    EventManager::Events.OnPrestigeSkillListChanged.Raise();
}

void PrestigeSave::WithdrawTutorialPortal(bool save) {
    if (_prestigeRewardProgression.empty()) return;
    _prestigeRewardProgression[0].rewardClaimed = false;
    SaveIf(save);
    EventManager::Events.OnPrestigeSkillListChanged.Raise();
}

void PrestigeSave::WithdrawTutorialRewards(bool save) {
    // The free rewards that the home tutorial claims, where the prestige track places them: the tiles and the oak
    // blueprint at the top of level 1, the lumberjack first in level 2.
    struct TrackPlace {
        std::size_t level;
        std::size_t position;
    };
    constexpr std::array<TrackPlace, 3> TUTORIAL_REWARDS{{{1, 3}, {1, 4}, {2, 0}}};
    for (const TrackPlace place : TUTORIAL_REWARDS) {
        // A save may hold fewer levels than the track places need; those places have no claim to
        // take back.
        if (place.level >= _prestigeRewardProgression.size()) continue;
        std::vector<bool>& claimed = _prestigeRewardProgression[place.level].freeIntermediateClaimed;
        if (place.position < claimed.size()) claimed[place.position] = false;
    }
    SaveIf(save);
    EventManager::Events.OnPrestigeSkillListChanged.Raise();
}

// The paid reward counts only once some pass was bought. Both arguments must be in range, as at()
// throws otherwise.
bool PrestigeSave::IntermediateUnclaimed(int level, int position) const {
    const PrestigeProgressionSaveData& claims = _prestigeRewardProgression.at(level);
    return !claims.freeIntermediateClaimed.at(position) ||
           (!_prestigePassesBought.empty() && !claims.paidIntermediateClaimed.at(position));
}

bool PrestigeSave::HaveUnclaimedRewards() const {
    // Levels below the current one are complete, so their rewards are due without comparing
    // experience. With 3 stored levels and a player at level 5, only those 3 are looked at.
    const int passedLevels = std::min(static_cast<int>(_prestigeRewardProgression.size()), _prestigeLevel);
    for (int level = 0; level < passedLevels; ++level) {
        if (!_prestigeRewardProgression[level].rewardClaimed) return true;
        // Level 0 has no intermediate rewards to check, hence the condition on the level.
        for (int position = 0; level > 0 && position < INTERMEDIATE_REWARD_COUNT; ++position) {
            if (IntermediateUnclaimed(level, position)) return true;
        }
    }
    const auto& table = AssetManager::Assets().prestigeRewardsData;
    if (!table || table->LevelCount() == 0) return false;
    // Now comes the level in progress, held to the last one in the table. With 3 stored levels and
    // a player at level 5 this is 3, which has no stored claims, so the answer is no.
    const int level = std::min(passedLevels, table->LevelCount() - 1);
    if (level <= 0 || level >= static_cast<int>(_prestigeRewardProgression.size())) return false;
    const auto& rewards = table->PrestigeRewards()[level].IntermediateRewards();
    for (int position = 0; position < static_cast<int>(rewards.size()) && position < INTERMEDIATE_REWARD_COUNT;
         ++position) {
        // The requirement is compared with the total experience, not with the part gained in this
        // level.
        if (_prestigeExperience >= rewards[position].PrestigeExpRequired() && IntermediateUnclaimed(level, position))
            return true;
    }
    return false;
}
