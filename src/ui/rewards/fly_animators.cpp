/*
 * Flies reward particles to the resource or ticket counter while that counter climbs to the saved
 * amount. The short overloads build the usual settings and pass them to the full ones, which show
 * the panel and hand CountUp two callbacks: one to display a running number, one to display the
 * saved value. The save is read but not written here, so the reward must be in it before take-off.
 */
#include "ui/rewards/fly_animators.h"

#include "engine/render/sprite.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"

namespace {

/// Flies the particles, with `show` at the start and at each landing and `showSaved` after the last.
void CountUp(ResourceFlySettings settings, int saved, const Action<int>& show, const Action<>& showSaved) {
    // With 120 saved and a reward of 50 the counter starts at 70. At most 40 particles give a step
    // of 50 / 40 = 1, so 40 landings reach 110 and showSaved closes the gap to 120. The shared
    // pointer lets copies of the callback advance the same count.
    const auto shown =
        std::make_shared<int>(std::max(0, saved - (settings.subtractAmountOnStart ? settings.rewardAmount : 0)));
    show(*shown);
    // The caller's own callback is captured before the field is overwritten, and runs ahead of the
    // counter's step.
    settings.onUpdate = {GameUI::I, [own = settings.onUpdate, step = settings.Step(), shown, show] {
                             own();
                             show(*shown += step);
                         }};
    // The counter settles first, so that a caller may hide its panel afterwards: a counter set later cancels that.
    settings.onComplete = {GameUI::I, [own = settings.onComplete, showSaved] {
                               showSaved();
                               own();
                           }};
    GameUI::I->ResourceFly(settings, false);
}

ResourceFlySettings UsualFlight(int amount, Vector3 from, Ref<RectTransform> target, Asset<Sprite> sprite,
                                Action<> onComplete, int maxParticles) {
    ResourceFlySettings settings;
    settings.rewardAmount = amount;
    settings.maxObjectCount = maxParticles;
    settings.startWorldPosition = from;
    settings.particleSettings = ParticleSettings(target, std::move(sprite));
    settings.onComplete = std::move(onComplete);
    return settings;
}

}  // namespace

void ResourceFlyAnimator::Fly(ResourceFlySettings settings, ResourceType type) {
    const Ref<ResourcePanel> panel = GameUI::I->resourcePanel;
    panel->Show(true);
    CountUp(std::move(settings), SaveManager::I->Resources()->GetResourceAmount(type),
            {panel, [panel, type](int amount) { panel->SetResource(type, amount); }},
            {panel, [panel, type] { panel->Refresh(type); }});
}

void ResourceFlyAnimator::Fly(ResourceType type, int amount, Vector3 from, Action<> onComplete, int maxParticles) {
    // Take-off waits for two loads, first the resource's data and then its particle sprite, so the
    // caller must not expect the panel to show as soon as this returns.
    const Action<Asset<Sprite>> fly(GameUI::I, [=](Asset<Sprite> sprite) {
        Fly(UsualFlight(amount, from, GameUI::I->resourcePanel->GetResourcePivot(type), sprite, onComplete,
                        maxParticles),
            type);
    });
    AssetManager::Assets().LoadResourceData(
        type, {GameUI::I, [fly](Asset<ResourceData> data) { data->LoadParticleSprite(fly); }});
}

void TicketFlyAnimation::Fly(ResourceFlySettings settings) {
    const Ref<TicketPanel> panel = GameUI::I->ticketPanel;
    panel->Show(true);
    CountUp(std::move(settings), SaveManager::I->Game()->RewardTickets(), {panel, &TicketPanel::SetAmount},
            {panel, &TicketPanel::Refresh});
}

void TicketFlyAnimation::Fly(int amount, Vector3 from, Action<> onComplete, int maxParticles) {
    // The ticket sprite is already at hand in the shared assets, so this flight starts without a
    // load.
    Fly(UsualFlight(amount, from, GameUI::I->ticketPanel->ParticlePivot(), AssetManager::Assets().ticketSprite,
                    std::move(onComplete), maxParticles));
}
