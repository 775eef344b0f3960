#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/samples.h"

class DataNode;
class Reader;
class TemplateReader;
class TemplateWriter;
struct SoundRecipe;

/// A sound. Its address is "sounds/" and a recipe's name, with an optional shift in semitones: "sounds/chop-2".
/// Its samples are synthesised only when a device is about to play them.
class AudioClip : public AssetObject {
public:
    AudioClip(std::string recipeName, SoundRecipe recipe);

    const std::string& RecipeName() const { return _recipeName; }
    /// Seconds.
    float Length() const { return _length; }
    /// A long clip is synthesised in the background and is in memory only while it plays or is preloaded.
    bool Streamed() const;
    /// Synthesises the clip anew. Safe on any thread.
    Samples GetSamples() const;

private:
    std::string _recipeName;
    std::shared_ptr<const SoundRecipe> _recipe;
    float _length;
};

/// A list of clips, written in content as one line of their names: `clips: chop chop+1 chop-1`.
struct ClipList : std::vector<Asset<AudioClip>> {
    using vector::vector;
};

bool ReadValue(ClipList& clips, const DataNode& node, Reader& reader);
DataNode WriteValue(const ClipList& clips);
/// For a template's bytes: the clips as assets, in their order.
void PackValue(const ClipList& clips, TemplateWriter& out);
void UnpackValue(ClipList& clips, TemplateReader& in);
