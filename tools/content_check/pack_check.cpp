/*
 * Holds each pack that the content builder writes against the same data made anew from its
 * sources. Each check opens a log capture, logs a fault as an error and returns what was captured,
 * so an empty list means that no fault was found. A pack that does not open ends its check after
 * one error, since nothing is left to compare. The content, model, glyph and picture packs are
 * opened or read locally, whereas the scene pack is put to use through `ScenePack` itself.
 */
#include "content_check/pack_check.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/assets/content_pack.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/data_bytes.h"
#include "engine/render/models/model_pack.h"
#include "engine/render/picture_pack.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_pack.h"
#include "engine/ui/text/glyph_pack.h"

namespace {

// Compares one file with its packed form in three steps: the text, the values and the catalogue
// addresses. `whole` is where the file is read from, and `file` the relative path by which the
// pack knows it. Errors go to the capture that `CheckContentPack` holds open.
void CheckPackedFile(const ContentPack& pack, const std::filesystem::path& whole, const std::string& file) {
    const std::string text = Files::Read(whole).value_or("");
    std::vector<DataNode> parsed;
    if (file.ends_with(".json")) {
        Parsed<DataNode> document = ParseJson(text, file);
        if (!document) return;
        // A JSON file is one document and a YAML file may hold several, so both become a list to
        // be compared alike.
        parsed.push_back(std::move(*document));
    } else {
        Parsed<std::vector<DataNode>> documents = ParseYaml(text, file);
        // A file that does not parse is reported as content, and stays out of the pack.
        if (!documents) return;
        parsed = std::move(*documents);
    }
    // The search takes the text too, so an edited file is not found, just like one that was never
    // packed. The values of another text would differ anyway, hence the return.
    const ContentPack::File* packed = pack.Find(file, text);
    if (!packed) {
        Log::Error("{}: the content pack holds another text of this file; the content builder writes it anew", file);
        return;
    }
    const std::optional<std::vector<DataNode>> documents = pack.Documents(file, *packed);
    // The documents must agree in number and order as well as in value.
    if (!documents || !std::ranges::equal(*documents, parsed, DataNodeBytes::Identical)) {
        Log::Error("{}: the values in the content pack differ from those that the text gives", file);
    }
    // Addresses are scanned from YAML alone; for a JSON file the pack must hold none.
    const auto addresses = file.ends_with(".yaml") ? ContentPack::ScanAddresses(file, text) : std::nullopt;
    if (packed->addresses != addresses) {
        Log::Error("{}: the content pack gives the catalogue other addresses than the text", file);
    }
}

}  // namespace

std::vector<std::string> CheckContentPack() {
    namespace fs = std::filesystem;
    Log::Capture log;
    ContentPack pack;
    if (!pack.Open(ContentFolders::Pack())) {
        Log::Error("{}: the content pack is missing or unreadable; the content builder writes it",
                   ContentFolders::Pack().string());
        return log.Take();
    }
    // The generated files too, where the authored ones leave their paths free, as the catalogue mounts them.
    std::set<std::string> seen;
    // The authored folder has to come first: a path that is in both folders is checked once,
    // against the authored text. A folder that does not exist makes the iterator throw, which ends
    // the whole program's check with code 2.
    for (const fs::path& folder : {ContentFolders::Authored(), ContentFolders::Generated()}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string file = entry.path().lexically_relative(folder).generic_string();
            if (!entry.is_regular_file() || !(file.ends_with(".yaml") || file.ends_with(".json"))) continue;
            if (seen.insert(file).second) CheckPackedFile(pack, entry.path(), file);
        }
    }
    return log.Take();
}

std::vector<std::string> CheckModelPack() {
    Log::Capture log;
    ModelPack pack;
    const std::string file = ContentFolders::ModelPackFile().string();
    if (!pack.Open(ContentFolders::ModelPackFile())) {
        Log::Error("{}: the model pack is missing or unreadable; the content builder writes it", file);
        return log.Take();
    }
    // A pack made from other sources would differ in many meshes, so one error stands for them
    // all.
    if (!pack.Current()) {
        Log::Error(
            "{}: the model pack was composed from other model files or another palette; the content builder "
            "writes it anew",
            file);
        return log.Take();
    }
    // Composed anew here, whatever the meshes that the check loaded before came from.
    ModelPack composed;
    if (!composed.Read(ModelPack::Build(ModelPack::WrittenModels()))) {
        Log::Error("{}: the models composed anew do not make a pack", file);
        return log.Take();
    }
    // Two passes are needed to see both directions. With `a` and `b` packed and `b` and `c`
    // composed anew, the first pass reports `c` as left out and compares the bytes of `b`, and the
    // second reports `a` as surplus. `name` is a function, as the two kinds of mesh have different
    // keys, and it is called only for a fault.
    const auto compare = [&](const auto& packed, const auto& anew, const auto& name) {
        for (const auto& [key, bytes] : anew) {
            const auto found = packed.find(key);
            if (found == packed.end()) {
                Log::Error("{}: the model pack leaves out {}", file, name(key));
            } else if (found->second != bytes) {
                Log::Error("{}: the mesh of {} in the model pack differs from the one that it composes", file,
                           name(key));
            }
        }
        for (const auto& [key, bytes] : packed) {
            if (!anew.contains(key)) {
                Log::Error("{}: the model pack holds {}, which content no longer has", file, name(key));
            }
        }
    };
    compare(pack.NamedMeshes(), composed.NamedMeshes(),
            [](const std::string& address) { return "the model " + address; });
    // The texts of the written models, to name them by.
    const std::map<std::string, DataNode> written = ModelPack::WrittenModels();
    // The pack's key holds just the length and hash of a written model's text, from which no
    // readable name can be had. The same key is therefore computed from each current model and
    // mapped to its JSON.
    std::map<ModelPack::TextKey, std::string> texts;
    for (const auto& [key, model] : written) {
        texts.emplace(ModelPack::TextKey{key.size(), ContentPack::Hash(key)}, WriteJson(model));
    }
    compare(pack.WrittenMeshes(), composed.WrittenMeshes(), [&](const ModelPack::TextKey& key) {
        const auto text = texts.find(key);
        // The first 120 characters serve as the name. A surplus mesh has no current model to look
        // up, so only its length can be told.
        return "the model written in place " +
               (text != texts.end() ? text->second.substr(0, 120) : Format("of {0} bytes", key.first));
    });
    return log.Take();
}

std::vector<std::string> CheckGlyphPack() {
    Log::Capture log;
    const std::string file = ContentFolders::GlyphPackFile().string();
    const std::optional<std::string> bytes = Files::Read(ContentFolders::GlyphPackFile());
    const std::vector<GlyphId> glyphs = GlyphPack::PackedGlyphs();
    // A missing file and one that `Read` refuses both end as an empty optional and share the error
    // below.
    const std::optional<std::vector<GlyphField>> packed = bytes ? GlyphPack::Read(*bytes, glyphs) : std::nullopt;
    if (!packed) {
        Log::Error(
            "{}: the glyph pack is missing or unreadable, or was made from other faces or by another "
            "rasteriser; the content builder writes it anew",
            file);
        return log.Take();
    }
    // Fields carry no glyph of their own here: the field at `i` belongs to the glyph at `i`, so
    // the list given to `Read` must be the one walked.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphField made = Font::Default().Rasterize(glyphs[i]);
        const GlyphField& read = (*packed)[i];
        // Nothing is rounded or tolerated; even the bounds are compared byte by byte.
        if (read.width != made.width || read.height != made.height || read.pixels != made.pixels ||
            std::memcmp(&read.bounds, &made.bounds, sizeof(Rect)) != 0) {
            Log::Error("{}: the field of glyph {} of face {} differs from the one that the face gives", file,
                       glyphs[i].index, glyphs[i].face);
        }
    }
    return log.Take();
}

std::vector<std::string> CheckPicturePack() {
    Log::Capture log;
    const std::string file = ContentFolders::PicturePackFile().string();
    PicturePack pack;
    if (!pack.Open(ContentFolders::PicturePackFile())) {
        Log::Error("{}: the picture pack is missing or unreadable; the content builder writes it", file);
        return log.Take();
    }
    std::vector<std::string> pictures;
    for (const std::string& picture : Content::ListFiles("")) {
        if (!picture.ends_with(".svg")) continue;
        const std::string text = Content::ReadFile(picture).value_or("");
        const std::optional<Vector2Int> size = PicturePack::SvgSize(text);
        // A picture that does not give its size is not expected in the pack, and so does not join
        // `pictures` either.
        if (!size) continue;
        pictures.push_back(picture);
        // The text takes part in the search, so an edited picture counts as not found, and its old
        // pixels are not compared.
        const std::optional<Bitmap> packed = pack.Find(picture, text, *size);
        if (!packed) {
            Log::Error(
                "{}: the picture pack leaves it out or holds another text of it; the content builder writes it "
                "anew",
                picture);
        } else if (packed->pixels != PicturePack::Rasterize(picture, *size).pixels) {
            Log::Error("{}: the picture pack holds other pixels than the file gives", picture);
        }
    }
    for (const std::string& path : pack.Paths()) {
        // The binary search needs `pictures` in ascending order, and it has the order in which
        // `ListFiles` gave the paths.
        if (!std::ranges::binary_search(pictures, path)) {
            Log::Error("{}: the picture pack holds {}, which content no longer has", file, path);
        }
    }
    return log.Take();
}

std::vector<std::string> CheckScenePack() {
    Log::Capture log;
    const std::string file = ContentFolders::ScenePackFile().string();
    // From here on the static calls of `ScenePack` below answer from this pack, so this has to
    // come first.
    if (!ScenePack::Use(ContentFolders::ScenePackFile())) {
        Log::Error("{}: the scene pack is missing or unreadable; the content builder writes it", file);
        return log.Take();
    }
    for (const std::string& address : ScenePack::Addresses()) {
        if (const std::string stale = ScenePack::Staleness(address); !stale.empty()) {
            Log::Error("{}: the scene {} is stale, as {}; the content builder writes it anew", file, address, stale);
            // An entry whose sources have changed would differ from its build for that reason
            // alone, so it is not compared.
            continue;
        }
        const DataNode* document = Content::Find(address);
        if (!document) {
            Log::Error("{}: the scene {} has no document", file, address);
            continue;
        }
        // The data of the assets written in place is kept, so that they are compared by it.
        Assets::KeepSources(true);
        const Ref<SceneObject> built = BuildTemplate(*document, address);
        // This is the packed side of the comparison, null when the entry cannot be read. It is
        // read while sources are still kept, as the built side was.
        SceneObject* read = ScenePack::Read(address);
        if (!read) {
            Log::Error("{}: the scene {} does not read", file, address);
        } else if (const std::string difference = ScenePack::Difference(*built, *read); !difference.empty()) {
            Log::Error("{}: the scene {} differs from its build: {}", file, address, difference);
        }
        // Both trees are destroyed before the next address, whether or not they matched, so that
        // templates do not pile up over the loop.
        if (read) DestroyNow(read);
        DestroyNow(built);
        Assets::KeepSources(false);
    }
    return log.Take();
}
