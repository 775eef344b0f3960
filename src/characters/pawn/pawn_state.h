#pragma once

#include "characters/pawn/pawn_component.h"

namespace Pawns {

/// The conditions of a character that its other parts ask about.
class PawnState : public PawnComponent {
public:
    int ExecutionOrder() const override { return -1; }

    bool Alive() const;
    bool Mounted() const;

    /// No action starts.
    bool Frozen() const { return _frozen; }
    void SetFrozen(bool value) { _frozen = value; }
    bool Teleporting() const { return _teleporting; }
    void SetTeleporting(bool value) { _teleporting = value; }
    /// A creature's behaviour is suspended.
    bool Paused() const { return _paused; }
    void SetPaused(bool value) { _paused = value; }
    bool Sleeping() const { return _sleeping; }
    void SetSleeping(bool value) { _sleeping = value; }
    bool Invincible() const { return _invincible; }
    void SetInvincible(bool value) { _invincible = value; }

    void Describe(Fields& fields) override;

private:
    bool _frozen = false;
    bool _teleporting = false;
    bool _paused = false;
    bool _sleeping = false;
    bool _invincible = false;
};

}  // namespace Pawns
