/*
 * Popups reach the screen by two paths. Queued requests go into a vector that one routine works
 * through, showing the front entry, waiting for its popup and then erasing it; direct requests
 * skip the vector. Both paths meet in Load, which makes a popup once per type and keeps it, and in
 * OpenLoaded, which fills and opens it. The running flag must match the routine's life, as it
 * decides whether a new request starts one.
 */
#include "ui/popups/pop_up_manager.h"

#include "audio_input/music/music_system.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/popups/pack_offer_pop_ups.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(PopUpManager);

namespace {

constexpr float GAP = 0.5f;  ///< Unscaled seconds between two queued popups.

void MuffleMusic(bool muffle) {
    if (MusicSystem::I) MusicSystem::I->PopUpAudioSwitch(muffle);
}

}  // namespace

void PopUpManager::Describe(Fields& fields) {
    fields.Inspect("paused", _paused);
    fields.Inspect("held", _held);
    fields.Method("OpenPopUpOnTop", &PopUpManager::OpenPopUpOnTop);
}

void PopUpManager::AddPopUpToSequence(PopUpType type, float delay, OnLoaded onLoaded, int orderInLayer) {
    // One entry per type may wait or show, except for PrestigeCollectPopUp, which may be queued
    // several times.
    const bool queued =
        std::ranges::any_of(_currentPopUpSequence, [type](const auto& entry) { return entry->type == type; });
    if (queued && type != PopUpType::PrestigeCollectPopUp) return;

    _currentPopUpSequence.push_back(
        MakeShared<PopUpSequenceData>(PopUpSequenceData{type, std::move(onLoaded), orderInLayer}));
    MuffleMusic(true);
    // The flag is set before the routine starts, so a request made during the routine's first step
    // joins this queue instead of starting a second routine.
    if (!std::exchange(_sequenceRunning, true)) _sequenceRoutine = GameUI::I->StartRoutine(ShowQueuedPopUps(delay));
}

void PopUpManager::AddPopUpToSequenceOrOpen(PopUpType type, float delay, OnLoaded onLoaded, int orderInLayer) {
    // Only a pause opens the popup directly; under a hold alone the request still queues.
    if (_paused) return OpenPopUp(type, {}, std::move(onLoaded), false, orderInLayer);
    AddPopUpToSequence(type, delay, std::move(onLoaded), orderInLayer);
}

void PopUpManager::RemovePopUpFromSequence(PopUpType type) {
    // An open popup stays open. If the entry was still loading, ShowEntry sees that it is no
    // longer at the front and ends.
    std::erase_if(_currentPopUpSequence, [type](const auto& entry) { return entry->type == type; });
}

bool PopUpManager::Queued(PopUpType type) const {
    return std::ranges::any_of(_currentPopUpSequence, [type](const auto& entry) { return entry->type == type; });
}

Shared<PopUpManager::PopUpSequenceData> PopUpManager::NextPopUpInSequence() const {
    return _currentPopUpSequence.size() > 1 ? _currentPopUpSequence[1] : nullptr;
}

void PopUpManager::Pause(bool value) {
    if (std::exchange(_paused, value) != value) CloseActivePopUp();
}

void PopUpManager::CloseActivePopUp() {
    if (_currentPopUpSequence.empty()) return;
    const Shared<PopUpSequenceData> entry = _currentPopUpSequence.front();
    if (!PopUpOpened(entry->type)) return;

    Find(entry->type)->Close();
    std::erase(_currentPopUpSequence, entry);
    // With entries left, the routine notices the closed popup and moves on by itself. With none
    // left it is stopped before its own last lines, so the flag and the music are reset here; a
    // flag left true would keep later requests from starting a routine.
    if (!_currentPopUpSequence.empty() || !_sequenceRoutine.Running()) return;
    _sequenceRoutine.Stop();
    _sequenceRunning = false;
    MuffleMusic(false);
}

Routine PopUpManager::ShowQueuedPopUps(float delay) {
    if (delay > 0) co_yield Wait::UnscaledSeconds(delay);
    bool muffled = true;
    while (true) {
        // An empty queue ends the wait even while paused or held, so that the routine can finish.
        co_yield Wait::While([this] { return (_paused || _held) && !_currentPopUpSequence.empty(); });
        if (_currentPopUpSequence.empty()) break;

        const Shared<PopUpSequenceData> entry = _currentPopUpSequence.front();
        co_yield ShowEntry(entry);
        MuffleMusic(false);
        muffled = false;
        // The shown entry leaves the queue before the gap, so that the same popup asked for again meanwhile is queued
        // anew rather than taken for the one that has just closed.
        const bool gap = NeedsGapAfter(entry);
        std::erase(_currentPopUpSequence, entry);
        // After the last entry the gap runs too, unless that was a RewardReceived. A request made
        // in it joins this routine, and its own delay does not count.
        if (gap) co_yield Wait::UnscaledSeconds(GAP);
    }
    if (muffled) MuffleMusic(false);
    _sequenceRunning = false;
}

Routine PopUpManager::ShowEntry(Shared<PopUpSequenceData> entry) {
    // Shared with the callback, because this routine can end, when its entry is removed, before
    // the load reports back.
    const auto loaded = std::make_shared<bool>(false);
    Load(entry->type, {this, [loaded] { *loaded = true; }});
    // A pause or hold that sets in during the load puts off the opening; removal of the entry ends
    // the wait.
    co_yield Wait::Until([&] { return !IsFront(entry) || (*loaded && !_paused && !_held); });
    if (!IsFront(entry)) co_return;

    if (!OpenLoaded(*entry, false)) {
        // The caller erases the entry all the same, so a failed load does not block those behind
        // it.
        Log::Error("The queued popup {} cannot be opened", entry->type);
        co_return;
    }
    const Ref<PopUp> popUp = Find(entry->type);
    co_yield Wait::While([&] { return popUp && popUp->Opened() && !popUp->Skip(); });
}

bool PopUpManager::IsFront(const Shared<PopUpSequenceData>& entry) const {
    return !_currentPopUpSequence.empty() && _currentPopUpSequence.front() == entry;
}

bool PopUpManager::NeedsGapAfter(const Shared<PopUpSequenceData>& entry) const {
    if (entry->type == PopUpType::RewardReceived) return false;
    // Entries are compared by pointer, so a second one of the same type counts as the next. Two
    // PrestigeCollectPopUp entries thus follow each other without a gap, and VIPDaily follows any
    // type without one.
    const auto next = std::ranges::find_if(_currentPopUpSequence, [&](const auto& other) { return other != entry; });
    return next == _currentPopUpSequence.end() ||
           ((*next)->type != PopUpType::VIPDaily && (*next)->type != entry->type);
}

void PopUpManager::OpenPopUp(PopUpType type, Action<> onOpen, OnLoaded onLoaded, bool onTop, int orderInLayer) {
    Load(type, {this, [this, request = PopUpSequenceData{type, std::move(onLoaded), orderInLayer}, onTop, onOpen] {
                    if (OpenLoaded(request, onTop)) onOpen();
                }});
}

void PopUpManager::OpenPopUp(PopUpType type, PopUpOpenType openType) {
    if (openType == PopUpOpenType::OnTop) {
        OpenPopUpOnTop(type);
    } else {
        AddPopUpToSequence(type);
    }
}

void PopUpManager::OpenPopUpOnTop(PopUpType type) {
    OpenPopUp(type, {}, {}, true);
}

void PopUpManager::OpenTicketPopUp(bool sequence, int orderInLayer) {
    if (!sequence) {
        OpenPopUp(PopUpType::TicketOfferExt, {}, {}, false, orderInLayer);
        return;
    }
    AddPopUpToSequence(PopUpType::TicketOfferExt, DEFAULT_DELAY, Action<Ref<PopUp>>::Unowned([](Ref<PopUp> popUp) {
                           popUp.As<TicketOfferPopUpExt>()->ModuleType = Remotes::Config().newTicketsPopup == 1
                                                                             ? ShopModuleType::BucksOffer
                                                                             : ShopModuleType::RewardedTickets;
                       }),
                       orderInLayer);
}

void PopUpManager::Load(PopUpType type, Action<> onDone) {
    if (Find(type)) {
        onDone();
        return;
    }
    AssetManager::LoadTemplate<PopUp>(EnumName(type),
                                      {this,
                                       [this, type, onDone](Template<PopUp> original) {
                                           // Two loads of one type can overlap; the first to
                                           // finish registers its popup, and the later one must
                                           // not make a second.
                                           if (!Find(type))
                                               Guarded("Setting a popup up", [&] { Register(type, original); });
                                           // Runs after a failed load too, or ShowEntry would go
                                           // on waiting.
                                           onDone();
                                       }},
                                      true);
}

void PopUpManager::Register(PopUpType type, Template<PopUp> original) {
    if (!original) {
        Log::Error("Failed to load the popup {}", type);
        return;
    }
    const Ref<PopUp> popUp = Instantiate<PopUp>(original, GetTransform());
    popUp->SetActive(false);
    popUp->Initialize(this);
    // Stored last, so a popup whose Initialize throws is not found later.
    _popUps[type] = popUp;
}

bool PopUpManager::OpenLoaded(const PopUpSequenceData& request, bool onTop) {
    const Ref<PopUp> popUp = Find(request.type);
    if (!popUp || std::ranges::count(_activePopUps, popUp) > 0) return false;
    request.onLoaded(popUp);
    popUp->Open(onTop, request.orderInLayer);
    return true;
}

Ref<PopUp> PopUpManager::Find(PopUpType type) const {
    const auto found = _popUps.find(type);
    return found == _popUps.end() ? nullptr : found->second;
}

bool PopUpManager::PopUpOpened(PopUpType type) const {
    const Ref<PopUp> popUp = Find(type);
    return popUp && popUp->Opened();
}

bool PopUpManager::AnyPopupOpened() const {
    return std::ranges::any_of(_popUps, [this](const auto& entry) { return PopUpOpened(entry.first); });
}

void PopUpManager::CloseAllPopups() {
    // Close can lead back to PopUpClose, which erases from the stack, so the loop runs over a
    // copy.
    for (const Ref<PopUp>& popUp : std::vector(_activePopUps)) popUp->Close();
}

void PopUpManager::ClosePetPopup() {
    if (PopUpOpened(PopUpType::ActivatePetPopUp)) Find(PopUpType::ActivatePetPopUp)->Close();
}

void PopUpManager::PopUpOpened(Ref<PopUp> popUp) {
    // The front is the latest, and a newcomer goes one above it: 1 on an empty stack, then 2. With
    // orders 1, 2 and 3, closing 2 leaves 1 and 3, and the next popup gets 4.
    const int below = _activePopUps.empty() ? 0 : _activePopUps.front()->GetCanvas()->SortingOrder();
    popUp->GetCanvas()->SetOverrideSorting(true);
    popUp->GetCanvas()->SetSortingOrder(below + 1);
    _activePopUps.insert(_activePopUps.begin(), popUp);
}

void PopUpManager::PopUpClose(Ref<PopUp> popUp) {
    // A popup that is not in the stack ends here with its canvas untouched.
    if (std::erase(_activePopUps, popUp) == 0) return;
    popUp->GetCanvas()->SetSortingOrder(0);
    popUp->GetCanvas()->SetOverrideSorting(false);
}
