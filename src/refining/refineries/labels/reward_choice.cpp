/*
 * Keeps the player's choice between videos and tickets in step between the game save and the
 * labels that show it. A ShownChoice holds only what its label last showed, so comparing it with
 * the save tells the label when to play its selector. Signal then drives the selectors, while
 * WriteTicketPrice fills in the price text independently.
 */
#include "refining/refineries/labels/reward_choice.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/reward_button_ui.h"

bool RewardChoice::TicketsChosen() {
    return SaveManager::I->Game()->RewardObtainType();
}

void RewardChoice::ShownChoice::Choose(bool tickets) {
    SaveManager::I->Game()->SetRewardObtainType(tickets);
    _tickets = TicketsChosen();
}

bool RewardChoice::ShownChoice::Follow() {
    // A label showing videos (false) while the save says tickets (true) returns true once; the
    // next call finds them equal and returns false.
    if (_tickets == TicketsChosen()) return false;
    _tickets = TicketsChosen();
    return true;
}

void RewardChoice::ShownChoice::Reset() {
    SaveManager::I->Game()->SetRewardObtainType(TicketsChosen());
    _tickets = TicketsChosen();
}

void RewardChoice::Signal(std::initializer_list<Half> halves, bool tickets, AnimatorId forTicket,
                          AnimatorId forAdvertisement, bool refreshTickets) {
    for (const Half& half : halves) {
        // A hidden half is skipped altogether, ticket recheck included.
        if (!half.button || !half.button->ActiveInHierarchy()) continue;
        if (refreshTickets) {
            if (const auto reward = half.button->GetComponentInChildren<RewardButtonUI>(true)) {
                reward->UpdateTicketAvailability();
            }
        }
        if (!half.selector) continue;
        half.selector->SetTrigger(tickets ? forTicket : forAdvertisement);
        // A trigger left pending from the previous choice could otherwise fire later and flip the
        // selector back.
        half.selector->ResetTrigger(tickets ? forAdvertisement : forTicket);
    }
}

void RewardChoice::WriteTicketPrice(Tracked* owner, std::vector<Ref<Text>> labels) {
    AssetManager::LoadSpriteAsset(std::string("SpriteAssets/UI/") + TICKET_SHEET + ".asset",
                                  {owner, [labels = std::move(labels)](Asset<SpriteAsset>) {
                                       const std::string text = Labels::SpriteTag(TICKET_SHEET) + " " +
                                                                std::to_string(Remotes::Config().adTicketPrice);
                                       // A label may have gone while the sheet was loading, so
                                       // each is checked again.
                                       for (const Ref<Text>& label : labels) {
                                           if (label) label->SetText(text);
                                       }
                                   }});
}
