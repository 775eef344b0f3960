/*
 * Opens the pass purchase popup in a running game under two screen orientations and compares the
 * size of its offers' area. One lambda opens, measures and closes it, so the second measurement
 * comes from a fresh opening.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "season_events/construction_gate_skipped.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up.h"
#include "ui/popups/pop_up_manager.h"

namespace {

// The offers' area of the pass popup without the premium pass: 960 by 1024 upright, 1944 by 500 sideways.
TEST(SeasonEventPassPurchasePopup, ADeviceLeftToTurnByItselfLaysTheOffersOutUpright) {
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0})", .date = LaunchOptions::ParseDate("2026-03-02 12:00")}};
    ASSERT_TRUE(game.RunUntilStarted());
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    const auto offersAfterOpening = [&](Screen::Orientation orientation) {
        // Set before opening, so the popup is laid out for this orientation from the start.
        Screen::SetOrientation(orientation);
        popUps.OpenPopUp(PopUpType::SeasonEventPassPurchasePopup, PopUpOpenType::OnTop);
        EXPECT_TRUE(game.RunUntil([&] { return popUps.PopUpOpened(PopUpType::SeasonEventPassPurchasePopup); }, 5));
        const Ref<PopUp> popUp = popUps.Find(PopUpType::SeasonEventPassPurchasePopup);
        const Vector2 size = popUp->GetObject()->Find("fit/panel/offers")->GetComponent<RectTransform>()->SizeDelta();
        // The size is already copied, and the time that follows lets the closing finish before the
        // next opening.
        popUp->Close();
        game.Advance(1);
        return size;
    };

    EXPECT_EQ(offersAfterOpening(Screen::Orientation::LandscapeLeft), Vector2(1944, 500));
    EXPECT_EQ(offersAfterOpening(Screen::Orientation::AutoRotation), Vector2(960, 1024));
    // The orientation is static state that outlives this game, so it is left upright for later
    // tests.
    Screen::SetOrientation(Screen::Orientation::Portrait);
}

}  // namespace
