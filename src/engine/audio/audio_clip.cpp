#include "engine/audio/audio_clip.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/audio/synthesis/recipe_book.h"
#include "engine/audio/synthesis/synthesizer.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/reader.h"
#include "engine/data/template_bytes.h"

namespace {

const std::string PREFIX = "sounds/";
constexpr float LONGEST_UNSTREAMED = 5;

Asset<AssetObject> LoadClip(const std::string& address) {
    const std::string name = address.substr(PREFIX.size());
    const std::size_t sign = name.find_first_of("+-");
    const std::optional<int> semitones = sign == std::string::npos ? 0 : ParseInt(name.substr(sign));
    const std::optional<SoundRecipe> recipe = RecipeBook::Find(name.substr(0, sign));
    if (!recipe || !semitones) return nullptr;
    return MakeShared<AudioClip>(name.substr(0, sign), recipe->Transposed(static_cast<float>(*semitones)));
}

std::vector<std::string> ListClips() {
    std::vector<std::string> addresses = RecipeBook::Names();
    for (std::string& address : addresses) address.insert(0, PREFIX);
    return addresses;
}

const AssetProvider CLIP_PROVIDER(PREFIX, LoadClip, ListClips);

}  // namespace

AudioClip::AudioClip(std::string recipeName, SoundRecipe recipe)
    : _recipeName(std::move(recipeName)),
      _recipe(std::make_shared<SoundRecipe>(std::move(recipe))),
      _length(_recipe->Length()) {}

bool AudioClip::Streamed() const {
    return _length > LONGEST_UNSTREAMED;
}

Samples AudioClip::GetSamples() const {
    return Synthesize(*_recipe);
}

bool ReadValue(ClipList& clips, const DataNode& node, Reader& reader) {
    if (node.IsList() || node.IsMap()) return reader.Expected(node, "a line of clip names");
    clips.clear();
    std::istringstream names(node.IsNull() ? "" : node.Text());
    for (std::string name; names >> name;) {
        const Asset<AudioClip> clip = Assets::Find<AudioClip>(PREFIX + name);
        if (!clip) return reader.Fail(node, "unknown sound '" + name + "'");
        clips.push_back(clip);
    }
    return true;
}

void PackValue(const ClipList& clips, TemplateWriter& out) {
    out.Count(clips.size());
    for (const Asset<AudioClip>& clip : clips) out.Asset(clip.Get());
}

void UnpackValue(ClipList& clips, TemplateReader& in) {
    clips.clear();
    std::uint64_t count = 0;
    if (!in.Items(count)) return;
    for (std::uint64_t i = 0; i < count && !in.Failed(); ++i) {
        const Shared<AssetObject> asset = in.Asset();
        Asset<AudioClip> clip = asset.As<AudioClip>();
        if (asset && !clip) in.Fail("a clip of another class");
        clips.push_back(std::move(clip));
    }
}

DataNode WriteValue(const ClipList& clips) {
    std::string names;
    for (const Asset<AudioClip>& clip : clips) names += (names.empty() ? "" : " ") + clip->Name();
    return names;
}
