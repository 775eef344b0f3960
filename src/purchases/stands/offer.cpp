#include "purchases/stands/offer.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/pawn/pawn.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/curves.h"
#include "home/items/home_item_data.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/offer_reward_world.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/resources_offer_pop_up.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/popups/tool_offer_pop_up.h"
#include "purchases/store/shop_hook.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/pool_manager.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

REGISTER_COMPONENT(Offer, LevelElement);
REGISTER_COMPONENT(OfferUI);

namespace {

constexpr int OFFER_ORDER = 100;
constexpr int HOME_OFFER_ORDER = 30;
constexpr float THROW_SPREAD = 2;  ///< Seconds over which all rewards of a kind are thrown.
constexpr float THROW_FORCE = 12;
constexpr float THROW_SECONDS = 0.6f;
constexpr float HOME_SECONDS = 0.25f;
constexpr float START_RADIUS = 0.3f;
constexpr float CHANGE_DELAY = 0.5f;
constexpr float DISABLE_DELAY = 1.5f;  ///< Unscaled seconds.
constexpr std::array TOOL_KINDS{ToolType::Axe, ToolType::Pickaxe, ToolType::Sword};

bool PlayerGang(const Ref<Pawn>& pawn) {
    return pawn && pawn->GetGang() == Data::Pawns::Gang::Player;
}

std::int64_t ServerNow() {
    return GameManager::I ? GameManager::I->CurrentServerTime() : 0;
}

Asset<ToolData> OfferedTool(const SpecialOfferData& offer, ToolType type) {
    switch (type) {
        case ToolType::Axe: return offer.axeData;
        case ToolType::Pickaxe: return offer.pickaxeData;
        case ToolType::Sword: return offer.swordData;
        default: return nullptr;
    }
}

}  // namespace

/// One reward that the success show throws.
struct Offer::Reward {
    Asset<ToolData> tool;
    Asset<ArmorData> armor;
    std::optional<ResourceInfo> resource;
    std::string itemAddress;  ///< A home item, shown by its sprite once loaded.
};

void Offer::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("useMultipleOfferDatas", useMultipleOfferDatas);
    fields.Optional("offerDatas", offerDatas);
    fields.Optional("offerData", offerData);
    fields.Optional("homeOfferDatas", homeOfferDatas);
    fields.Optional("homeOfferData", homeOfferData);
    fields("offerPopup", offerPopup);
    fields("offerMultiple", offerMultiple);
    fields("disableOnPurchased", disableOnPurchased);
    fields("disableInteractions", disableInteractions);
    fields("ui", ui);
    fields.Optional("billboard", billboard);
    fields.Optional("skinAnimator", skinAnimator);
    fields("gibPoints", gibPoints);
    fields("toolRewardTemplate", toolRewardTemplate);
    fields("armorRewardTemplate", armorRewardTemplate);
    fields("resourceRewardTemplate", resourceRewardTemplate);
    fields("ticketRewardTemplate", ticketRewardTemplate);
    fields.Optional("genericRewardTemplate", genericRewardTemplate);
    fields("gibScaleCurve", gibScaleCurve);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields.Inspect("OfferBought", _offerBought);
    fields.Inspect("forced", _forced);
    fields.Inspect("timeExpired", _timeExpired);
    fields.Inspect("throwCounter", _throwCounter);
    fields.Method("ShowOffer", &Offer::ShowOffer);
}

void Offer::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetupOfferData();
    if (animator->GetObject()->ActiveInHierarchy()) {
        animator->SetInteger(AnimHash::TYPE, _offerBought && !offerMultiple ? 1 : 0);
    }
    animatorEventHandler->AddCustomEvent("ChestsOpen", {this, [] { SoundManager::I->OfferClaim(0); }});
    animatorEventHandler->AddCustomEvent("ClaimTicket", {this, [] { SoundManager::I->OfferClaim(1); }});
    ui->Initialize(level, this);
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    LevelElement::Initialize(level, onInitialized);
    SetEligible();
    if (offerPopup == PopUpType::ToolsOfferPopUp) {
        CheckTools();
        for (const ToolType type : TOOL_KINDS) {
            EventManager::Events.RefreshTools[type].Add(this, &Offer::OnToolsRefreshed);
        }
    }
    if (offerPopup == PopUpType::ResourcesOfferPopUp && disableOnPurchased && _notEligibleRewardAmount > 0) {
        GetObject()->SetActive(false);
    }
    if (SellsHomeOffers()) EventManager::Events.OnPurchaseMade.Add(this, &Offer::OnPurchaseMade);
}

void Offer::Validate(std::vector<std::string>& problems) {
    if (!SellsHomeOffers()) return;
    if (!genericRewardTemplate) problems.push_back("a home offer stand needs a genericRewardTemplate");
    if (!homeOfferData && homeOfferDatas.empty()) problems.push_back("a home offer stand needs a home offer");
}

void Offer::Teardown() {
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
    for (const ToolType type : TOOL_KINDS) EventManager::Events.RefreshTools[type].RemoveOwner(this);
    _successProcess.Kill();
    LevelElement::Teardown();
}

void Offer::SetupOfferData() {
    if (SellsHomeOffers()) return SetupHomeOfferData();
    const GameSave& game = *SaveManager::I->Game();
    if (useMultipleOfferDatas && !offerDatas.empty()) {
        const auto open = std::ranges::find_if(offerDatas, [&](const Asset<SpecialOfferData>& offer) {
            return offer && !game.GetSpecialOfferBought(offer->offerTier);
        });
        offerData = open != offerDatas.end() ? *open : offerDatas.front();
    }
    _offerBought = offerData && game.GetSpecialOfferBought(offerData->offerTier);
}

void Offer::SetupHomeOfferData() {
    const GameSave& game = *SaveManager::I->Game();
    if (useMultipleOfferDatas && !homeOfferDatas.empty()) {
        const auto open = std::ranges::find_if(homeOfferDatas, [&](const Asset<HomePlanetOfferData>& offer) {
            return offer && !game.GetHomePlanetOfferBought(offer->OfferType());
        });
        if (open != homeOfferDatas.end()) {
            homeOfferData = *open;
        } else if (!homeOfferData) {
            homeOfferData = homeOfferDatas.front();
        }
    }
    _offerBought = homeOfferData && game.GetHomePlanetOfferBought(homeOfferData->OfferType());
}

void Offer::OnPurchaseMade() {
    // A pack bought in the shop or elsewhere is sold out here too.
    SetupHomeOfferData();
    if (animator->GetObject()->ActiveInHierarchy()) {
        animator->SetInteger(AnimHash::TYPE, _offerBought && !offerMultiple ? 1 : 0);
    }
    ui->RefreshOfferButton();
}

void Offer::SetEligible() {
    if (offerPopup != PopUpType::ResourcesOfferPopUp) return;
    const GameSave& game = *SaveManager::I->Game();
    _notEligibleRewardAmount = static_cast<int>(std::ranges::count_if(
        offerDatas, [&](const auto& offer) { return offer && game.GetSpecialOfferBought(offer->offerTier); }));
    _offerBought = false;
}

void Offer::OnToolsRefreshed() {
    CheckTools();
}

void Offer::CheckTools() {
    if (!offerData) return;
    const Asset<SpecialOfferData> offer = offerData;
    ItemSave& items = *SaveManager::I->Items();
    for (const ToolType type : TOOL_KINDS) {
        items.GetToolHighestLevel(type, {this, [this, type, offer](const Asset<ToolData>& owned) {
                                             const Asset<ToolData> offered = OfferedTool(*offer, type);
                                             // A kind that the offer does not carry counts as reached.
                                             if (!offered) {
                                                 _tools[type] = true;
                                             } else if (owned) {
                                                 _tools[type] = owned->level >= offered->level;
                                             }
                                             const bool all = std::ranges::all_of(
                                                 _tools, [](const auto& entry) { return entry.second; });
                                             if (all && !_successProcess.Running() && disableOnPurchased) {
                                                 for (const ToolType kind : TOOL_KINDS)
                                                     EventManager::Events.RefreshTools[kind].RemoveOwner(this);
                                                 GetObject()->SetActive(false);
                                             }
                                         }});
    }
}

void Offer::SetOfferExpired() {
    if (!offerData || offerData->offerTime == -1) return;
    GameSave& game = *SaveManager::I->Game();
    const std::string& name = offerData->Name();
    auto& ended = game.ExpiredOffers();
    if (std::ranges::find(ended, name) != ended.end()) {
        _timeExpired = true;
        return;
    }
    const std::int64_t now = ServerNow();
    if (name != game.CurrentToolsOfferName()) {
        // Offline no timer starts and no earlier offer ends: the time is not known yet.
        if (now <= 0) return;
        if (!game.CurrentToolsOfferName().empty()) ended.push_back(game.CurrentToolsOfferName());
        game.SetCurrentToolsOfferName(name);
        game.SetToolsOfferFinishTime(now + offerData->offerTime);
        game.Save(true);
        EventManager::UI.OnToolsOfferUnlocked.Raise();
        return;
    }
    _timeExpired = now > 0 && game.ToolsOfferFinishTime() < now;
}

std::string Offer::OfferTitle() const {
    if (SellsHomeOffers()) return homeOfferData ? homeOfferData->Title() : "";
    return offerData ? offerData->title : "";
}

void Offer::ShowOffer() {
    if (SellsHomeOffers()) return ShowHomeOffer();
    SetOfferExpired();
    SetEligible();
    if (!offerData || (_offerBought && !offerMultiple) || _timeExpired) {
        GameUI::I->ShowTicketOffer();
        return;
    }
    if (offerPopup == PopUpType::None) {
        GameUI::I->OpenScreen(GameScreenType::IAPShop, {.forced = true},
                              {this, [] { ShopHook::Shop().OpenTab("Skin"); }});
        return;
    }
    const Asset<SpecialOfferData> offer = offerData;
    const PopUpType type = offerPopup;
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        type, PopUpManager::DEFAULT_DELAY,
        {this,
         [this, offer, type](Ref<PopUp> popUp) {
             if (type == PopUpType::SpecialOffer) {
                 popUp.As<UI::PopUps::SpecialOfferPopUp>()->SetData(offer, this, nullptr, ForcePurchaseKeyType::None);
             } else if (type == PopUpType::ToolsOfferPopUp) {
                 popUp.As<ToolOfferPopUp>()->Initialize(offer, this);
             } else if (type == PopUpType::ResourcesOfferPopUp) {
                 std::vector<Asset<SpecialOfferData>> offers{offer};
                 offers.insert(offers.end(), offerDatas.begin(), offerDatas.end());
                 popUp.As<ResourcesOfferPopUp>()->Initialize(std::move(offers), this);
             }
         }},
        OFFER_ORDER);
}

void Offer::ShowHomeOffer() {
    if (!homeOfferData || (_offerBought && !offerMultiple)) {
        GameUI::I->ShowTicketOffer();
        return;
    }
    const Asset<HomePlanetOfferData> offer = homeOfferData;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::HomePlanetOffer, PopUpManager::DEFAULT_DELAY,
                                                   {this,
                                                    [this, offer](Ref<PopUp> popUp) {
                                                        if (const auto home = popUp.As<HomePlanetOfferPopUp>())
                                                            home->Setup(offer, this, ForcePurchaseKeyType::None);
                                                    }},
                                                   HOME_OFFER_ORDER);
}

void Offer::OnLateStep(float deltaTime, bool force) {
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void Offer::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!PlayerGang(pawn)) return;
    ui->ToggleButtons(true, false);
    if (skinAnimator) skinAnimator->SetBool(AnimHash::ACTIVE, true);
    interactionInactiveCollider->SetEnabled(false);
    interactionActiveCollider->SetEnabled(true);
}

void Offer::OnInteractionStay(Ref<Pawn> pawn) {
    if (!PlayerGang(pawn) || disableInteractions) return;
    const float distanceSqr = SqrDistance(GetTransform()->Position(), pawn->GetTransform()->Position());
    if (_forced) {
        _forced = distanceSqr < REARM_DISTANCE_SQR;
    } else if (distanceSqr < OPEN_DISTANCE_SQR) {
        ShowOffer();
        _forced = true;
    }
}

void Offer::OnInteractionExit(Ref<Pawn> pawn) {
    if (!PlayerGang(pawn)) return;
    ui->ToggleButtons(false, false);
    if (skinAnimator) skinAnimator->SetBool(AnimHash::ACTIVE, false);
    // Leaving keeps the wide zone, as the stand found it on entering.
    interactionInactiveCollider->SetEnabled(false);
    interactionActiveCollider->SetEnabled(true);
}

std::vector<Offer::Reward> Offer::GetRewards(const Asset<SpecialOfferData>& bought) const {
    std::vector<Reward> rewards;
    if (!bought && (!offerData || (_offerBought && !offerMultiple))) return rewards;
    const SpecialOfferData& offer = bought ? *bought : *offerData;
    if (offer.AxeRewardEligible) rewards.push_back({.tool = offer.axeData});
    if (offer.SwordRewardEligible) rewards.push_back({.tool = offer.swordData});
    if (offer.PickaxeRewardEligible) rewards.push_back({.tool = offer.pickaxeData});
    if (offer.HelmetRewardEligible) rewards.push_back({.armor = offer.helmetData});
    if (offer.ChestplateRewardEligible) rewards.push_back({.armor = offer.chestplateData});
    for (const ResourceInfo& resource : offer.Resources()) rewards.push_back({.resource = resource});
    return rewards;
}

void Offer::Success(int ticketReward, const Asset<SpecialOfferData>& bought) {
    _successProcess.Run(SuccessSequence(ticketReward, GetRewards(bought)));
}

void Offer::Success(const Asset<HomePlanetOfferData>& bought) {
    // The stand has already moved on to its next pack at the purchase: what flies is what was bought.
    std::vector<Reward> rewards;
    if (bought) {
        for (const ResourceInfo& resource : bought->Resources()) rewards.push_back({.resource = resource});
        for (std::string& address : bought->GetAddresses()) rewards.push_back({.itemAddress = std::move(address)});
    }
    _successProcess.Run(SuccessSequence(0, std::move(rewards)));
}

Routine Offer::SuccessSequence(int ticketReward, std::vector<Reward> rewards) {
    bool customOffer = _offerBought ? offerMultiple : true;
    if (SellsHomeOffers()) {
        customOffer = true;
        SetupHomeOfferData();
        if (!useMultipleOfferDatas || homeOfferDatas.empty()) _offerBought = true;
    } else if (useMultipleOfferDatas && !offerDatas.empty()) {
        SetupOfferData();
        if (_offerBought) {
            customOffer = offerMultiple;
        } else {
            _offerBought = false;
        }
    } else {
        _offerBought = true;
    }
    animator->SetTrigger(AnimHash::OPEN);
    ui->ToggleButtons(false, false);
    ui->RefreshOfferButton();
    if (skinAnimator) {
        skinAnimator->SetInteger(AnimHash::ACTION_TYPE, Random::Range(0, 2));
        skinAnimator->SetBool(AnimHash::SUCCESS, true);
    }
    SoundManager::I->ConstructionCompleted(SoundManager::ConstructionSoundType::Tile, GetObject());

    _throwCounter = 0;
    for (const Reward& reward : rewards) {
        ThrowReward(reward, ++_throwCounter);
        co_yield Wait::Seconds(THROW_SPREAD / static_cast<float>(rewards.size()));
    }
    for (int ticket = 0; ticket < ticketReward; ++ticket) {
        ++_throwCounter;
        const Ref<SpecialOfferRewardWorld> widget =
            PoolManager::Spawn<SpecialOfferRewardWorld>(ticketRewardTemplate, 1, 1, 0, true);
        widget->Setup(1);
        Throw(widget, Template<GenericOfferRewardWorld>(ticketRewardTemplate), _throwCounter);
        co_yield Wait::Seconds(THROW_SPREAD / static_cast<float>(ticketReward));
    }
    if (customOffer) {
        co_yield Wait::Seconds(CHANGE_DELAY);
        if (!offerMultiple) animator->SetInteger(AnimHash::TYPE, 1);
        animator->SetTrigger(AnimHash::CHANGE);
    }
    if (skinAnimator) skinAnimator->SetBool(AnimHash::SUCCESS, false);
    if (disableOnPurchased) {
        co_yield Wait::UnscaledSeconds(DISABLE_DELAY);
        GetObject()->SetActive(false);
    }
}

void Offer::ThrowReward(const Reward& reward, int throwCounter) {
    if (!reward.itemAddress.empty()) {
        if (!genericRewardTemplate) return;
        AssetManager::LoadAsset<HomeItemData>(reward.itemAddress,
                                              {this,
                                               [this, throwCounter](Asset<HomeItemData> item) {
                                                   if (!item) return;
                                                   const Ref<GenericOfferRewardWorld> widget =
                                                       PoolManager::Spawn<GenericOfferRewardWorld>(
                                                           genericRewardTemplate, 1, 1, 0, true);
                                                   widget->Setup(item->GetSprite());
                                                   Throw(widget, genericRewardTemplate, throwCounter);
                                               }},
                                              true);
        return;
    }
    const Template<SpecialOfferRewardWorld> original = reward.tool    ? toolRewardTemplate
                                                       : reward.armor ? armorRewardTemplate
                                                                      : resourceRewardTemplate;
    const Ref<SpecialOfferRewardWorld> widget = PoolManager::Spawn<SpecialOfferRewardWorld>(original, 1, 1, 0, true);
    if (reward.tool) {
        widget->Setup(reward.tool);
    } else if (reward.armor) {
        widget->Setup(reward.armor);
    } else {
        widget->Setup(*reward.resource);
    }
    Throw(widget, Template<GenericOfferRewardWorld>(original), throwCounter);
}

void Offer::Throw(const Ref<GenericOfferRewardWorld>& widget, Template<GenericOfferRewardWorld> original,
                  int throwCounter) {
    const Ref<PickupObject> pickup = widget ? widget->Pickup() : nullptr;
    if (!pickup || gibPoints.empty()) return;
    // The pickup goes back to the pool of the widget it rides on.
    const Template<PickupObject> pickupTemplate(original->Pickup());
    const Ref<Transform> start = gibPoints[throwCounter % gibPoints.size()];
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<Player> player = level ? level->GetPlayer() : nullptr;
    const Ref<Transform> target = player && player->Skin() && player->Skin()->CenterPoint()
                                      ? player->Skin()->CenterPoint()
                                  : player ? player->GetTransform()
                                           : nullptr;
    const Quaternion rotation = CameraManager::I ? CameraManager::I->WorldCameraRotation() : Quaternion{};
    pickup->Initialize(pickupTemplate, start->Position(), rotation, original->GetTransform()->LocalScale(),
                       START_RADIUS, false);
    SoundManager::I->ThrowTickets();
    const Vector3 direction =
        GetTransform()->TransformDirection(Vector3(Random::Range(-1.0f, 1.0f), 3, Random::Range(-1.0f, 1.0f)));
    const Vector3 torque(0, 0, Random::Range(-180.0f, 180.0f));
    const Curve scaleCurve = gibScaleCurve;
    pickup->Throw(Normalized(direction) * THROW_FORCE, torque, 0, 0, THROW_SECONDS,
                  {pickup, [pickup, target, scaleCurve] {
                       if (!target) return pickup->ReturnToPool();
                       pickup->Animate(target, Quaternion{}, Vector3(0), HOME_SECONDS, Curves::easeIn, scaleCurve,
                                       {pickup, [pickup] {
                                            SoundManager::I->GibCollect();
                                            pickup->ReturnToPool();
                                        }});
                   }});
}

// The label

void OfferUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("offerButton", offerButton);
    fields("offerButtonAnimator", offerButtonAnimator);
    fields("offerTitleText", offerTitleText);
    fields("offerDescriptionText", offerDescriptionText);
    fields.Inspect("buttonsEnabled", _buttonsEnabled);
    fields.Method("ShowOfferButton", &OfferUI::ShowOfferButton);
}

void OfferUI::Initialize(Ref<Level> level, IOffer* offer) {
    _offer = offer;
    WorldLabels::UseWorldCamera(*canvas);
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/TinyStarOverlay.asset",
                                  {this, [this](Asset<SpriteAsset>) {
                                       const std::string star = Labels::SpriteTag("TinyStarOverlay");
                                       offerTitleText->SetText(star + " " + ToUpper(Localize("special")) + " " + star);
                                   }});
    ToggleButtons(false, true);
    RefreshOfferButton();
}

void OfferUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    _buttonsEnabled = enable;
    if (!offerButton || !offerButton->ActiveInHierarchy()) return;
    WorldLabels::AnimateVisibility(*offerButtonAnimator, enable);
}

void OfferUI::RefreshOfferButton() {
    if (!_offer) return;
    // The offers' own titles name their packs already; a sold-out stand offers a ticket pack.
    const bool soldOut = _offer->OfferBought() && !_offer->OfferMultiple();
    offerDescriptionText->SetText(soldOut ? Localize("ticket") + " " + Localize("pack")
                                          : Localize(_offer->OfferTitle()));
}

void OfferUI::ShowOfferButton() {
    if (_offer) _offer->ShowOffer();
}
