/*
 * Shields a group of characters for as long as protectors stand. Protectors enter through
 * AddProtector and report through their start and stop events, which set the shared flag
 * _protecting. Characters enter through AddProtectee, wait in _waitingProtectees until their body
 * and skin are ready, then move to _activeProtectees. RefreshProtectees copies the flag to the
 * active characters, so a change to the flag or to that list is followed by a call to it.
 */
#include "characters/combat/pawn_protect_controller.h"

#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_skin.h"
#include "engine/data/fields.h"
#include "foundation/processes/process_manager.h"
#include "foundation/utilities/collection_ext.h"

namespace Pawns {

REGISTER_COMPONENT(PawnProtectController);

void PawnProtectSettings::Describe(Fields& fields) {
    fields.Optional("protectController", protectController);
    fields("spawnedPawnProtectType", spawnedPawnProtectType);
    fields("enabled", enabled);
}

void PawnProtectController::Describe(Fields& fields) {
    fields("protectorObjects", protectorObjects);
    fields("onAddedProtectee", OnAddedProtectee);
    fields("onEmptyProtectees", OnEmptyProtectees);
    fields.Inspect("protecting", _protecting);
}

void PawnProtectController::SetupProtectorObjects() {
    for (const Ref<SceneObject>& object : protectorObjects) {
        // An authored object without a protector component is passed over.
        if (const Protector protector = object->GetComponent<Interfaces::IPawnProtector>()) AddProtector(protector);
    }
}

// Registering does not switch protection on; that waits for the start event. The protector is
// listed before InitializeProtector, so a start event raised from inside that call finds it
// present and does not register it twice. The listeners are attached by then too, so such an event
// is heard.
void PawnProtectController::AddProtector(Protector protector) {
    if (CollectionExt::Contains(_activeProtectors, protector)) return;
    _activeProtectors.push_back(protector);
    // A resource node joins again each time it has regrown.
    protector->OnStartProtect().RemoveOwner(this);
    protector->OnStopProtect().RemoveOwner(this);
    protector->OnStartProtect().Add(this, &PawnProtectController::ProtectorStarted);
    protector->OnStopProtect().Add(this, &PawnProtectController::ProtectorStopped);
    protector->InitializeProtector(this);
}

void PawnProtectController::ProtectorStarted(Protector protector) {
    AddProtector(protector);
    _protecting = true;
    RefreshProtectees();
}

void PawnProtectController::ProtectorStopped(Protector protector) {
    // The listeners stay attached after a stop, so a later start event can bring the protector
    // back. A repeated stop erases nothing and ends here.
    if (std::erase(_activeProtectors, protector) == 0) return;
    _protecting = !_activeProtectors.empty();
    RefreshProtectees();
}

void PawnProtectController::AddProtectee(Ref<Pawn> pawn) {
    if (CollectionExt::Contains(_activeProtectees, pawn) || CollectionExt::Contains(_waitingProtectees, pawn)) return;
    _waitingProtectees.push_back(pawn);
    ProcessManager::I->StartRoutine(AdmitWhenInitialized(pawn));
}

Routine PawnProtectController::AdmitWhenInitialized(Ref<Pawn> pawn) {
    // A null reference or a changed Life() value counts as gone. The value is taken before the
    // wait, so a character that has begun another life meanwhile is not admitted on the strength
    // of the old request.
    const auto gone = [pawn, life = pawn->Life()] { return !pawn || pawn->Life() != life; };
    co_yield Wait::Until([pawn, gone] { return gone() || (pawn->Initialized() && pawn->SkinSet()); });
    std::erase(_waitingProtectees, pawn);
    if (gone()) co_return;

    // The character is listed before the event, so listeners already find HasActiveProtectees()
    // true. Its invincibility follows after them, in the refresh.
    _activeProtectees.push_back(pawn);
    pawn->SetProtectController(this);
    OnAddedProtectee.Raise();
    RefreshProtectees();
}

void PawnProtectController::RemoveProtectee(Ref<Pawn> pawn) {
    if (std::erase(_activeProtectees, pawn) == 0) return;
    if (_activeProtectees.empty()) OnEmptyProtectees.Raise();
    RefreshProtectees();
}

void PawnProtectController::RefreshProtectees() {
    // References that have become null are dropped first, because the loop dereferences each
    // entry.
    std::erase(_activeProtectees, nullptr);
    for (const Ref<Pawn>& pawn : _activeProtectees) {
        pawn->State()->SetInvincible(_protecting);
        // Invincibility needs no skin, but the shield is drawn by it.
        if (!pawn->SkinSet()) continue;
        if (_protecting) {
            pawn->Skin()->EnableProtectionShield();
        } else {
            pawn->Skin()->DisableProtectionShield();
        }
    }
}

}  // namespace Pawns
