/*
 * Declares the analytics calls of four gameplay features as classes of static methods, so a caller
 * reports an event without creating or holding an instance. The classes declare no data and share
 * nothing with one another; what an event says is carried by the arguments of its call. Texts and
 * lists arrive by const reference, numbers by value.
 */
#pragma once

#include <string>
#include <vector>

// A forward declaration is enough for a reference to a vector; code that builds the vector needs
// the full type.
struct ResourceInfo;

namespace Analytics {

/// The events of challenge levels.
class AnalyticsChallenges {
public:
    // Both arguments are strings, so swapped ones still compile: the type goes before the level
    // name, here and in the next two calls.
    static void TrackChallengeStarted(const std::string& challengeType, const std::string& levelName);
    static void TrackChallengeCompleted(const std::string& challengeType, const std::string& levelName);
    static void TrackChallengeFailed(const std::string& challengeType, const std::string& levelName);
    static void TrackVIPRushed(const std::string& challengeType);
    static void TrackBoost(const std::string& challengeType, int boostNumber);
    static void TrackReviveOffered();
    static void TrackReviveTaken();
};

/// The events of the home planet and of prestige.
class AnalyticsHomePlanet {
public:
    using Text = const std::string&;

    // Text is a reference: a literal passed here becomes a temporary string that dies after the
    // call, so a text that is kept must be copied.
    static void TrackHomePlanetQuestStarted(int index, Text questName);
    static void TrackHomePlanetQuestCompleted(int index, Text questName);
    static void TrackHomePlanetTutorialStep(int index, Text stepName);
    static void TrackHomePlanetUnlocked();
    static void TrackPrestigeUpgrade(int prestigeLevel);
    static void TrackPrestigeReward(Text type, Text name, int amount);
    static void TrackHomePlanetBuild(int prestige, Text type, Text name, Text built);
    // The compiler cannot tell the three texts apart, nor the two numbers, so their order is the
    // caller's duty.
    static void TrackHomePlanetBuildingUpgrade(Text type, Text name, int upgrade, Text upgradeType, int level);
    static void TrackHomePlanetBuildingSold(Text type, Text name, int level);
    static void TrackOfflineBonus(const std::vector<ResourceInfo>& resources);
};

/// The events of a planet's objective chain.
class AnalyticsObjectives {
public:
    static void TrackCurrentObjective(int index);
    static void TrackObectiveStartTime(int index, const std::string& name, const std::string& planetKey);
    static void TrackObjectiveEndTime(int index, const std::string& name, const std::string& planetKey);
};

/// The events of the rotating quests and their grand prize.
class AnalyticsQuest {
public:
    /// One event for every quest slot.
    static void TrackQuestStarted();
    static void TrackQuestCompleted(const std::string& questKey);
    static void TrackQuestReroll();
    static void TrackQuestGrandPrizeReceived();
    static void TrackQuestGrandPrizeBoosted();
    static void TrackGrandPrizeBoostShown();
};

}  // namespace Analytics
