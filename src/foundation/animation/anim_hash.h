/*
 * Gives animator names as integers that are computed at compile time, so code that uses them
 * hashes no string at run time. Each constant is tied to the animator by its string alone.
 * Renaming a constant leaves its number as it is, while editing the string makes it stand for
 * another name. As inline constants they can be included in many source files and still be one
 * definition each.
 */
#pragma once

#include "engine/animation/animator_id.h"

/// The animator parameters and states that code names.
namespace AnimHash {

// These are plain integers, so the compiler does not notice when one is passed in place of another
// or of an unrelated number. Nothing here tells whether a name is a parameter or a state either;
// the caller has to use it as the animator defines it.
inline constexpr int OPEN = AnimatorId::Hash("Open");
inline constexpr int CLOSE = AnimatorId::Hash("Close");
inline constexpr int INSTANT_CLOSE = AnimatorId::Hash("InstantClose");
inline constexpr int CLOSE_THANK_YOU = AnimatorId::Hash("CloseThankYou");
inline constexpr int SHOW = AnimatorId::Hash("Show");
inline constexpr int HIDE = AnimatorId::Hash("Hide");
inline constexpr int POP = AnimatorId::Hash("Pop");
inline constexpr int CHANGE = AnimatorId::Hash("Change");
inline constexpr int FLIP = AnimatorId::Hash("Flip");
inline constexpr int SHAKE = AnimatorId::Hash("Shake");
inline constexpr int ROTATE = AnimatorId::Hash("Rotate");
inline constexpr int STATIC = AnimatorId::Hash("Static");
inline constexpr int IDLE = AnimatorId::Hash("Idle");
inline constexpr int PULSE = AnimatorId::Hash("Pulse");
inline constexpr int READY = AnimatorId::Hash("Ready");
// This and the next name differ by their ending alone, yet they are separate strings and cannot
// stand in for each other.
inline constexpr int ACTIVE = AnimatorId::Hash("Active");
inline constexpr int ACTIVATE = AnimatorId::Hash("Activate");
inline constexpr int DEACTIVATE = AnimatorId::Hash("Deactivate");
inline constexpr int APPEAR = AnimatorId::Hash("Appear");
inline constexpr int DISAPPEAR = AnimatorId::Hash("Disappear");
inline constexpr int VISIBLE = AnimatorId::Hash("Visible");
inline constexpr int VICTORY = AnimatorId::Hash("Victory");
inline constexpr int SUCCESS = AnimatorId::Hash("Success");
inline constexpr int FAIL = AnimatorId::Hash("Fail");
inline constexpr int SKIP = AnimatorId::Hash("Skip");
inline constexpr int WORKING = AnimatorId::Hash("Working");
inline constexpr int REGENERATE = AnimatorId::Hash("Regenerate");
inline constexpr int SITING = AnimatorId::Hash("Siting");
inline constexpr int CARRYING = AnimatorId::Hash("Carrying");
inline constexpr int APPROACH = AnimatorId::Hash("Approach");
inline constexpr int ATTACK = AnimatorId::Hash("Attack");
inline constexpr int DEATH = AnimatorId::Hash("Death");
inline constexpr int HIT = AnimatorId::Hash("Hit");
inline constexpr int PUSHING = AnimatorId::Hash("Pushing");
inline constexpr int FLAILING = AnimatorId::Hash("Flailing");
inline constexpr int REACT = AnimatorId::Hash("React");
inline constexpr int STAGE = AnimatorId::Hash("Stage");
inline constexpr int SPEED_X = AnimatorId::Hash("SpeedX");
inline constexpr int SPEED_Y = AnimatorId::Hash("SpeedY");
inline constexpr int SPEED_Z = AnimatorId::Hash("SpeedZ");
// The names below that end in the same word are hashed whole, so this one does not cover them;
// each has to be set by its own constant.
inline constexpr int TYPE = AnimatorId::Hash("Type");
inline constexpr int ACTION_TYPE = AnimatorId::Hash("ActionType");
inline constexpr int MOVEMENT_TYPE = AnimatorId::Hash("MovementType");
inline constexpr int EFFECT_TYPE = AnimatorId::Hash("EffectType");
inline constexpr int CUTSCENE_TYPE = AnimatorId::Hash("CutsceneType");
inline constexpr int SPECIAL = AnimatorId::Hash("Special");
inline constexpr int DIZZY = AnimatorId::Hash("Dizzy");
inline constexpr int RESET = AnimatorId::Hash("Reset");
inline constexpr int PRESSED = AnimatorId::Hash("Pressed");
inline constexpr int Claim = AnimatorId::Hash("Claim");
inline constexpr int AD_SELECTED = AnimatorId::Hash("AdSelected");
inline constexpr int TICKET_SELECTED = AnimatorId::Hash("TicketSelected");
inline constexpr int SELECT_AD = AnimatorId::Hash("SelectAd");
inline constexpr int SELECT_TICKET = AnimatorId::Hash("SelectTicket");
inline constexpr int SPIN = AnimatorId::Hash("Spin");
inline constexpr int IS_EVENT = AnimatorId::Hash("IsEvent");
// A new entry needs the exact name that the animator uses. Being constant expressions, these can
// serve as case labels, where two names with the same hash would fail to compile.
inline constexpr int RUN = AnimatorId::Hash("Run");

}  // namespace AnimHash
