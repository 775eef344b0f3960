/*
 * Turns calls for a limited offer into saved slots and shows those slots on the HUD's buttons. A
 * scene's caller raises OnLimitedOfferCalled; the activator, listening from its first Initialize
 * until Teardown, refuses an offer that is bought, over or already placed, picks a slot and writes
 * it to the game save. The save holds one list of slots per kind of planet, so a call for the
 * other kind is stored without touching a button. Refresh shows the stored slots again once expiry
 * has been handled. A slot and its button share one index.
 */
#include "purchases/offers/limited_offer_buttons.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/game_purchaser.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

REGISTER_COMPONENT(LimitedOfferButtonCaller);
REGISTER_COMPONENT(LimitedOfferButtonActivator);

namespace {

/// Offline the running server time counts from 1970, and an offer timed from it would end the moment the connection
/// comes back: offers placed then take the device's clock.
std::int64_t Now() {
    return ServerTimeKnown() ? GameManager::I->CurrentServerTime() : DateTime::UtcNow().ToUnixSeconds();
}

GameSave& Game() {
    return *SaveManager::I->Game();
}

}  // namespace

// The caller

void LimitedOfferButtonCaller::Describe(Fields& fields) {
    fields.Method("ShowLimitedOfferButton", &LimitedOfferButtonCaller::ShowLimitedOfferButton);
}

// The scene passes enum numbers as plain integers: 6 with offer 2 calls ComboOffer with Egyptium.
// Reordering IAPType would silently point such calls at another family.
void LimitedOfferButtonCaller::ShowLimitedOfferButton(int offerTypeId, int offerId, int seconds) {
    EventManager::UI.OnLimitedOfferCalled.Raise(static_cast<IAPType>(offerTypeId), offerId, seconds,
                                                LimitedOfferButtonActivator::PlanetOfferType());
}

// The activator

void OfferRibbons::Describe(Fields& fields) {
    fields("resourceRibbon", resourceRibbon);
    fields("currencyRibbon", currencyRibbon);
    fields("specialRibbon", specialRibbon);
    fields("equipmentRibbon", equipmentRibbon);
}

void LimitedOfferButtonActivator::Describe(Fields& fields) {
    fields("limitedOfferButtons", limitedOfferButtons);
    fields("offerRibbons", offerRibbons);
}

// Without a loaded level, or without planet data for it, the answer is Default.
LimitedOfferType LimitedOfferButtonActivator::PlanetOfferType() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    const auto& planet = level ? level->GetLevelPlanetData() : nullptr;
    return planet && planet->type == PlanetType::Home ? LimitedOfferType::HomePlanet : LimitedOfferType::Default;
}

void LimitedOfferButtonActivator::Initialize() {
    // The exchange returns the old flag, so only the first call registers the listener and hides
    // the buttons. Refresh can therefore call this every time. The kind of planet is also read
    // just once, and later refreshes keep using it.
    if (std::exchange(_initialized, true)) return;
    _currentPlanetOfferType = PlanetOfferType();
    EventManager::UI.OnLimitedOfferCalled.Add(this, &LimitedOfferButtonActivator::LimitedOfferListener);
    for (int index = 0; index < static_cast<int>(limitedOfferButtons.size()); ++index) {
        limitedOfferButtons[index]->Initialize(this, index);
        limitedOfferButtons[index]->GetObject()->SetActive(false);
    }
}

void LimitedOfferButtonActivator::Teardown() {
    EventManager::UI.OnLimitedOfferCalled.RemoveOwner(this);
}

void LimitedOfferButtonActivator::Refresh() {
    Initialize();
    RemoveExpiredOffers();
    std::vector<LimitedOfferData>& slots = GetOffers(_currentPlanetOfferType);
    for (int index = 0; index < static_cast<int>(limitedOfferButtons.size()) && index < std::ssize(slots); ++index) {
        const LimitedOfferData& slot = slots[index];
        if (!slot.active) continue;
        // An offer granted while its button did not listen, such as a purchase delivered again at start-up, is over.
        if (!IsOfferAvailable(slot.type, slot.offerType, _currentPlanetOfferType)) {
            limitedOfferButtons[index]->Disable(true);
            continue;
        }
        if (limitedOfferButtons[index]->Setup(slot.type, slot.offerType)) limitedOfferButtons[index]->Appear();
    }
}

void LimitedOfferButtonActivator::OnUpdate() {
    for (const Ref<LimitedOfferButton>& button : limitedOfferButtons) {
        if (button->GetObject()->ActiveInHierarchy()) button->RefreshLabel();
    }
}

// Places an offer in three tries: the first inactive slot, then a slot whose offer may be
// displaced, else the call is dropped. The slot is overwritten whole, so a displaced offer leaves
// no trace in the list and may be called again later.
void LimitedOfferButtonActivator::LimitedOfferListener(IAPType iapType, int id, int seconds,
                                                       LimitedOfferType offerType) {
    if (!IsOfferAvailable(iapType, id, offerType) || IsAlreadyAdded(iapType, id, offerType)) return;
    int index = HaveAvailableButton(offerType);
    if (index < 0) index = AvailableByPriorityButton(seconds, offerType);
    if (index < 0) return;

    // Both stamps come from one reading of the clock. At 1000, a call of 3600 seconds stores an
    // end of 4600 and an added time of 1000; a call of 0 seconds stores an end of -1, which the
    // other methods read as untimed.
    const std::int64_t now = Now();
    GetOfferDataSave(index, offerType) = {.active = true,
                                          .type = iapType,
                                          .offerType = id,
                                          .epoch = seconds >= 1 ? now + seconds : -1,
                                          .addedEpoch = now};
    Game().Save(true);
    // The slot is already saved here, so an offer for the other kind of planet, or in a slot
    // beyond the last button, is kept without being shown.
    if (offerType != _currentPlanetOfferType || index >= std::ssize(limitedOfferButtons)) return;
    if (limitedOfferButtons[index]->Setup(iapType, id)) limitedOfferButtons[index]->Appear();
}

// Finds the list for this kind of planet or adds one, so even a plain query can change the save
// data in memory. Callers get the save's own vector, not a copy. It stays valid across repeated
// calls, because once the list has SLOT_COUNT entries the resize changes nothing, and the
// collections are held by shared pointers.
std::vector<LimitedOfferData>& LimitedOfferButtonActivator::GetOffers(LimitedOfferType offerType) {
    auto& collections = Game().LimitedOffersData();
    const auto found = std::ranges::find_if(
        collections, [offerType](const auto& collection) { return collection && collection->type == offerType; });
    if (found != collections.end()) {
        // A save written by hand or by an older version may hold fewer slots than the HUD has.
        (*found)->offers.resize(std::max<size_t>((*found)->offers.size(), LimitedOfferDataCollection::SLOT_COUNT));
        return (*found)->offers;
    }
    auto collection = MakeShared<LimitedOfferDataCollection>();
    collection->type = offerType;
    collections.push_back(collection);
    return collection->offers;
}

LimitedOfferData& LimitedOfferButtonActivator::GetOfferDataSave(int index, LimitedOfferType offerType) {
    // An index outside the list throws instead of touching other memory.
    return GetOffers(offerType).at(index);
}

bool LimitedOfferButtonActivator::IsOfferAvailable(IAPType iapType, int id, LimitedOfferType offerType) {
    for (const LimitedOfferData& slot : GetOffers(offerType)) {
        // An inactive slot that still names the offer means its run is over. The offer stays
        // barred for this kind of planet until another one overwrites the slot.
        if (!slot.active && slot.type == iapType && slot.offerType == id) return false;
    }
    switch (iapType) {
        case IAPType::NoAds: return !GamePurchaser::NoAdsPurchased();
        case IAPType::SpecialResourceOffer:
        // Both special families look up the same bought record, so their ids must not overlap in
        // SpecialOfferType.
        case IAPType::SpecialCharacterOffer: return !Game().GetSpecialOfferBought(static_cast<SpecialOfferType>(id));
        case IAPType::ComboOffer: return !Game().GetComboOfferBought(static_cast<Data::IAP::ComboOfferType>(id));
        case IAPType::PrestigePassOffer:
            return !CollectionExt::Contains(SaveManager::I->Prestige()->PrestigePassesBought(), id);
        case IAPType::HomePlanetOffer: return !Game().GetHomePlanetOfferBought(static_cast<HomePlanetOfferType>(id));
        // The remaining families, such as token and ticket packs, have no bought check, so only
        // the slots above can bar them.
        default: return true;
    }
}

bool LimitedOfferButtonActivator::IsAlreadyAdded(IAPType iapType, int id, LimitedOfferType offerType) {
    return std::ranges::any_of(GetOffers(offerType), [iapType, id](const LimitedOfferData& slot) {
        return slot.type == iapType && slot.offerType == id;
    });
}

int LimitedOfferButtonActivator::HaveAvailableButton(LimitedOfferType offerType) {
    const std::vector<LimitedOfferData>& slots = GetOffers(offerType);
    const auto found = std::ranges::find(slots, false, &LimitedOfferData::active);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// Meant for a full list, after HaveAvailableButton has answered -1. With ends of 5000, -1, 7000
// and -1, a timed call takes index 1, the first untimed slot; unlike an untimed call, it may also
// take slot 0.
int LimitedOfferButtonActivator::AvailableByPriorityButton(int seconds, LimitedOfferType offerType) {
    if (seconds < 1) return GetOldestOfferIndex(offerType);
    // A timed offer takes the place of an untimed one, never of another timed one.
    const std::vector<LimitedOfferData>& slots = GetOffers(offerType);
    const auto found =
        std::ranges::find_if(slots, [](const LimitedOfferData& slot) { return slot.active && slot.epoch < 1; });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// Picks the untimed slot that was added earliest, or -1. If slots 1 and 3 are untimed and were
// added at 300 and 200, slot 3 is chosen; on equal times the lower index wins.
int LimitedOfferButtonActivator::GetOldestOfferIndex(LimitedOfferType offerType) {
    const std::vector<LimitedOfferData>& slots = GetOffers(offerType);
    if (std::ranges::all_of(slots, [](const LimitedOfferData& slot) { return slot.epoch > 0; })) return -1;
    const std::int64_t now = Now();
    int oldest = -1;
    // Slot 0 is never replaced by an untimed call, and an offer placed in this second stays.
    for (int index = 1; index < std::ssize(slots); ++index) {
        const LimitedOfferData& slot = slots[index];
        // Skipping the current second keeps a burst of untimed calls from displacing one another.
        if (slot.epoch >= 1 || slot.addedEpoch >= now) continue;
        if (oldest < 0 || slot.addedEpoch < slots[oldest].addedEpoch) oldest = index;
    }
    return oldest;
}

void LimitedOfferButtonActivator::RemoveExpiredOffers() {
    // Offline no offer ends: its end is in server time, which is unknown until the connection comes back.
    if (!ServerTimeKnown()) return;
    const std::vector<LimitedOfferData>& slots = GetOffers(_currentPlanetOfferType);
    const std::int64_t now = Now();
    for (int index = std::min<int>(std::ssize(slots), std::ssize(limitedOfferButtons)) - 1; index >= 0; --index) {
        const LimitedOfferData& slot = slots[index];
        // The end itself already counts as expired: an offer with an end of 4600 goes at 4600, not
        // 4601. Untimed slots hold -1 and are passed over.
        if (slot.active && slot.epoch > 0 && now >= slot.epoch) limitedOfferButtons[index]->Disable(false);
    }
    Game().Save(true);
}
