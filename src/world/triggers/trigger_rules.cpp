/*
 * Plays a trigger's enter and exit sounds and decides which characters it accepts, by comparing
 * their kind flags as integer bits.
 */
#include "world/triggers/trigger_rules.h"

#include "audio_input/object_sounds/trigger_sound_holder.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/config/pawn_data.h"
#include "characters/pawn/pawn.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

void TriggerSounds::Describe(Fields& fields) {
    fields("soundType", soundType);
    fields.Optional("soundHolder", soundHolder);
}

void TriggerSounds::Play(Ref<Component> trigger, bool entering) const {
    if (soundType != TriggerSoundType::Custom) {
        // Index 0 stands for the entry and 1 for the exit; without a SoundManager nothing is
        // played.
        if (SoundManager::I) SoundManager::I->TriggerSound(soundType, trigger, entering ? 0 : 1);
    } else if (!soundHolder) {
        Log::Error("SoundHolder Missing. Please, set soundType to None or complete setup");
    } else if (entering) {
        soundHolder->PlayOnEnter();
    } else {
        soundHolder->PlayOnExit();
    }
}

bool PawnIsAmong(const Pawn& pawn, Data::Pawns::PawnType kinds) {
    // Kinds of 5 accept a type of 4, as 4 & ~5 is 0, but refuse a type of 6, as 6 & ~5 leaves 2.
    return (static_cast<int>(pawn.PawnData()->type) & ~static_cast<int>(kinds)) == 0;
}

bool TriggerAccepts(const Pawn& pawn, Data::Pawns::PawnType kinds) {
    // Zero needs its own case, since ~0 keeps every flag and would refuse a character that has
    // one.
    return static_cast<int>(kinds) == 0 || PawnIsAmong(pawn, kinds);
}
