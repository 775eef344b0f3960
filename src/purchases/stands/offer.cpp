/*
 * Runs a stand that sells one offer at a time: it picks the offer by what the save says is bought,
 * shows on the chest and button whether it is sold out, and opens a popup when the player stands
 * close. The choice comes first in Initialize, because the chest, the button label and the tool
 * check all read it; home stands choose again at each purchase. OnInteractionStay leads to
 * ShowOffer, which tests the time limit and the sold-out state before it queues a popup, with the
 * ticket offer as fallback. The success show shares _offerBought and the current offer, and moves
 * them on after a purchase.
 */
#include "purchases/stands/offer.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/tool_data.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/rewards/offer_reward_world.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/resources_offer_pop_up.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/popups/tool_offer_pop_up.h"
#include "purchases/store/shop_hook.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(Offer, LevelElement);

namespace {

constexpr int OFFER_ORDER = 100;
constexpr int HOME_OFFER_ORDER = 30;
constexpr std::array TOOL_KINDS{ToolType::Axe, ToolType::Pickaxe, ToolType::Sword};

// Null counts as a stranger, so the interaction handlers can use the pawn after this one test.
bool PlayerGang(const Ref<Pawn>& pawn) {
    return pawn && pawn->GetGang() == Data::Pawns::Gang::Player;
}

// Gives 0 without a game manager, so the value means something only together with
// ServerTimeKnown(), which SetOfferExpired asks before it stores or compares a time.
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
    fields.Inspect("chestType", _chestType);
    fields.Method("ShowOffer", &Offer::ShowOffer);
}

// The order matters: the offer must be chosen before ui->Initialize, which writes the button label
// from OfferBought() and OfferTitle() at once. SetEligible must follow SetupOfferData, since for a
// resources stand it clears the _offerBought that SetupOfferData has just set.
void Offer::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetupOfferData();
    RefreshChestType();
    animatorEventHandler->AddCustomEvent("ChestsOpen", {this, [] { SoundManager::I->OfferClaim(0); }});
    animatorEventHandler->AddCustomEvent("ClaimTicket", {this, [] { SoundManager::I->OfferClaim(1); }});
    ui->Initialize(level, this);
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    LevelElement::Initialize(level, onInitialized);
    SetEligible();
    // The check runs once now for tools owned already, then again whenever one of the three kinds
    // is refreshed, so the stand also notices tools gained elsewhere.
    if (offerPopup == PopUpType::ToolsOfferPopUp) {
        CheckTools();
        for (const ToolType type : TOOL_KINDS) {
            EventManager::Events.RefreshTools[type].Add(this, &Offer::OnToolsRefreshed);
        }
    }
    // One bought entry of offerDatas is enough to hide a resources stand for good: its packs are
    // alternatives, not a series. The count comes from SetEligible above.
    if (offerPopup == PopUpType::ResourcesOfferPopUp && disableOnPurchased && _notEligibleRewardAmount > 0) {
        GetObject()->SetActive(false);
    }
    if (SellsHomeOffers()) EventManager::Events.OnPurchaseMade.Add(this, &Offer::OnPurchaseMade);
}

// Only home stands are checked. Without the generic template ThrowReward skips home items without
// a word, so the gap is reported here instead. A filled list is enough, as SetupHomeOfferData
// takes its first entry when no single pack is set.
void Offer::Validate(std::vector<std::string>& problems) {
    if (!SellsHomeOffers()) return;
    if (!genericRewardTemplate) problems.push_back("a home offer stand needs a genericRewardTemplate");
    if (!homeOfferData && homeOfferDatas.empty()) problems.push_back("a home offer stand needs a home offer");
}

// Removes every subscription that Initialize may have made, whatever the popup type, and stops the
// success show, whose steps go on using this stand's members between waits.
void Offer::Teardown() {
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
    for (const ToolType type : TOOL_KINDS) EventManager::Events.RefreshTools[type].RemoveOwner(this);
    _successProcess.Kill();
    LevelElement::Teardown();
}

// Takes the first offer of the list whose tier is not bought. With tiers A, B, C and only A
// bought, B is chosen and _offerBought is false; with all three bought it returns to A and
// _offerBought is true. Without a list the configured offer stays, and without any offer nothing
// counts as bought.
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
        // Unlike the other offers, a home stand with every pack bought keeps the pack it showed
        // last, and takes the first of the list only if it has none yet.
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
    // Chest and label both read _offerBought, so they are refreshed after the new choice.
    RefreshChestType();
    ui->RefreshOfferButton();
}

// An inactive animator is left alone, and _chestType then keeps its former value. A stand with
// offerMultiple is not sold out however often it was bought, so it gets 0.
void Offer::RefreshChestType() {
    if (animator->GetObject()->ActiveInHierarchy()) SetChestType(SoldOut() ? 1 : 0);
}

void Offer::SetChestType(int type) {
    _chestType = type;
    animator->SetInteger(AnimHash::TYPE, type);
}

// Keeps a resources stand open for business: clearing _offerBought makes SoldOut() false, so
// ShowOffer still opens the choice. What was bought survives only as a count over offerDatas; null
// entries and the single offerData are not counted.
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

// Hides the stand once the player owns tools at least as good as all those offered. The answers
// arrive by callback, one per kind, and each is compared with the offer captured here, even if
// offerData has changed meanwhile.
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
                                                 // An owned axe of level 4 against an offered one of
                                                 // level 3 counts as reached, and so does an equal
                                                 // level. If no tool is owned, the entry keeps its
                                                 // value, which starts as false.
                                                 _tools[type] = owned->level >= offered->level;
                                             }
                                             const bool all = std::ranges::all_of(
                                                 _tools, [](const auto& entry) { return entry.second; });
                                             // All entries start false, so the stand can't vanish
                                             // before each kind has been reached. While the
                                             // success show runs, hiding is left to its last step;
                                             // otherwise the chest would disappear in the middle
                                             // of its throws.
                                             if (all && !_successProcess.Running() && disableOnPurchased) {
                                                 for (const ToolType kind : TOOL_KINDS)
                                                     EventManager::Events.RefreshTools[kind].RemoveOwner(this);
                                                 GetObject()->SetActive(false);
                                             }
                                         }});
    }
}

// Starts or checks the clock of a timed offer; an offerTime of -1 means no limit. The save holds
// one running offer by name and a list of ended ones, and a name on that list stays expired
// whatever the clock says.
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
        if (!ServerTimeKnown()) return;
        // Only one timed offer runs at a time: starting this one ends the earlier one permanently.
        // The list is a reference into the save, so the addition is stored by the Save below.
        if (!game.CurrentToolsOfferName().empty()) ended.push_back(game.CurrentToolsOfferName());
        game.SetCurrentToolsOfferName(name);
        // With a server time of 10000 and an offerTime of 3600 the offer finishes at 13600. The
        // check below is strict, so it still sells at 13600 and has expired at 13601.
        game.SetToolsOfferFinishTime(now + offerData->offerTime);
        game.Save(true);
        EventManager::UI.OnToolsOfferUnlocked.Raise();
        return;
    }
    // While the server time is unknown, a running offer counts as still open.
    _timeExpired = ServerTimeKnown() && game.ToolsOfferFinishTime() < now;
}

std::string Offer::OfferTitle() const {
    if (SellsHomeOffers()) return homeOfferData ? homeOfferData->Title() : "";
    return offerData ? offerData->title : "";
}

// Both refreshes come before the test, because they set the flags it reads: SetOfferExpired may
// set _timeExpired, and SetEligible clears _offerBought for a resources stand. Home stands branch
// off first and have no time limit.
void Offer::ShowOffer() {
    if (SellsHomeOffers()) return ShowHomeOffer();
    SetOfferExpired();
    SetEligible();
    if (!offerData || SoldOut() || _timeExpired) {
        GameUI::I->ShowTicketOffer();
        return;
    }
    // A stand without a popup of its own leads to the shop instead; the tab is opened in the
    // callback, once there is a screen to open it on.
    if (offerPopup == PopUpType::None) {
        GameUI::I->OpenScreen(GameScreenType::IAPShop, {.forced = true},
                              {this, [] { ShopHook::Shop().OpenTab("Skin"); }});
        return;
    }
    // The callback works on copies taken now, so the popup shows the offer that was asked for even
    // if the stand moves on before the popup's turn comes.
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
                 // The stand's own offer heads the list, and the alternatives follow in their
                 // configured order.
                 offers.insert(offers.end(), offerDatas.begin(), offerDatas.end());
                 popUp.As<ResourcesOfferPopUp>()->Initialize(std::move(offers), this);
             }
         }},
        OFFER_ORDER);
}

void Offer::ShowHomeOffer() {
    if (!homeOfferData || SoldOut()) {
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

// Swaps the narrow zone for the wide one, so that small steps at the border don't flicker between
// entering and leaving.
void Offer::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!PlayerGang(pawn)) return;
    ui->ToggleButtons(true, false);
    if (skinAnimator) skinAnimator->SetBool(AnimHash::ACTIVE, true);
    interactionInactiveCollider->SetEnabled(false);
    interactionActiveCollider->SetEnabled(true);
}

void Offer::OnInteractionStay(Ref<Pawn> pawn) {
    if (!PlayerGang(pawn) || disableInteractions) return;
    // One that falls past the stall, off the edge of the ground, is put back above the same spot again and again,
    // passing in and out of reach between two rescues: only a character on the ground opens or re-arms the stall.
    if (const Ref<PawnMovement> movement = pawn->Movement(); movement && !movement->Grounded()) return;
    const float distanceSqr = SqrDistance(GetTransform()->Position(), pawn->GetTransform()->Position());
    // Two limits keep the popup from opening again at once. Squared distances are compared: it
    // opens below 3, about 1.73 units, and re-arms at 5, about 2.24 units. At 2 units, squared 4,
    // nothing changes: an armed stand stays closed and a used one stays used.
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
