// The prestige screen's progress: the line between the rows at the player's experience, and the scroll from the
// progress shown last to the current one, which it then stores.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "progression/prestige/prestige_screen.h"

namespace Qivra::Prestige {

using Data::PrestigeRewards::PrestigeRewardsData;

namespace {

constexpr float BACK_GLOW_EXTRA = 700;

/// A row of the line and the experience that its level reward needs.
struct LineStop {
    float y = 0;
    int experience = 0;
};

/// The rows below and above the line of a level, among `count` rows; below is -1 under the first.
std::pair<int, int> LineRows(int level, int count) {
    const int lower = level - 1 < count ? level - 1 : count - 1;
    const int upper = lower + 1 < count - 1 ? lower + 1 : count - 2;
    return {lower, std::max(upper, 0)};
}

/// Between two stops by the share of the experience between theirs.
Vector2 LinePoint(LineStop lower, LineStop upper, int experience) {
    const float share = lower.experience == upper.experience
                            ? 0
                            : std::clamp(static_cast<float>(experience - lower.experience) /
                                             static_cast<float>(upper.experience - lower.experience),
                                         0.0f, 1.0f);
    return {0, lower.y + (upper.y - lower.y) * share};
}

}  // namespace

int PrestigeScreen::LineLevel(int experience) const {
    // The prestige level is the one whose reward has been reached, so the share between the reward before it and its
    // own is always full and the line would stand still through a whole level. The line runs towards the next reward.
    return _rewardsData->CalculateIndex(experience);
}

Vector2 PrestigeScreen::GetPrestigeLinePosition(int level, int experience) const {
    const auto [lower, upper] = LineRows(level, static_cast<int>(_rows.size()));
    const auto rowY = [this](int i) { return _rows[i] ? _rows[i]->LevelRewardAnchoredPos().y : BottomOffset; };
    const auto rowExp = [this](int i) { return _rows[i] ? _rows[i]->LevelRewardExpRequired() : 0; };
    return LinePoint({lower < 0 ? BottomOffset : rowY(lower), lower < 0 ? 0 : rowExp(lower)},
                     {rowY(upper), rowExp(upper)}, experience);
}

Vector2 PrestigeScreen::GetPrestigeLinePositionOnUnspawnedRewards(int level, int experience) const {
    const auto [lower, upper] = LineRows(level, _rewardsData->LevelCount());
    const float f = FirstRowHeight();
    const float h = RowHeight();
    const auto& rewards = _rewardsData->PrestigeRewards();
    const auto rowY = [&](int i) { return f + BottomOffset + h * static_cast<float>(i); };
    const auto rowExp = [&](int i) { return rewards[i].LevelReward().PrestigeExpRequired(); };
    return LinePoint({lower < 0 ? f + BottomOffset : rowY(lower), lower < 0 ? 0 : rowExp(lower)},
                     {rowY(upper), rowExp(upper)}, experience);
}

void PrestigeScreen::SetPrestigeLineOnPlace() {
    const Vector2 line = GetPrestigeLinePosition(LineLevel(PrestigeRewardsData::CurrentExperience()),
                                                 PrestigeRewardsData::CurrentExperience());
    prestigeProgressRect->SetAnchoredPosition(line);
    progressEffectsRect->SetAnchoredPosition(line);
    backGlowRect->SetSize({backGlowRect->Size().x, line.y + BACK_GLOW_EXTRA});
}

float PrestigeScreen::ScrollPositionFor(Vector2 point) const {
    const float v = viewportRect->Size().y;
    const float hc = contentRect->Size().y;
    const float target = Screen::IsPortrait() ? v * 0.5f - point.y : v - point.y;
    return std::clamp(target, std::min(v - hc, 0.0f), 0.0f);
}

void PrestigeScreen::SetScrollPosition(Vector2 point) {
    if (scrollRect) scrollRect->StopMovement();
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, ScrollPositionFor(point)});
}

void PrestigeScreen::StartProgressAnimation() {
    _progressProcess.Run(MoveProgress());
}

Routine PrestigeScreen::MoveProgress() {
    ++_animationRuns;
    const int levels = _rewardsData->LevelCount();
    const int savedIndex = _rewardsData->GetSavedRewardIndex();
    const Vector2 target = GetPrestigeLinePosition(LineLevel(PrestigeRewardsData::CurrentExperience()),
                                                   PrestigeRewardsData::CurrentExperience());
    if (savedIndex < levels && PrestigeRewardsData::SavedExperience() != PrestigeRewardsData::CurrentExperience()) {
        TakeInput(false);
        _animating = true;
        const float passed = static_cast<float>(_rewardsData->GetCurrentRewardIndex() - savedIndex);
        const float duration = std::clamp(minAnimationDuration * passed, minAnimationDuration, maxAnimationDuration);
        SetScrollPosition(GetPrestigeLinePosition(LineLevel(PrestigeRewardsData::SavedExperience()),
                                                  PrestigeRewardsData::SavedExperience()));
        co_yield Wait::UnscaledSeconds(animationStartDelay);
        const float start = contentRect->AnchoredPosition().y;
        const float end = ScrollPositionFor(target);
        for (float t = 0; t < 1;) {
            t += Time::UnscaledDelta() / std::max(duration, 0.0001f);
            const float y = start + (end - start) * movementCurve.Evaluate(std::clamp(t, 0.0f, 1.0f));
            contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, y});
            if (t < 1) co_yield Wait::NextFrame();
        }
        _animating = false;
        TakeInput(true);
    } else {
        TakeInput(true);
        SetScrollPosition(target);
    }
    const auto save = SaveManager::I->Prestige();
    save->SetLastPrestigeExperience(save->PrestigeExperience());
    save->SetLastPrestigeLevel(save->PrestigeLevel());
    save->Save(true);
}

}  // namespace Qivra::Prestige
