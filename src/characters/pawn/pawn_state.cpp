/*
 * Alive and mounted are asked of the pawn each time and read false while none is set; the stored
 * conditions are listed by name for inspection.
 */
#include "characters/pawn/pawn_state.h"

#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"

namespace Pawns {

REGISTER_COMPONENT(PawnState);

void PawnState::Describe(Fields& fields) {
    fields.Inspect("frozen", _frozen);
    fields.Inspect("teleporting", _teleporting);
    fields.Inspect("paused", _paused);
    fields.Inspect("sleeping", _sleeping);
    fields.Inspect("invincible", _invincible);
}

bool PawnState::Alive() const {
    return _pawn && _pawn->Alive();
}

bool PawnState::Mounted() const {
    return _pawn && _pawn->CurrentMountable();
}

}  // namespace Pawns
