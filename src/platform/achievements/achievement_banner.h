#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/achievements/achievement_listing.h"
#include "platform/achievements/achievements.h"

class Image;
class Text;

namespace Platform {

/// The platform's own banner over the game when an achievement unlocks.
class AchievementBanner : public Component {
public:
    static void Show(const AchievementListing::Entry& entry);

private:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Ref<Text> title;
    Ref<Image> icon;

    float seconds = 3;  ///< Unscaled time on screen.

    float _shownFor = 0;
};

/// One achievement of the listing on the platform's card.
class AchievementCardRow : public Component {
public:
    void Show(const AchievementListing::Entry& entry, const PlatformAchievement* held);

private:
    void Describe(Fields& fields) override;

    Ref<Text> title;
    Ref<Text> progress;
    Ref<Text> date;
    Ref<Image> icon;
};

/// Lists every achievement of the listing with the signed-in account's progress and unlock date.
class AchievementsCard : public Component {
private:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Fill(std::vector<PlatformAchievement> held);

    Ref<Transform> list;
    Template<AchievementCardRow> row;
};

}  // namespace Platform
