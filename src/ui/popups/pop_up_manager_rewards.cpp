/*
 * The reward overloads end in a callback that fills the RewardReceived popup, which goes to the
 * queue or, for an extra text without a delay, straight to opening. The callback runs just before
 * the popup opens, possibly long after the call, so it holds copies of its values. Rewards share
 * one popup type and with it the queue's rule of one entry per type.
 */
#include "ui/popups/pop_up_manager.h"

#include "characters/config/character_data.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/grand_prize_info_pop_up.h"
#include "progression/grand_prize/grand_prize_reward_pop_up.h"
#include "shell/config/resource_data.h"
#include "ui/rewards/reward_received_pop_up.h"

namespace {

/// A load callback that hands the popup to `setup` if it is a reward popup.
template <class Setup>
PopUpManager::OnLoaded Filling(PopUpManager* owner, Setup setup) {
    return {owner, [setup](Ref<PopUp> popUp) {
                if (const auto reward = popUp.As<RewardReceivedPopUp>()) setup(reward);
            }};
}

}  // namespace

void PopUpManager::OpenRewardPopUp(Asset<Sprite> sprite, const std::string& title, float delay) {
    AddPopUpToSequence(PopUpType::RewardReceived, delay,
                       Filling(this, [=](Ref<RewardReceivedPopUp> popUp) { popUp->Setup(sprite, title); }));
}

void PopUpManager::OpenRewardPopUp(Asset<Sprite> sprite, const std::string& title, const std::string& extraText,
                                   float delay) {
    const OnLoaded fill =
        Filling(this, [=](Ref<RewardReceivedPopUp> popUp) { popUp->Setup(sprite, title, extraText); });
    // Exactly zero skips the queue, so neither a pause nor a hold keeps this popup back.
    if (delay != 0) {
        AddPopUpToSequence(PopUpType::RewardReceived, delay, fill);
    } else {
        OpenPopUp(PopUpType::RewardReceived, {}, fill);
    }
}

void PopUpManager::OpenRewardPopUp(Asset<Sprite> ticketIcon, const std::string& title, int ticketAmount, int startValue,
                                   Asset<Sprite> particleSprite, float delay) {
    AddPopUpToSequence(PopUpType::RewardReceived, delay, Filling(this, [=](Ref<RewardReceivedPopUp> popUp) {
                           popUp->Setup(ticketIcon, title, ticketAmount, startValue, particleSprite);
                       }));
}

void PopUpManager::OpenRewardPopUp(Asset<ResourceData> resourceData, int resourceAmount, int startValue,
                                   Asset<Sprite> particleSprite, float delay) {
    AddPopUpToSequence(PopUpType::RewardReceived, delay, Filling(this, [=](Ref<RewardReceivedPopUp> popUp) {
                           // The sprite is requested while the popup is being filled, so Setup
                           // runs once it has arrived, which may be after the popup has opened.
                           resourceData->LoadOfferSprite(
                               {popUp, [=](Asset<Sprite> sprite) {
                                    popUp->Setup(sprite, resourceData->title, resourceAmount, resourceData->type,
                                                 resourceData->spriteAsset, startValue, particleSprite);
                                }});
                       }));
}

void PopUpManager::OpenRewardPopUp(Asset<ArmorData> armorData, float delay) {
    // The sprite comes first here: the popup takes its place in the queue when the sprite arrives,
    // not at the call, and the delay counts from then.
    armorData->LoadSprite({this, [=, this](Asset<Sprite> sprite) {
                               OpenEquipmentRewardPopUp(sprite, EnumName(armorData->type), armorData->level, delay);
                           }});
}

void PopUpManager::OpenRewardPopUp(Asset<ToolData> toolData, float delay) {
    toolData->LoadSprite({this, [=, this](Asset<Sprite> sprite) {
                              OpenEquipmentRewardPopUp(sprite, EnumName(toolData->type), toolData->level, delay);
                          }});
}

void PopUpManager::OpenRewardPopUp(Asset<CharacterData> characterData, float delay) {
    // This picks the overload without an extra text, so the popup queues even with a delay of 0.
    OpenRewardPopUp(characterData->offerSprite, characterData->key, delay);
}

void PopUpManager::OpenEquipmentRewardPopUp(Asset<Sprite> sprite, const std::string& kind, int level, float delay) {
    // Levels count from 0 in the data and from 1 on screen: level 0 gives the localised "lvl"
    // followed by 1. This is passed as the extra text, so a delay of 0 opens the popup directly.
    OpenRewardPopUp(sprite, kind, Format("{0} {1}", Localize("lvl"), level + 1), delay);
}

void PopUpManager::OpenGrandPrizePopUp(PopUpType type, Asset<Qivra::Data::Quests::GrandPrizeRewardPoolData> rewardPool,
                                       const Qivra::QuestSystem::GrandReward& reward) {
    using namespace Qivra::UI::PopUps::GrandPrizePopUps;
    // OpenLoaded refuses only popups in the stack on top, so without this test one opened off the
    // stack would be set up again while it shows.
    if (PopUpOpened(type)) return;
    OpenPopUp(type, {},
              {this,
               [rewardPool, reward](Ref<PopUp> popUp) {
                   // A cast that does not fit gives null, so one callback serves both the info and
                   // the reward popup.
                   if (const auto info = popUp.As<GrandPrizeInfoPopUp>()) info->Setup(rewardPool);
                   if (const auto rewardPopUp = popUp.As<GrandPrizeRewardPopUp>())
                       rewardPopUp->Setup(rewardPool, reward);
               }},
              false, DEFAULT_ORDER);
}
