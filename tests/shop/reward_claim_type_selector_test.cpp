/*
 * Checks the easing of the claim type switch in two stages: the shared curve is held against the
 * quadratic ease, then a spawned selector is toggled and the path of its marker is sampled against
 * that same ease. The scene moves on only by paused steps, so a marker that ran on game time would
 * fail.
 */
#include "shop/modules/reward_claim_type_selector.h"

#include <gmock/gmock.h>

#include "engine/animation/ease.h"
#include "engine/ui/rect_transform.h"
#include "foundation/processes/process_manager.h"
#include "foundation/utilities/curves.h"
#include "support/test_scene.h"

namespace {

using UI::Screens::ShopScreen::Elements::RewardClaimType;
using UI::Screens::ShopScreen::Elements::RewardClaimTypeSelector;

TEST(RewardClaimTypeSelector, TheInOutQuadCurveIsTheQuadraticEaseAtEveryPoint) {
    for (const float t : {0.f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.f})
        EXPECT_NEAR(Curves::inOutQuad.Evaluate(t), Eased(Ease::InOutQuad, t), 1e-5f) << t;
}

TEST(RewardClaimTypeSelector, ASwitchEasesInAndOutQuadraticallyOnRealTimeWhileTheGameIsPaused) {
    TestScene scene;
    scene.Add<ProcessManager>();
    const auto selector = scene.Spawn<RewardClaimTypeSelector>("shop/reward_claim_selector");
    std::vector<RewardClaimType> raised;
    selector->OnRewardClaimTypeSet.Add(
        Action<RewardClaimType>::Unowned([&](RewardClaimType type) { raised.push_back(type); }));
    const auto marker = selector->GetObject()->Find("marker")->GetComponent<RectTransform>();
    selector->SetClaimType(RewardClaimType::Ticket);
    const float from = marker->AnchoredPosition().x, to = -from;  // the content's marker places mirror each other

    selector->ToggleClaimType();
    EXPECT_EQ(selector->GetRewardClaimType(), RewardClaimType::Ad);
    // The share of the way after each frame of real time; the switch of 0.25 s may start a frame late.
    std::vector<float> shares;
    // Twenty frames at the 0.02 s that the check below counts make 0.4 s, so the last samples lie
    // past the end of the switch.
    for (int frame = 0; frame < 20; ++frame) {
        scene.AdvancePaused(std::chrono::duration<double>(TestScene::FRAME_SECONDS));
        shares.push_back((marker->AnchoredPosition().x - from) / (to - from));
    }
    // One lateness must explain the whole series. For the first frame, `late` 0 gives t = 0.02 /
    // 0.25 = 0.08 and a share of 0.0128, while `late` 0.02 gives 0.
    const auto fits = [&shares](float late) {
        for (std::size_t frame = 0; frame < shares.size(); ++frame) {
            const float t = std::clamp((static_cast<float>(frame + 1) * 0.02f - late) / 0.25f, 0.f, 1.f);
            if (std::abs(shares[frame] - Eased(Ease::InOutQuad, t)) > 0.01f) return false;
        }
        return true;
    };
    EXPECT_TRUE(fits(0) || fits(0.02f)) << testing::PrintToString(shares);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, to);
    // The first entry comes from the SetClaimType call that prepared the test, the second from the
    // toggle.
    EXPECT_THAT(raised, testing::ElementsAre(RewardClaimType::Ticket, RewardClaimType::Ad));
}

}  // namespace
