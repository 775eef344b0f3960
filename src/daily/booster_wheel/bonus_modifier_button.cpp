/*
 * Shows the booster wheel's button with its animated card, and queues the spin popup when it is
 * tapped. BonusModifierButton::Setup decides from the remote config and the saves whether the
 * button shows, then hands over to the card's Setup, which picks the starting look. From then on
 * OnFrame moves the card from a running bonus to the cooldown and on to the available look,
 * comparing server time with the finish time in the game save. The card's flags drive its drawing,
 * while WheelReady works from the save, the config and the reward table, so a tap does not depend
 * on what the card shows.
 */
#include "daily/booster_wheel/bonus_modifier_button.h"

#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "daily/booster_wheel/bonus_modifier_chest_spin_pop_up.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_data_cache.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/modifiers/ui_modifier_entity.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(BonusModifierButton);
REGISTER_COMPONENT(BonusModifierButtonCard);

namespace {

constexpr float SPIN_POP_UP_DELAY = 0.1f;

/// The planet whose construction unlocks the wheel, when the save lists it as unlocked.
std::optional<std::string> UnlockedPlanet() {
    const std::string& planet = Remotes::Config().boosterWheelEnabledFromPlanet;
    if (planet.empty()) return std::nullopt;
    const auto level = AssetManager::Repositories().levelRepository->Get(planet);
    // A planet that the level repository does not know counts as locked, so a wrong id in the
    // remote config hides the wheel.
    if (!level || !SaveManager::I->Game()->LevelUnlocked(level->saveId)) return std::nullopt;
    return planet;
}

/// Whether the unlocking planet's save has construction records and the unlocking one, if recorded, is complete.
bool UnlockingSiteBuilt(const std::string& planet) {
    // The planet being played is read from SaveManager and other planets through the cache; with
    // no cache there is no save, and the site counts as not built.
    const Shared<LevelSave> save = LevelManager::CurrentLevelId() == planet ? SaveManager::I->CurrentLevel()
                                   : SaveDataCache::I                       ? SaveDataCache::I->GetLevelSave(planet)
                                                                            : nullptr;
    if (!save || save->Constructions().empty()) return false;
    const auto site = save->Constructions().Find(Remotes::Config().boosterWheelEnabledFromIndex);
    return !site || site->completed;
}

}  // namespace

// ---- The button ----

void BonusModifierButton::Describe(Fields& fields) {
    fields("cardController", cardController);
    fields.Method("OpenBonusModifierChestSpinPopUp", &BonusModifierButton::OpenBonusModifierChestSpinPopUp);
}

void BonusModifierButton::Setup(bool force) {
    const std::optional<std::string> planet =
        Remotes::Config().boosterWheelEnabled == 1 ? UnlockedPlanet() : std::nullopt;
    // `force` skips the construction test alone: the wheel must still be switched on and its
    // planet unlocked.
    if (!planet || (!force && !UnlockingSiteBuilt(*planet))) {
        SetActive(false);
        return;
    }
    SetActive(true);
    cardController->Setup(this, force);
}

bool BonusModifierButton::WheelReady(std::int64_t now) {
    if (!GameManager::I->InternetIsOn()) return false;
    const GameSave& game = *SaveManager::I->Game();
    // This lookup also raises OnBonusModifierFinished when the saved card has run out, so asking
    // for readiness can notify listeners.
    if (LoadBonusModifyData(game.BonusModifierKey(), now)) return false;
    // The boundary second is still refused: with a finish time of 1000 and a cooldown of 600, 1600
    // is too early and 1601 is the first ready second.
    if (game.BonusModifierFinishTime() + Remotes::Config().boosterWheelCooldown >= now) return false;
    // A table from which nothing can be won offers no spin, so that nothing is paid for nothing.
    const Asset<BonusModifierCardData>& table = AssetManager::Assets().bonusModifiersData;
    // The drawn card is thrown away here; the draw serves as a test that at least one card can be
    // won.
    return table && table->GetRandomData();
}

void BonusModifierButton::QueueSpinPopUp(Ref<BonusModifierButton> button) {
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::BonusModifierChestSpinPopUp, SPIN_POP_UP_DELAY,
                                                   Action<Ref<PopUp>>::Unowned([button](Ref<PopUp> popUp) {
                                                       popUp.As<BonusModifierChestSpinPopUp>()->Setup(button);
                                                   }));
}

void BonusModifierButton::OpenBonusModifierChestSpinPopUp() {
    if (WheelReady(BoosterWheelNow())) QueueSpinPopUp(this);
}

// ---- The card ----

void BonusModifierButtonCard::CardData::Describe(Fields& fields) {
    fields("cardSprite", cardSprite);
    fields("iconSprite", iconSprite);
    fields("iconColor", iconColor);
}

void BonusModifierButtonCard::Describe(Fields& fields) {
    fields("availableCard", availableCard);
    fields("availableRandomCard", availableRandomCard);
    fields("availableCardIcon", availableCardIcon);
    fields("unavailableCard", unavailableCard);
    fields("unavailableCardBackground", unavailableCardBackground);
    fields("activeCard", activeCard);
    fields("activeCardIcon", activeCardIcon);
    fields("lowerLayer", lowerLayer);
    fields("upperLayer", upperLayer);
    fields("timer", timer);
    fields("label", label);
    fields("buffPercent", buffPercent);
    fields("cardsAnimator", cardsAnimator);
    fields("cardData", cardData);
}

void BonusModifierButtonCard::Validate(std::vector<std::string>& problems) {
    // SetupRandomModifierCard does nothing with fewer than two entries, and CardDataOf needs at
    // least the first one to fall back on.
    if (cardData.size() < 2) problems.push_back("cardData needs an entry per rarity");
    if (cardsAnimator) cardsAnimator->RequireParameters({"Front", "Back"}, problems);
}

// With four entries, rarity 2 gives the third, while -1 and 7 both give the first. The list must
// not be empty, since `at` throws even for index 0.
const BonusModifierButtonCard::CardData& BonusModifierButtonCard::CardDataOf(int rarity) const {
    const bool known = rarity >= 0 && rarity < static_cast<int>(cardData.size());
    return cardData.at(known ? rarity : 0);
}

// Removes each handler before adding it, so that repeated calls of Setup do not leave the card
// subscribed twice; with `on` false it stops after the removal.
void BonusModifierButtonCard::Listen(bool on) {
    EventManager::UI.OnBoosterWheelTimeExtended.Remove(this, &BonusModifierButtonCard::PopTime);
    EventManager::Events.OnBoosterWheelTimerAdjusted.Remove(this, &BonusModifierButtonCard::ADCompleted);
    for (SceneEvent<>* event : {&Remotes::OnRewardedCalled, &Remotes::OnInterstitialCalled}) {
        event->Remove(this, &BonusModifierButtonCard::ADActive);
    }
    for (SceneEvent<>* event : {&Remotes::OnRewardedClosed, &Remotes::OnInterstitialClosed}) {
        event->Remove(this, &BonusModifierButtonCard::ADCompleted);
    }
    if (!on) return;
    EventManager::UI.OnBoosterWheelTimeExtended.Add(this, &BonusModifierButtonCard::PopTime);
    EventManager::Events.OnBoosterWheelTimerAdjusted.Add(this, &BonusModifierButtonCard::ADCompleted);
    for (SceneEvent<>* event : {&Remotes::OnRewardedCalled, &Remotes::OnInterstitialCalled}) {
        event->Add(this, &BonusModifierButtonCard::ADActive);
    }
    // The time adjustment does not come when no card was running or no advertisement played.
    for (SceneEvent<>* event : {&Remotes::OnRewardedClosed, &Remotes::OnInterstitialClosed}) {
        event->Add(this, &BonusModifierButtonCard::ADCompleted);
    }
}

void BonusModifierButtonCard::Conceal() {
    _button->SetActive(false);
    // RotateCards tests this flag at the top of its loop, so a rotation still running ends there.
    _isAvailable = false;
    cardsAnimator->SetEnabled(false);
}

void BonusModifierButtonCard::Setup(Ref<BonusModifierButton> button, bool force) {
    _button = button;
    Listen(true);
    if (!UnlockedPlanet()) {
        SetActive(false);
        return;
    }
    // The planet is known to be unlocked here, so the optional can be read without another test.
    if (!force && !UnlockingSiteBuilt(*UnlockedPlanet())) return Conceal();
    SetActive(true);
    _button->SetActive(true);
    // Ends a rotation left from an earlier Setup before the look is redrawn; the branch without a
    // running card starts a new one.
    _cardRotating.Kill();
    cardsAnimator->SetEnabled(false);
    // Resets all three state flags and the shared parts first, so the branches below set just what
    // differs for a running card.
    ShowAvailableLook();

    const Shared<BonusModifierEntity> card =
        LoadBonusModifyData(SaveManager::I->Game()->BonusModifierKey(), BoosterWheelNow());
    if (!card) {
        cardsAnimator->SetEnabled(true);
        _cardRotating.Run(RotateCards());
        return;
    }
    _isAvailable = false;
    _isActive = true;
    // This also covers a skin, as IsPlayerBonus is false for both kinds of golden tools and for
    // skins.
    _isGoldenTools = !card->IsPlayerBonus();
    if (_isGoldenTools) {
        availableCard->SetActive(false);
        unavailableCard->SetActive(true);
        // Starts empty; OnFrame fills it over the reward time and the cooldown together.
        unavailableCardBackground->SetFillAmount(0);
        activeCard->SetActive(false);
    } else {
        ShowBonusCard(*card);
    }
}

// Sets the state flags together with the look, because OnFrame and RotateCards go by the flags. It
// must run before the rotation starts: with `_isAvailable` still false, RotateCards would leave
// its loop at the first test.
void BonusModifierButtonCard::ShowAvailableLook() {
    _isGoldenTools = false;
    _isActive = false;
    _isAvailable = true;
    lowerLayer->SetActive(true);
    upperLayer->SetActive(true);
    availableCard->SetActive(true);
    unavailableCard->SetActive(true);
    unavailableCardBackground->SetFillAmount(1);
    activeCard->SetActive(false);
    timer->SetText("");
    label->SetText(Localize("booster"));
}

void BonusModifierButtonCard::ShowBonusCard(const BonusModifierEntity& card) {
    lowerLayer->SetActive(false);
    upperLayer->SetActive(false);
    availableCard->SetActive(false);
    unavailableCard->SetActive(false);
    activeCard->SetActive(true);
    activeCard->SetSprite(CardDataOf(static_cast<int>(card.Rarity)).cardSprite);
    // The effect may not have been loaded yet, in which case the id comes from the attribute
    // modifier instead.
    const std::string id = card.ModifyType == Data::ModifierType::Effect && card.Effect
                               ? UI::UIModifierEntity(*card.Effect).Id()
                               : UI::UIModifierEntity(card.AttributeModifier).Id();
    // Icon and label change when the record arrives; if there is none, both keep what they showed
    // before.
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(id),
                                                      {this,
                                                       [this](Asset<Data::ModifierInfoRecord> info) {
                                                           if (!info) return;
                                                           activeCardIcon->SetSprite(info->icon);
                                                           label->SetText(Localize(info->title));
                                                       }},
                                                      false);
    using enum BonusRewardType;
    // These bonuses are either on or off, so no percentage is shown; for others a strength of 0.25
    // reads "25%".
    const bool plain = card.BonusRewardType == PoisonImmunity || card.BonusRewardType == FireImmunity ||
                       card.BonusRewardType == Pacifist;
    buffPercent->SetText(plain ? "" : Format("{0}", card.BonusStrange * 100) + "%");
    UpdateTimerValue();
}

void BonusModifierButtonCard::OnFrame() {
    // An available card has nothing to count down, and during an advertisement the state is held
    // until ADCompleted.
    if (_adActive || !SaveManager::I || !SaveManager::I->Game() || !GetObject()->IsActive() || _isAvailable) return;
    const std::int64_t now = GameManager::I->ServerEpochTime();
    // Zero means no server time is known; treating it as a real time would make the wait look
    // enormous.
    if (now == 0) return;
    const GameSave& game = *SaveManager::I->Game();
    const RemoteGameConfig& remote = Remotes::Config();
    // The subtraction comes before the conversion: near 1.7 billion a float moves in steps of 128,
    // too coarse for epoch seconds, while the small difference keeps its seconds.
    const float left = static_cast<float>(game.BonusModifierFinishTime() + remote.boosterWheelCooldown - now);
    // Tested before `_isActive`, which Setup sets for these cards too; they have no countdown and
    // go straight to the available look once the cooldown ends.
    if (_isGoldenTools) {
        if (left > 0) {
            const auto whole = static_cast<float>(remote.boosterWheelCooldown + remote.boosterWheelRewardTime);
            // With a cooldown of 600, a reward time of 300 and 450 seconds left, the fill is 1 -
            // 450 / 900 = 0.5.
            unavailableCardBackground->SetFillAmount(1 - left / whole);
        } else {
            SetReady();
        }
        return;
    }
    if (_isActive) {
        if (now >= game.BonusModifierFinishTime()) SetOnCooldown();
        // SetOnCooldown clears the flag, so the test is repeated to keep the timer text it has
        // just emptied from being written again.
        if (_isActive) UpdateTimerValue();
        return;
    }
    if (left > 0) {
        // The bonus is over here, so the fill covers the cooldown alone: 150 of 600 seconds left
        // gives 0.75.
        unavailableCardBackground->SetFillAmount(1 - left / static_cast<float>(remote.boosterWheelCooldown));
    } else {
        SetReady();
    }
}

void BonusModifierButtonCard::UpdateTimerValue() {
    const std::int64_t now = BoosterWheelNow();
    const GameSave& game = *SaveManager::I->Game();
    _timerValue = 0;
    if (LoadBonusModifyData(game.BonusModifierKey(), now)) {
        _timerValue = std::max(0.0f, static_cast<float>(game.BonusModifierFinishTime() - now));
        // Under one second the previous text stays, so the timer does not show a zero before the
        // cooldown look replaces it.
        if (_timerValue >= 1) timer->SetText(TimeParser::DurationText(static_cast<int>(_timerValue)));
    }
}

// Leaves both `_isActive` and `_isAvailable` false, the combination that sends OnFrame to its
// cooldown branch; the fill is set there on the next frame.
void BonusModifierButtonCard::SetOnCooldown() {
    lowerLayer->SetActive(true);
    upperLayer->SetActive(true);
    _isActive = false;
    activeCard->SetActive(false);
    availableCard->SetActive(false);
    unavailableCard->SetActive(true);
    timer->SetText("");
    label->SetText(Localize("booster"));
}

// Raising `_isAvailable` makes OnFrame return early from the next frame on, so the finished event
// is raised here once per cooldown and not on each frame.
void BonusModifierButtonCard::SetReady() {
    ShowAvailableLook();
    EventManager::Events.OnBonusModifierFinished.Raise();
    cardsAnimator->SetEnabled(true);
    _cardRotating.Run(RotateCards());
}

// Each pass makes one turn, so showing a random face and turning back takes two passes. The flag
// is tested between passes, and killing the handle is the way to stop sooner.
Routine BonusModifierButtonCard::RotateCards() {
    while (_isAvailable) {
        co_yield Wait::Seconds(static_cast<float>(Random::Range(2, 7)));
        RotateCard();
        co_yield Wait::Seconds(3);
    }
    co_yield Wait::NextFrame();
}

void BonusModifierButtonCard::RotateCard() {
    if (_isRotated) {
        cardsAnimator->SetTrigger("Front");
        _isRotated = false;
        return;
    }
    _isRotated = true;
    // The face is chosen before the trigger, so the new picture is in place when the turn starts.
    SetupRandomModifierCard();
    cardsAnimator->SetTrigger("Back");
}

void BonusModifierButtonCard::SetupRandomModifierCard() {
    if (cardData.size() < 2) return;
    const CardData& face = cardData.at(Random::Range(0, static_cast<int>(cardData.size()) - 1));
    availableRandomCard->SetSprite(face.cardSprite);
    availableCardIcon->SetSprite(face.iconSprite);
    availableCardIcon->SetColor(face.iconColor);
}

// Grows the timer to 1.2 times its size, then shrinks it back; the second tween starts from the
// completion callback so that the two do not compete for the same scale.
void BonusModifierButtonCard::PopTime() {
    Tween::Scale(timer->GetTransform(), 1.2f, 0.2f)
        .SetUnscaled()
        .OnComplete({this, [this] { Tween::Scale(timer->GetTransform(), 1, 0.2f).SetEase(Ease::InBounce); }});
}

// Holds OnFrame, so a bonus whose time runs out during an advertisement does not drop into its
// cooldown before the finish time has been adjusted.
void BonusModifierButtonCard::ADActive() {
    _adActive = true;
}

void BonusModifierButtonCard::ADCompleted() {
    _adActive = false;
}

// Setup is what subscribes again, so a card that was deactivated needs a new Setup to follow these
// events.
void BonusModifierButtonCard::OnDeactivated() {
    Listen(false);
    _cardRotating.Kill();
}
