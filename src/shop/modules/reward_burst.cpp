/*
 * Prepares the particle flights of claimed rewards and hands them to the animators. Tickets and
 * Resource both fill their settings through one helper, add a callback for the end and then move
 * the settings away. Resource also has to show its panel and set the counter back before the
 * flight; the save is only read.
 */
#include "shop/modules/reward_burst.h"

#include "engine/render/sprite.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/fly_animators.h"

namespace Shop::Modules::RewardBurst {

namespace {

ResourceFlySettings Settings(int amount, Vector3 from, Ref<RectTransform> target, Asset<Sprite> sprite, Flight flight) {
    ResourceFlySettings settings;
    // A negative amount counts as 0.
    settings.rewardAmount = std::max(0, amount);
    settings.maxObjectCount = flight.maxParticles;
    settings.startWorldPosition = from;
    settings.particleSettings = ParticleSettings(target, std::move(sprite), flight.drift);
    return settings;
}

}  // namespace

void Tickets(int amount, Vector3 from, Asset<Sprite> sprite, Flight flight, Action<> onEnded) {
    ResourceFlySettings settings =
        Settings(amount, from, GameUI::I->ticketPanel->ParticlePivot(), std::move(sprite), flight);
    // Listeners hear of the new ticket count before the caller's own callback runs.
    settings.onComplete = {GameUI::I, [onEnded] {
                               EventManager::Events.TicketCountChanged.Raise();
                               onEnded();
                           }};
    TicketFlyAnimation::Fly(std::move(settings));
}

void Resource(ResourceType type, int amount, Vector3 from, Asset<Sprite> sprite, Flight flight, Action<> onEnded) {
    const Ref<ResourcePanel> panel = GameUI::I->resourcePanel;
    // The counter takes its slot first, so that the particles fly to it.
    panel->Show(true);
    // The save already includes the reward, so the counter is set back by it: 250 saved and 100
    // granted start at 150. If less is saved than was granted, it starts at 0.
    panel->SetResource(type, std::max(0, SaveManager::I->Resources()->GetResourceAmount(type) - amount), false);
    ResourceFlySettings settings = Settings(amount, from, panel->GetResourcePivot(type), std::move(sprite), flight);
    // The callback must be in the settings before Fly, but the panel's show index is read only
    // after it. The shared integer lets the callback see the value filled in later.
    const auto showIndex = MakeShared<int>(0);
    settings.onComplete = {panel, [panel, showIndex, onEnded] {
                               panel->HideAfterDelay(*showIndex, HideDelay);
                               onEnded();
                           }};
    ResourceFlyAnimator::Fly(std::move(settings), type);
    *showIndex = panel->ShowIndex();
}

}  // namespace Shop::Modules::RewardBurst
