/*
 * Fills the popup with a reward and, for tickets and resources, later sends particles from the
 * reward image to the header counter. The counting overloads of Setup first put the counter at
 * startAmount, then start a delayed call to ReceiveTickets or ReceiveResources. Those pick the
 * panel and the closing action, and Burst runs the flight for both. The popup may be closed before
 * the delay ends, so the receiving methods ask Opened() before they bring up a panel.
 */
#include "ui/rewards/reward_received_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/translator.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/processes/routine_ext.h"
#include "foundation/utilities/math_ext.h"
#include "purchases/tickets/ticket_panel.h"
#include "shop/core/shop_screen.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(RewardReceivedPopUp);

namespace {

constexpr float RECEIVE_DELAY = 1;
constexpr float PARTICLE_DRIFT = 0.1f;
// How long a resource panel shown for the flight stays after the last landing.
constexpr float PANEL_LINGER = 0.5f;

}  // namespace

void RewardReceivedPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("animator", animator);
    fields("rewardImage", rewardImage);
    fields("rewardTitleLabel", rewardTitleLabel);
    fields("rewardAmountLabel", rewardAmountLabel);
    fields("rewardAmountObject", rewardAmountObject);
}

void RewardReceivedPopUp::Setup(Asset<Sprite> sprite, const std::string& name, const std::string& extraText) {
    SetRewardData(sprite, name, extraText);
    GameUI::I->ticketPanel->Refresh();
    // Otherwise opening hides it, after noting whether it has to come back.
    if (Opened()) GameUI::I->resourcePanel->Hide(true);
}

void RewardReceivedPopUp::Setup(Asset<Sprite> sprite, const std::string& name, int ticketAmount, int startAmount,
                                Asset<Sprite> particleSprite) {
    // The shorter Setup refreshes the ticket panel, so startAmount has to be set after it or the
    // refresh would replace it.
    Setup(sprite, name, Labels::Tickets(ticketAmount));
    GameUI::I->ticketPanel->SetAmount(startAmount);
    RoutineExt::StartDelayed(GameUI::I,
                             {this, [=, this] { ReceiveTickets(ticketAmount, startAmount, particleSprite); }},
                             RECEIVE_DELAY, true);
}

void RewardReceivedPopUp::Setup(Asset<Sprite> sprite, const std::string& name, int resourceAmount, ResourceType type,
                                const std::string& spriteAssetKey, int startAmount, Asset<Sprite> particleSprite) {
    // Goes to SetRewardData directly and not through the short Setup, which would hide the
    // resource panel when the popup is already open.
    SetRewardData(sprite, name, MathExt::FormatNumber(resourceAmount) + Labels::SpriteTag(spriteAssetKey));
    GameUI::I->resourcePanel->SetResource(type, startAmount);
    RoutineExt::StartDelayed(GameUI::I,
                             {this, [=, this] { ReceiveResources(type, resourceAmount, startAmount, particleSprite); }},
                             RECEIVE_DELAY, true);
}

void RewardReceivedPopUp::SetRewardData(Asset<Sprite> sprite, const std::string& name, const std::string& extraText) {
    // A blank text switches off the whole amount object, not just its label.
    rewardAmountObject->SetActive(!IsBlank(extraText));
    rewardAmountLabel->SetText(extraText);
    rewardImage->SetSprite(std::move(sprite));
    if (Translator::Knows(name)) {
        rewardTitleLabel->SetKey(name);
    } else {
        rewardTitleLabel->SetText(name);
    }
}

void RewardReceivedPopUp::ReceiveTickets(int amount, int startAmount, Asset<Sprite> particleSprite) {
    const Ref<TicketPanel> panel = GameUI::I->ticketPanel;
    // After the popup has closed the panel is not brought up, but the flight and the count still
    // run.
    if (Opened()) panel->Show(true);
    Burst(panel->ParticlePivot(), particleSprite, amount, startAmount, {panel, &TicketPanel::SetAmount},
          {panel, &TicketPanel::Refresh});
}

void RewardReceivedPopUp::ReceiveResources(ResourceType type, int amount, int startAmount,
                                           Asset<Sprite> particleSprite) {
    const Ref<ResourcePanel> panel = GameUI::I->resourcePanel;
    // Once the popup has closed, a panel that shows belongs to the screen and stays as it is.
    const bool borrowed = Opened() || !panel->Active();
    if (borrowed) panel->Show(true, 1);
    // The show index is read when this lambda is built, after Show above, and goes back to
    // HideAfterDelay. The refresh comes first because setting a counter later would cancel the
    // pending hide.
    const Action<> finish(panel, [panel, type, borrowed, showIndex = panel->ShowIndex()] {
        panel->Refresh(type);
        if (borrowed) panel->HideAfterDelay(showIndex, PANEL_LINGER);
    });
    Burst(panel->GetResourcePivot(type), particleSprite, amount, startAmount,
          {panel, [panel, type](int shown) { panel->SetResource(type, shown); }}, finish);
}

void RewardReceivedPopUp::Burst(Ref<RectTransform> target, Asset<Sprite> sprite, int amount, int startAmount,
                                Action<int> show, Action<> onComplete) {
    ResourceFlySettings flight;
    flight.rewardAmount = amount;
    flight.startWorldPosition = rewardImage->GetTransform()->Position();
    flight.particleSettings = ParticleSettings(target, std::move(sprite), PARTICLE_DRIFT);
    // The running count lives inside the lambda, hence mutable. From 10, a reward of 100 with the
    // default cap of 40 steps by 2: the counter shows 12, 14 and so on up to 90 after 40 landings,
    // and onComplete then refreshes it to the saved amount.
    flight.onUpdate = {this, [show, step = flight.Step(), shown = startAmount]() mutable { show(shown += step); }};
    flight.onComplete = std::move(onComplete);
    show(startAmount);
    GameUI::I->ResourceFly(flight, false);
}

void RewardReceivedPopUp::Open(bool onTop, int orderInLayer) {
    // A popup that is already open plays its pop animation again, so that a following reward is
    // noticed; the test must precede the base call.
    if (Opened()) animator->SetTrigger(AnimHash::POP);
    PopUp::Open(onTop, orderInLayer);
}

// An open shop refreshes its counters before the popup closes. The header panels are brought back
// after the base close, and just when the season event screen is open.
void RewardReceivedPopUp::Close() {
    if (const auto shop = GameUI::I->FindScreen<UI::Screens::ShopScreen::ShopScreen>(GameScreenType::IAPShop);
        shop && shop->Opened())
        shop->RefreshCountersAfterReward();
    PopUp::Close();
    const Ref<GameScreen> seasonEvent = GameUI::I->FindScreen(GameScreenType::SeasonEventScreen);
    if (!seasonEvent || !seasonEvent->Opened()) return;
    GameUI::I->resourcePanel->Show(true);
    GameUI::I->ticketPanel->Show(true);
}
