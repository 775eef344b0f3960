/*
 * Feeds one card of the chest popup's reel first a resource and then a buff, and checks that
 * title, picture and info text all follow the second reward. The game, the popup and the reward
 * table are the real ones, so the card is found by its path in the opened popup.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "season_events/construction_gate_skipped.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/popups/season_event_chest_spin_popup.h"
#include "season_events/popups/season_reward_card.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up.h"
#include "ui/popups/pop_up_manager.h"

namespace {

// The type has to occur in the list, as the search result is dereferenced directly. The reference
// points into the caller's vector and lives no longer than that.
const SeasonEventChestReward& FirstOfKind(const std::vector<SeasonEventChestReward>& rewards,
                                          SeasonEventChestRewardsType type) {
    return *std::ranges::find(rewards, type, &SeasonEventChestReward::type);
}

}  // namespace

// The spring event's first chest holds wood and a running buff; a card of the reel shows one after the other.
TEST(SeasonRewardCard, ABuffShowsItsModifiersPictureAndNameNotThoseOfTheRewardBefore) {
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0})", .date = LaunchOptions::ParseDate("2026-03-02 12:00")}};
    ASSERT_TRUE(game.RunUntilStarted());
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    popUps.OpenPopUp(PopUpType::SeasonEventRewardChestSpinPopup, {},
                     PopUpManager::OnLoaded::Unowned([](Ref<PopUp> popUp) {
                         // Setup is called from the load callback, because the popup's instance
                         // does not exist before then.
                         popUp.As<SeasonEventRewardChestSpinPopup>()->Setup(0, 4, "SpinChest4", false);
                     }),
                     false, 41);
    ASSERT_TRUE(game.RunUntil([&] { return popUps.PopUpOpened(PopUpType::SeasonEventRewardChestSpinPopup); }, 10));
    const Ref<SceneObject> node =
        popUps.Find(PopUpType::SeasonEventRewardChestSpinPopup)->GetObject()->Find("panel/wheel/strip/cards/card0");
    ASSERT_TRUE(node);
    const Ref<SeasonRewardCard> card = node->GetComponent<SeasonRewardCard>();
    // Held by reference, since the card is handed pointers to elements of this very list.
    const auto& rewards = SeasonEventManager::I->CurrentEventData()->ChestRewards().at(0).rewards;
    const Ref<Text> title = node->Find("content/title")->GetComponent<Text>();
    const Ref<Image> icon = node->Find("content/icon")->GetComponent<Image>();

    // The resource has to come first: it leaves a title and a sprite behind that a buff failing to
    // set its own would still show.
    card->SetData(&FirstOfKind(rewards, SeasonEventChestRewardsType::Resource));
    game.Advance(0.5);
    ASSERT_EQ(title->GetText(), "Wood");
    // Kept for comparison, as the same image component is given another sprite below.
    const Asset<Sprite> wood = icon->GetSprite();

    card->SetData(&FirstOfKind(rewards, SeasonEventChestRewardsType::Attribute));
    game.Advance(0.5);
    EXPECT_EQ(title->GetText(), "Running");
    EXPECT_NE(icon->GetSprite(), wood);
    // A different sprite alone would not prove that the picture is visible, so the whole chain of
    // parents is checked too.
    EXPECT_TRUE(icon->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(node->Find("content/info")->GetComponent<Text>()->GetText(), "600");
}
