#include "engine/audio/audio.h"

#include <cmath>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_renderer.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace {

struct AudioState {
    std::vector<Shared<Voice>> voices;
    std::size_t voicesBeforeThisFrame = 0;
    std::vector<Asset<AudioClip>> preloaded;
    std::unique_ptr<VoiceRenderer> renderer;
    float listenerVolume = 1;
    std::map<std::string, int, std::less<>> playCounts;
    SceneEvent<> configurationChanged;
};

AudioState& State() {
    return ProcessWide<AudioState>();
}

void Advance(Voice& voice, float deltaTime) {
    if (voice.state != Voice::State::Playing) return;
    voice.position += deltaTime * voice.pitch;
    const float length = voice.clip->Length();
    if (voice.position < length) return;
    if (voice.loop && length > 0) {
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.state = Voice::State::Finished;
    }
}

void UpdateAudio() {
    AudioState& state = State();
    if (state.renderer && !state.renderer->Connected()) Audio::OpenSpeakers();

    for (std::size_t i = 0; i < state.voicesBeforeThisFrame; ++i) Advance(*state.voices[i], Time::UnscaledDelta());
    if (state.renderer) {
        state.renderer->Update(state.voices, state.preloaded, state.listenerVolume, Time::UnscaledDelta());
    }
    std::erase_if(state.voices, [](const Shared<Voice>& voice) { return voice->Over(); });
    state.voicesBeforeThisFrame = state.voices.size();
}

const FrameHook UPDATE_HOOK(FramePhase::Audio, UpdateAudio);
const FrameHook SHUTDOWN_HOOK(FramePhase::Shutdown, [] { State() = {}; });

}  // namespace

void Audio::OpenSpeakers() {
    State().renderer.reset();
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenSpeakers();
    if (!device) Log::Info("No sound output; playing silently");
    SetDevice(std::move(device));
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    AudioState& state = State();
    for (const Shared<Voice>& voice : state.voices) voice->state = Voice::State::Stopped;
    state.renderer = device ? std::make_unique<VoiceRenderer>(std::move(device)) : nullptr;
    state.configurationChanged.Raise();
}

SceneEvent<>& Audio::ConfigurationChanged() {
    return State().configurationChanged;
}

float Audio::ListenerVolume() {
    return State().listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    State().listenerVolume = volume;
}

void Audio::Preload(const Asset<AudioClip>& clip) {
    Unload(clip);
    if (clip) State().preloaded.push_back(clip);
}

void Audio::Unload(const Asset<AudioClip>& clip) {
    std::erase(State().preloaded, clip);
}

int Audio::PlayCount(std::string_view recipeName) {
    const auto found = State().playCounts.find(recipeName);
    return found == State().playCounts.end() ? 0 : found->second;
}

Shared<Voice> Audio::Start(Voice voice) {
    ++State().playCounts[voice.clip->RecipeName()];
    return State().voices.emplace_back(MakeShared<Voice>(std::move(voice)));
}
