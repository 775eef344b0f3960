#pragma once

#include "characters/config/pawn_types.h"
#include "engine/core/ref.h"

class Component;
class Fields;
class Pawn;
class TriggerSoundHolder;
enum class TriggerSoundType : int;

/// What a trigger sounds like: a stock mechanism, or for `Custom` the sounds of its holder.
struct TriggerSounds {
    void EnterSound(Ref<Component> trigger) const { Play(trigger, true); }
    void ExitSound(Ref<Component> trigger) const { Play(trigger, false); }
    void Describe(Fields& fields);

    TriggerSoundType soundType{};
    Ref<TriggerSoundHolder> soundHolder;

private:
    void Play(Ref<Component> trigger, bool entering) const;
};

/// Whether every flag of the character's kind is among these.
bool PawnIsAmong(const Pawn& pawn, Data::Pawns::PawnType kinds);
/// The same, but no flag at all accepts every kind.
bool TriggerAccepts(const Pawn& pawn, Data::Pawns::PawnType kinds);
