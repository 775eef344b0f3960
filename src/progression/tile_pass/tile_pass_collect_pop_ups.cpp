#include "progression/tile_pass/tile_pass_collect_pop_ups.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "progression/tile_pass/tile_pass_reward_amount.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/labels.h"

namespace Qivra::TilePass {

REGISTER_COMPONENT(TilePassCollectRewardCard);
REGISTER_COMPONENT(TilePassCollectPopUp, PopUp);
REGISTER_COMPONENT(TilePassCharacterCollectPopUp, PopUp);

namespace {

constexpr int MAX_PARTICLES = 5;
constexpr float PARTICLE_SPACING = 0.015f;

}  // namespace

void TilePassCollectRewardCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("amount", amount);
    fields("characterTitle", characterTitle);
    fields("icon", icon);
    fields("background", background);
    fields("legendary", legendary);
    fields("super", super);
    fields("amountObject", amountObject);
    fields("characterObject", characterObject);
}

void TilePassCollectRewardCard::ShowAmount(const std::string& sheet, int value) {
    amountObject->SetActive(true);
    characterObject->SetActive(false);
    ShowRewardAmount(this, amount, _serial, sheet, value);
}

void TilePassCollectRewardCard::Initialize(const TilePassReward& reward) {
    ++_serial;
    const AssetData& assets = AssetManager::Assets();
    switch (reward.rewardType) {
        case TilePassRewardType::Resource:
            if (const auto ui = assets.GetResourceUIData(reward.resourceType))
                ShowAmount(ui->spriteAsset, reward.amount);
            background->SetSprite(assets.GetRarityCardSprite(reward.resourceType));
            Icons::LoadResource(reward.resourceType, ResourcePicture::Offer, this, _serial,
                                {this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
            break;
        case TilePassRewardType::Skin:
            background->SetSprite(legendary);
            amountObject->SetActive(false);
            characterObject->SetActive(true);
            if (reward.characterData) {
                icon->SetSprite(reward.characterData->characterSprite);
                characterTitle->SetText(Localize(reward.characterData->title));
            }
            break;
        case TilePassRewardType::Pet:
            background->SetSprite(legendary);
            amountObject->SetActive(false);
            characterObject->SetActive(true);
            if (reward.petRecord) {
                icon->SetSprite(reward.petRecord->sprite);
                characterTitle->SetText(Localize(reward.petRecord->Id()));
            }
            break;
        case TilePassRewardType::Ticket:
            background->SetSprite(super);
            ShowAmount("Ticket", reward.amount);
            icon->SetSprite(assets.ticketSprite);
            break;
        case TilePassRewardType::None: break;
    }
}

void TilePassCollectPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("content", content);
    fields("closeButton", closeButton);
    fields("cardTemplate", cardTemplate);
    fields("collectDelayTime", collectDelayTime);
}

void TilePassCollectPopUp::Setup(const std::vector<TilePassReward>& sortedRewards) {
    closeButton->SetActive(true);
    _sortedRewards = sortedRewards;
    while (_rewardCards.size() < _sortedRewards.size()) _rewardCards.push_back(Instantiate(cardTemplate, content));
    for (const Ref<TilePassCollectRewardCard>& card : _rewardCards) card->GetObject()->SetActive(false);
    for (std::size_t i = 0; i < _sortedRewards.size(); ++i) {
        _rewardCards[i]->GetObject()->SetActive(true);
        _rewardCards[i]->Initialize(_sortedRewards[i]);
    }
}

void TilePassCollectPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    GameUI::I->ticketPanel->Show(true);
    GameUI::I->resourcePanel->Show(true);
}

void TilePassCollectPopUp::Close() {
    if (_collectProcess.Running()) return;
    closeButton->SetActive(false);
    _collectProcess.Run(Collect());
}

Routine TilePassCollectPopUp::Collect() {
    for (const TilePassReward& reward : _sortedRewards) {
        if (reward.rewardType == TilePassRewardType::Resource || reward.rewardType == TilePassRewardType::Ticket) {
            CollectResource(reward);
        }
    }
    co_yield Wait::UnscaledSeconds(collectDelayTime);
    PopUp::Close();
}

void TilePassCollectPopUp::CollectResource(const TilePassReward& reward) {
    const Ref<RectTransform> target = GameUI::I->resourcePanel->GetResourcePivotByIndex(0);
    const int count = std::min(reward.amount, MAX_PARTICLES);
    // The popup is a point of the interface, not of the world.
    const Vector2 from = GameUI::I->InterfaceToCanvas(GetTransform()->Position());
    if (reward.rewardType == TilePassRewardType::Ticket) {
        GameUI::I->SpawnParticleCircle(ParticleSettings(target, AssetManager::Assets().ticketSprite), count, from,
                                       PARTICLE_SPACING, {}, {});
        return;
    }
    AssetManager::Assets().LoadResourceData(
        reward.resourceType, {this, [this, target, count, from](Asset<ResourceData> data) {
                                  if (!data) return;
                                  data->LoadParticleSprite({this, [target, count, from](Asset<Sprite> sprite) {
                                                                GameUI::I->SpawnParticleCircle(
                                                                    ParticleSettings(target, sprite), count, from,
                                                                    PARTICLE_SPACING, {}, {});
                                                            }});
                              }});
}

void TilePassCharacterCollectPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("titleText", titleText);
    fields("characterTitleText", characterTitleText);
    fields("characterIcon", characterIcon);
    fields("petIcon", petIcon);
    fields("animator", animator);
    fields.Method("Hide", &TilePassCharacterCollectPopUp::Hide);
    fields.Method("CheckNextReward", &TilePassCharacterCollectPopUp::CheckNextReward);
}

void TilePassCharacterCollectPopUp::Setup(const std::vector<TilePassReward>& rewards) {
    _rewards = rewards;
    SetVisuals();
}

void TilePassCharacterCollectPopUp::SetVisuals() {
    if (_rewards.empty()) return;
    const TilePassReward& reward = _rewards.front();
    if (reward.rewardType == TilePassRewardType::Pet && reward.petRecord) {
        characterIcon->GetObject()->SetActive(false);
        petIcon->GetObject()->SetActive(true);
        petIcon->SetSprite(reward.petRecord->sprite);
        characterTitleText->SetText(Localize(reward.petRecord->Id()));
        titleText->SetText(Localize("newPetCollected"));
    } else if (reward.rewardType == TilePassRewardType::Skin && reward.characterData) {
        petIcon->GetObject()->SetActive(false);
        characterIcon->GetObject()->SetActive(true);
        characterIcon->SetSprite(reward.characterData->characterSprite);
        characterTitleText->SetText(Localize(reward.characterData->title));
        titleText->SetText(Localize("newCharacter"));
    }
}

void TilePassCharacterCollectPopUp::Hide() {
    animator->SetTrigger("Hide");
}

void TilePassCharacterCollectPopUp::CheckNextReward() {
    if (!_rewards.empty()) _rewards.erase(_rewards.begin());
    if (_rewards.empty()) {
        Close();
        return;
    }
    SetVisuals();
    animator->SetTrigger("Show");
}

}  // namespace Qivra::TilePass
