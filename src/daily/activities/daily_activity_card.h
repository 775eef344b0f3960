#pragma once

#include <functional>
#include <string>

#include "daily/activities/daily_activity_repository.h"
#include "engine/core/routine.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;

namespace UI::Screens::DailyActivityScreen {

using Data::Repositories::DailyActivitiesRepository::DailyActivityEntity;

class DailyActivityScreen;

/// Calls `apply` once a frame with the share, 0 to 1, of `duration` seconds of unscaled time gone, and last with 1.
Routine UnscaledTween(float duration, std::function<void(float)> apply);

/// The looks of a card in one state.
struct ActivityCardGraphics {
    void Describe(Fields& fields);

    Asset<Sprite> CardBackground;
    Asset<Sprite> ButtonBackground;
};

/// One activity of the day's card: its progress, its points and, once reached, its claim.
class DailyActivityCard : public Component {
public:
    static constexpr float FadeTime = 0.15f;  ///< Seconds of unscaled time.
    static constexpr float PopTime = 0.3f;    ///< Seconds of unscaled time.

    void Initialize(Ref<DailyActivityScreen> screen);
    void Setup(const DailyActivityEntity& entity, int cardIndex);
    /// An empty slot.
    void Setup(int cardIndex);
    void OnShow();
    void RefreshProgressRelatedGraphics();
    void ClaimButton();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    Routine Appear();

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> cardImage, buttonImage, icon;
    ActivityCardGraphics activeGraphics, claimableGraphics, completedGraphics;
    Ref<SceneObject> filledCard, emptyCard, darkOverlay, claimLabel, progressLabelObject, checkmark, claimButton,
        claimGlow;
    Ref<RectTransform> filledCardTransform;
    Ref<Text> rewardLabel, progressLabel, cardTitle;

    int _cardIndex = 0;
    bool _isFilledCard = false;
    std::string _requirementAmountFormatted;
    Ref<DailyActivityScreen> _screen;
    DailyActivityEntity _dailyActivityEntity;
    ProcessManagement::ProcessHandle _appear{"DailyActivityScreen/CardAppear"};
};

}  // namespace UI::Screens::DailyActivityScreen
