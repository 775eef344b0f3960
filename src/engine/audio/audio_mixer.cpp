#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/samples.h"
#include "engine/data/fields.h"

REGISTER_ASSET(AudioMixer);
REGISTER_ASSET(AudioMixerGroup);

void AudioMixer::Describe(Fields& fields) {
    fields("parameters", parameters);
}

float AudioMixer::GetFloat(const std::string& name) const {
    Require(name);
    return parameters.at(name);
}

void AudioMixer::SetFloat(const std::string& name, float value) {
    Require(name);
    parameters[name] = value;
}

void AudioMixer::Require(const std::string& name) const {
    if (!parameters.contains(name)) throw std::out_of_range("the mixer has no parameter '" + name + "'");
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields("mixer", mixer);
    fields.Optional("parent", parent);
    fields("volume", volume);
    fields("lowPass", lowPass);
}

float AudioMixerGroup::Gain() const {
    const float decibels = volume.empty() ? 0 : mixer->GetFloat(volume);
    if (decibels <= AudioMixer::SILENT) return 0;
    return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

float AudioMixerGroup::LowPassCutoff() const {
    const float above = parent ? parent->LowPassCutoff() : Samples::RATE;
    return lowPass.empty() ? above : std::min(above, mixer->GetFloat(lowPass));
}
