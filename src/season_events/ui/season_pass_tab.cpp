#include "season_events/ui/season_pass_tab.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "season_events/ui/season_pass_tab_rewards.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonPassTab, SeasonTabContent);

namespace {

// The content reaches this far below the top of the last row: room for the buy-pass button at the foot.
constexpr float CONTENT_FOOT = 700;
// Below this level the column stays at its head, where the current row shows already.
constexpr int FOCUS_FROM_LEVEL = 3;

}  // namespace

void SeasonPassTab::Describe(Fields& fields) {
    SeasonTabContent::Describe(fields);
    fields("overlevelling", overlevelling);
    fields("buyPremium", buyPremium);
    fields("activatePassText", activatePassText);
    fields("buyPremiumLabelNoAdsPlacement", buyPremiumLabelNoAdsPlacement);
    fields("buyPremiumLabelPlacement", buyPremiumLabelPlacement);
    fields("content", content);
    fields.Method("BuyPremium", &SeasonPassTab::BuyPremium);
}

void SeasonPassTab::Setup() {
    _eventManager = SeasonEventManager::I;
    if (!_eventManager->CurrentEventData()) return;
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonPassTab::SetupPremium);
    EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonPassTab::SetupPremium);
    EventManager::UI.OnOrientationChanged.Remove(this, &SeasonPassTab::PlaceBuyPremium);
    EventManager::UI.OnOrientationChanged.Add(this, &SeasonPassTab::PlaceBuyPremium);
    Initialize();
    SetupRewards();
    content->SetSizeDelta({content->SizeDelta().x, CONTENT_FOOT - RowPosition(_rewardList.size() - 1)});
    SetupFocus();
    SetupPremium();
}

void SeasonPassTab::OnDeactivated() {
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonPassTab::SetupPremium);
    EventManager::UI.OnOrientationChanged.Remove(this, &SeasonPassTab::PlaceBuyPremium);
}

void SeasonPassTab::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    CreateMainRewards();
    CreateAdditionalReward();
}

void SeasonPassTab::CreateMainRewards() {
    const int total = _eventManager->CurrentTotalMainLevels();
    for (int level = 0; level < total; ++level) {
        const auto row = Instantiate(tabItemsTemplate, content);
        row->SetName(Format("level{0}", level));
        RectOf(row)->SetAnchoredPosition({0, -Offset * static_cast<float>(level) + MainRewardPosition});
        _itemsSpawned.push_back(row);
        _rewardList.push_back(row->GetComponent<SeasonPassTabRewards>());
    }
}

void SeasonPassTab::CreateAdditionalReward() {
    const auto overlevel = Instantiate(overlevelling, content);
    overlevel->SetName("overlevel");
    _itemsSpawned.push_back(overlevel);
    _rewardList.push_back(overlevel->GetComponent<SeasonPassTabRewards>());
    // Counted with itself, so that a row's room stays free above it for its caption.
    const float rows = static_cast<float>(_rewardList.size());
    RectOf(overlevel)->SetAnchoredPosition({0, -Offset * rows + MainRewardPosition - AdditionalSpaceForLastRewards});
}

float SeasonPassTab::RowPosition(std::size_t row) const {
    return RectOf(_rewardList[row])->AnchoredPosition().y;
}

void SeasonPassTab::SetupRewards() {
    SeasonEventPassManager& pass = _eventManager->PassManager();
    const int total = _eventManager->CurrentTotalMainLevels();
    for (int level = 0; level < std::ssize(_rewardList); ++level) {
        const auto& row = _rewardList[static_cast<std::size_t>(level)];
        if (level < total) {
            row->Setup(pass.GetPassReward(false, level), pass.GetPassReward(true, level), level);
        } else {
            row->Setup(pass.GetPassReward(false, total), pass.GetPassReward(true, total),
                       _eventManager->CurrentLevel());
        }
    }
}

void SeasonPassTab::SetupFocus() {
    // The column hangs from its top, so 0 shows its head and the position grows as it scrolls down to its foot.
    const int current = _eventManager->CurrentLevel();
    const float height = content->SizeDelta().y;
    float position = 0;
    if (current >= std::ssize(_rewardList)) {
        position = height;
    } else if (current >= FOCUS_FROM_LEVEL) {
        // The current row takes the place of row 0.
        position = MainRewardPosition - RowPosition(static_cast<std::size_t>(current));
    }
    Layout::Flush();
    // As far as the view can go, where the scroll would otherwise spring back to its foot.
    const float reach = std::max(0.f, height - RectOf(content->Parent())->Size().y);
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(position, 0.f, reach)});
}

void SeasonPassTab::SetupPremium() {
    buyPremium->SetActive(!_eventManager->IsGolden());
    activatePassText->SetText(Localize(_eventManager->IsPremium() ? "getGoldenPass" : "getPremiumPass"));
    PlaceBuyPremium(ScreenExtension::Orientation());
}

void SeasonPassTab::PlaceBuyPremium(Screen::Orientation) {
    // Without the removal of advertisements a banner takes the foot of the screen.
    const Ref<RectTransform> button = buyPremium->GetComponent<RectTransform>();
    if (!button) return;
    const float height = SaveManager::I->Game()->NoAds() ? buyPremiumLabelNoAdsPlacement : buyPremiumLabelPlacement;
    button->SetAnchoredPosition({button->AnchoredPosition().x, height});
}

void SeasonPassTab::BuyPremium() {
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SeasonEventPassPurchasePopup);
}
