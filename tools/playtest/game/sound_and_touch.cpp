// A finger that stays down between lines, and the music mixer's values.

#include <memory>

#include "audio_input/sound/sound_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/screen.h"
#include "playtest/finger.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

std::unique_ptr<Finger>& HeldFinger() {
    static std::unique_ptr<Finger> finger;
    return finger;
}

Vector2 ScreenPoint(const Line& line) {
    return Vector2(line.Number(0), line.Number(1)) * Screen::Size();
}

/// `press X Y` puts a finger down in screen units and leaves it there; `move X Y` slides it; `lift` raises it.
void Press(Session& session, const Line& line) {
    if (HeldFinger()) throw Failure("a finger is already down");
    HeldFinger() = std::make_unique<Finger>(ScreenPoint(line));
    session.Step();
}

void Move(Session& session, const Line& line) {
    if (!HeldFinger()) throw Failure("no finger is down");
    HeldFinger()->MoveTo(ScreenPoint(line));
    session.Step();
}

void Lift(Session& session, const Line&) {
    if (!HeldFinger()) throw Failure("no finger is down");
    HeldFinger().reset();
    session.Step();
}

/// `mixer.MusicLowPass`: a parameter of the game's mixer.
std::string ReadMixer(Session&, const std::string& parameter) {
    if (!SoundManager::I) throw Failure("there is no sound manager");
    return ToText(SoundManager::I->Settings().masterMix->GetFloat(parameter));
}

}  // namespace

const RegisterCommand PRESS("press X Y", Press);
const RegisterCommand MOVE("move X Y", Move);
const RegisterCommand LIFT("lift", Lift);
const RegisterProbe MIXER("mixer", ReadMixer);

}  // namespace Playtest
