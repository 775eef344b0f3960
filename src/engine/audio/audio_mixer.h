#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"

/// The named parameters through which code sets the volumes and filters of the mixer groups.
class AudioMixer : public AssetObject {
public:
    /// At or below this volume, in dB, a group is silent.
    static constexpr float SILENT = -80;

    /// Both throw for a name that the mixer does not expose.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);

    void Describe(Fields& fields) override;

private:
    void Require(const std::string& name) const;

    std::map<std::string, float> parameters;
};

/// A line that sources play into, which feeds its parent group or else the listener.
class AudioMixerGroup : public AssetObject {
public:
    /// The factor that this group and those above it apply together.
    float Gain() const;
    /// The lowest cut-off, in hertz, of this group and those above it.
    float LowPassCutoff() const;

    void Describe(Fields& fields) override;

private:
    Asset<AudioMixer> mixer;
    Asset<AudioMixerGroup> parent;
    std::string volume;   ///< Name of the parameter with the volume in dB; empty for none.
    std::string lowPass;  ///< Name of the parameter with the cut-off in hertz; empty for none.
};
