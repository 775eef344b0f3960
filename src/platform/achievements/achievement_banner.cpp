/*
 * Shows achievements on screen in two places. The banner is created from a template, filled once
 * and removes itself when its time is up. The card asks the achievement service for the account's
 * achievements when it is activated, and on the answer creates one row for each entry of the
 * listing, matched by id.
 */
#include "platform/achievements/achievement_banner.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"

namespace Platform {

REGISTER_COMPONENT(AchievementBanner);
REGISTER_COMPONENT(AchievementCardRow);
REGISTER_COMPONENT(AchievementsCard);

namespace {

void ShowIcon(const Ref<Image>& image, const AssetReference& icon) {
    // Without an icon the image keeps the sprite that it came with.
    if (icon) image->SetSprite(Assets::Get<Sprite>(icon.address));
}

}  // namespace

void AchievementBanner::Show(const AchievementListing::Entry& entry) {
    const Ref<AchievementBanner> banner =
        Instantiate(Assets::GetTemplate<AchievementBanner>("platform/achievement_banner"));
    // Keeps the banner up through a change of scene; OnFrame still ends it in time.
    banner->GetObject()->KeepAcrossScenes();
    banner->title->SetText(Localize(entry.titleKey));
    ShowIcon(banner->icon, entry.icon);
}

void AchievementBanner::Describe(Fields& fields) {
    fields("title", title);
    fields("icon", icon);
    fields("seconds", seconds);
}

void AchievementBanner::OnFrame() {
    // Unscaled time runs on while the game's time is slowed or stopped, so a pause does not hold
    // the banner on screen.
    _shownFor += Time::UnscaledDelta();
    if (_shownFor >= seconds) DestroyObject();
}

void AchievementCardRow::Describe(Fields& fields) {
    fields("title", title);
    fields("progress", progress);
    fields("date", date);
    fields("icon", icon);
}

void AchievementCardRow::Show(const AchievementListing::Entry& entry, const PlatformAchievement* held) {
    title->SetText(Localize(entry.titleKey));
    ShowIcon(icon, entry.icon);
    const double percent = held ? held->percentCompleted : 0;
    // Rounded down, so 99.9 reads as 99 and 100 appears only when it is reached.
    progress->SetText(Localize("serviceAchievementProgress", static_cast<int>(std::floor(percent))));
    date->SetText(held && held->unlocked
                      ? Localize("serviceAchievementUnlockedOn", held->unlocked->ToString("yyyy-MM-dd"))
                      : Localize("serviceAchievementLocked"));
}

void AchievementsCard::Describe(Fields& fields) {
    fields("list", list);
    fields("row", row);
}

void AchievementsCard::OnActivated() {
    Achievements().LoadAchievements({this, &AchievementsCard::Fill});
}

void AchievementsCard::Fill(std::vector<PlatformAchievement> held) {
    for (const auto& entry : Assets::Get<AchievementListing>(AchievementListing::ADDRESS)->achievements) {
        const auto found = std::ranges::find(held, entry.id, &PlatformAchievement::id);
        // The listing decides which rows appear and in what order; one that the account does not
        // hold gets null and shows 0 and locked. The pointer leads into `held`, so Show must not
        // keep it.
        Instantiate(row, list)->Show(entry, found == held.end() ? nullptr : &*found);
    }
}

}  // namespace Platform
