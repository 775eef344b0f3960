#include "engine/scene/scene_pack.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_pack.h"
#include "engine/core/files.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/data/data_bytes.h"
#include "engine/data/fields.h"
#include "engine/data/template_bytes.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_graph.h"

namespace ScenePack {
namespace {

// A pack: the mark and version, the count of scenes, their entries (address, sources, where its bytes lie) as one
// checked part, then the bytes of each scene, each a checked part.
constexpr std::string_view MARK = "oravine scene pack\n";
/// Goes up whenever the form of the bytes or of what a template's walk writes changes.
constexpr std::uint64_t VERSION = 2;
/// The folders whose files every build reads through the modules that keep them (the palette's colour names, the
/// layers, the models whose meshes the model pack holds only while they are unchanged), besides the documents that
/// it finds.
constexpr std::string_view ALWAYS_READ[] = {"models/", "palette/", "settings/"};

struct Indexed {
    std::vector<std::string> found;
    std::vector<std::string> missing;
    std::vector<Source> sources;
    /// The assets that its template names, by address and by key, as the index holds them: read only when they are
    /// asked for, so that the start does not read them for every scene.
    std::string_view named;
    std::uint64_t offset = 0;  ///< Of its checked part, from the start of the file.
};

/// A file of an entry as a worker found it ahead of the read: none when it could not be read.
struct FileAhead {
    std::string path;  ///< As the catalogue knows it.
    std::string fullPath;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> sizeAndHash;
};

/// What `PrepareAhead` began for a scene, at a revision of the content.
struct Prepared {
    std::string address;
    int revision = 0;
    Task check;
    /// Filled by the worker, read once the check has ended.
    std::shared_ptr<std::vector<FileAhead>> files;
    bool joined = false;
};

struct Module {
    Ahead::Prepare prepare;
    Ahead::Drop drop;
};

std::vector<Module>& Modules() {
    return ProcessWide<std::vector<Module>>();
}

struct Store {
    std::unique_ptr<Files::MappedFile> file;
    std::map<std::string, Indexed, std::less<>> scenes;
    std::set<std::string, std::less<>> told;  ///< The scenes whose entry was not read, and why, logged once each.
    /// The reads under way, the scene's own and those of the templates that it names.
    int reading = 0;
    /// The files found to hold their text by the check before a scene's read, with their sizes and hashes, while
    /// that read lasts and the content does not change: the entries of the templates that the scene names were
    /// written from builds that read the same files.
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>, std::less<>> checked;
    int checkedRevision = 0;
    std::optional<Prepared> prepared;
};

Store& Pack() {
    return ProcessWide<Store>();
}

void TellOnce(std::string_view address, std::string_view why) {
    if (Pack().told.emplace(address).second) {
        Log::Info("The scene {} is built from its documents: {}", address, why);
    }
}

/// The size and hash of the file as the check ahead of the read found them, while it was made at this revision of the
/// content; none when it was not checked ahead or could not be read.
std::optional<std::pair<std::uint64_t, std::uint64_t>> FoundAhead(std::string_view path) {
    std::optional<Prepared>& prepared = Pack().prepared;
    if (!prepared || prepared->revision != Content::Revision()) return std::nullopt;
    if (!std::exchange(prepared->joined, true)) prepared->check.Join();
    const auto file = std::ranges::find(*prepared->files, path, &FileAhead::path);
    return file != prepared->files->end() ? file->sizeAndHash : std::nullopt;
}

/// What has been added to a `Named`, to add each once.
struct Seen {
    std::set<std::string, std::less<>> addresses;
    std::set<Key> keys;
};

/// Adds what an entry's template names to `into`; false when the bytes do not read whole.
bool AddNamed(std::string_view bytes, Named& into, Seen& seen) {
    std::size_t position = 0;
    std::uint64_t count = 0;
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > bytes.size()) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view address;
        if (!DataNodeBytes::ReadText(bytes, position, address)) return false;
        if (seen.addresses.emplace(address).second) into.addresses.emplace_back(address);
    }
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > bytes.size()) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        Key key;
        if (!DataNodeBytes::ReadCount(bytes, position, key.first) ||
            !DataNodeBytes::ReadCount(bytes, position, key.second)) {
            return false;
        }
        if (seen.keys.insert(key).second) into.keys.push_back(key);
    }
    return position == bytes.size();
}

/// Lets go of what was made ahead of a scene's read, waiting for the workers that make it.
void DropPrepared() {
    std::optional<Prepared>& prepared = Pack().prepared;
    if (!prepared) return;
    prepared->check.Join();
    prepared.reset();
    for (const Module& module : Modules()) module.drop();
}

std::string StalenessOf(const Indexed& scene) {
    const auto& added = Content::AddedAddresses();
    if (!added.empty()) {
        for (const std::string& address : scene.found) {
            if (added.contains(address)) return "a text added to the content holds " + address;
        }
    }
    for (const std::string& address : scene.missing) {
        if (Content::Has(address)) return "there is now a document at " + address;
    }
    auto& checked = Pack().checked;
    if (Pack().checkedRevision != Content::Revision()) checked.clear();
    Pack().checkedRevision = Content::Revision();
    for (const Source& source : scene.sources) {
        if (const auto held = checked.find(source.path);
            held != checked.end() && held->second == std::pair(source.size, source.hash)) {
            continue;
        }
        // A file that the check ahead found otherwise is read again here, as it may have changed back since.
        if (FoundAhead(source.path) == std::pair(source.size, source.hash)) {
            checked.insert_or_assign(source.path, std::pair(source.size, source.hash));
            continue;
        }
        const std::optional<std::string> text = Content::ReadFile(source.path);
        if (!text) return source.path + " is missing";
        if (text->size() != source.size || ContentPack::Hash(*text) != source.hash) return source.path + " changed";
        checked.insert_or_assign(source.path, std::pair(source.size, source.hash));
    }
    return {};
}

/// Forgets which files held their text, unless a read is under way that checked them.
void ForgetChecked() {
    if (Pack().reading == 0) Pack().checked.clear();
}

bool ReadIndex(std::string_view index, std::size_t base, std::uint64_t count, std::size_t size) {
    std::size_t position = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view address;
        std::uint64_t found = 0;
        std::uint64_t sources = 0;
        Indexed scene;
        if (!DataNodeBytes::ReadText(index, position, address) || !DataNodeBytes::ReadCount(index, position, found) ||
            found > index.size() - position) {
            return false;
        }
        for (std::uint64_t f = 0; f < found; ++f) {
            std::string_view document;
            std::uint64_t present = 0;
            if (!DataNodeBytes::ReadText(index, position, document) ||
                !DataNodeBytes::ReadCount(index, position, present)) {
                return false;
            }
            (present ? scene.found : scene.missing).emplace_back(document);
        }
        if (!DataNodeBytes::ReadCount(index, position, sources) || sources > index.size() - position) return false;
        for (std::uint64_t s = 0; s < sources; ++s) {
            std::string_view path;
            Source& source = scene.sources.emplace_back();
            if (!DataNodeBytes::ReadText(index, position, path) ||
                !DataNodeBytes::ReadCount(index, position, source.size) ||
                !DataNodeBytes::ReadCount(index, position, source.hash)) {
                return false;
            }
            source.path = path;
        }
        if (!DataNodeBytes::ReadText(index, position, scene.named)) return false;
        if (!DataNodeBytes::ReadCount(index, position, scene.offset) || scene.offset >= size - base) return false;
        scene.offset += base;
        Pack().scenes.emplace(address, std::move(scene));
    }
    return position == index.size();
}

/// The entities of a tree in the order of the clone, given to a writer so that references write as their places.
void AddEntities(SceneObject& root, TemplateWriter& out) {
    for (SceneObject* object : SceneGraph::Subtree(root)) {
        out.AddEntity(*object);
        for (const auto& component : object->Components()) out.AddEntity(*component);
    }
}

std::string FieldDifference(const Field& expected, const Field& actual, TemplateWriter& expectedOut,
                            TemplateWriter& actualOut) {
    expectedOut.bytes.clear();
    actualOut.bytes.clear();
    expected.type->save(expected.address, expectedOut);
    actual.type->save(actual.address, actualOut);
    if (expectedOut.bytes != actualOut.bytes) return "its value differs";
    if (!DataNodeBytes::Identical(expected.Write(), actual.Write())) {
        return Format("it is written as {0}, not {1}", WriteJson(actual.Write()), WriteJson(expected.Write()));
    }
    return {};
}

}  // namespace

Written Write(std::string_view address) {
    Written written;
    std::set<std::string> found;
    Log::Capture capture;
    Assets::KeepSources(true);
    Content::NoteFound(&found);
    const DataNode* document = Content::Find(address);
    const auto build = [&] {
        return document && !document->Has("asset") ? BuildTemplate(*document, address) : Ref<SceneObject>();
    };
    // Built once for the templates and assets that it names, which are then kept, and again from here; the reading
    // below finds them kept too, so that the two draw only the random numbers of the scene's own objects.
    if (const Ref<SceneObject> first = build()) DestroyNow(first);
    const RandomGenerator start = Random::State();
    const Ref<SceneObject> built = build();
    const RandomGenerator afterBuild = Random::State();
    Content::NoteFound(nullptr);
    const std::vector<std::string> errors = capture.Take(Log::Severity::Error);
    if (!built || !errors.empty()) {
        if (built) DestroyNow(built);
        Assets::KeepSources(false);
        written.fault = built ? "its build reports " + errors.front() : "it is no scene";
        return written;
    }
    std::set<std::string> files;
    for (const std::string& document : found) {
        if (std::string file = Content::FileOf(document); !file.empty()) files.insert(std::move(file));
    }
    for (std::string_view folder : ALWAYS_READ) {
        for (std::string& file : Content::ListFiles(folder)) files.insert(std::move(file));
    }

    Entry entry{std::string(address), {found.begin(), found.end()}, {}, {}};
    for (const std::string& file : files) {
        const std::optional<std::string> text = Content::ReadFile(file);
        if (!text) {
            written.fault = "its source " + file + " cannot be read";
            break;
        }
        entry.sources.push_back({file, text->size(), ContentPack::Hash(*text)});
    }
    TemplateWriter out;
    SceneGraph::WriteTemplate(*built, out);
    entry.assets = out.addresses;
    for (const std::string& key : out.keys) entry.keys.emplace_back(key.size(), ContentPack::Hash(key));
    if (written.fault.empty() && !out.faults.empty()) {
        written.fault = Format("{0} cannot be written, the first being {1}", out.faults.size(), out.faults.front());
    }
    if (written.fault.empty()) {
        // Reading must leave the game's random numbers where the build leaves them, as the components that both make
        // may draw from them.
        Random::SetState(start);
        TemplateReader in(out.bytes, nullptr);
        SceneObject* read = SceneGraph::ReadTemplate(in);
        RandomGenerator afterRead = Random::State();
        RandomGenerator expected = afterBuild;
        Random::SetState(afterBuild);
        written.fault = read ? Difference(*built, *read) : "its bytes do not read back: " + in.Fault();
        if (written.fault.empty() && afterRead.NextBits() != expected.NextBits()) {
            written.fault = "reading it draws other random numbers than building it";
        }
        if (read) DestroyNow(read);
    }
    DestroyNow(built);
    Assets::KeepSources(false);
    if (!written.fault.empty()) return written;
    entry.bytes = std::move(out.bytes);
    written.entry = std::move(entry);
    return written;
}

std::string Build(const std::vector<Entry>& entries) {
    std::string index;
    std::string parts;
    for (const Entry& entry : entries) {
        DataNodeBytes::WriteText(index, entry.address);
        DataNodeBytes::WriteCount(index, entry.found.size());
        for (const std::string& document : entry.found) {
            DataNodeBytes::WriteText(index, document);
            DataNodeBytes::WriteCount(index, Content::Has(document) ? 1 : 0);
        }
        DataNodeBytes::WriteCount(index, entry.sources.size());
        for (const Source& source : entry.sources) {
            DataNodeBytes::WriteText(index, source.path);
            DataNodeBytes::WriteCount(index, source.size);
            DataNodeBytes::WriteCount(index, source.hash);
        }
        std::string named;
        DataNodeBytes::WriteCount(named, entry.assets.size());
        for (const std::string& asset : entry.assets) DataNodeBytes::WriteText(named, asset);
        DataNodeBytes::WriteCount(named, entry.keys.size());
        for (const auto& [keySize, keyHash] : entry.keys) {
            DataNodeBytes::WriteCount(named, keySize);
            DataNodeBytes::WriteCount(named, keyHash);
        }
        DataNodeBytes::WriteText(index, named);
        DataNodeBytes::WriteCount(index, parts.size());
        ContentPack::WriteChecked(parts, entry.bytes);
    }
    return ContentPack::WriteHead(MARK, VERSION, entries.size(), index) + parts;
}

bool Use(const std::filesystem::path& file) {
    DropPrepared();
    Store& pack = Pack();
    pack.scenes.clear();
    pack.told.clear();
    pack.file = std::make_unique<Files::MappedFile>(file);
    const std::string_view bytes = pack.file->Bytes();
    std::size_t position = 0;
    std::uint64_t count = 0;
    std::string_view index;
    const bool valid = ContentPack::ReadHead(bytes, MARK, VERSION, position, count, index) &&
                       ReadIndex(index, position, count, bytes.size());
    if (!valid) {
        pack.scenes.clear();
        pack.file.reset();
    }
    return valid;
}

std::vector<std::string> Addresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, scene] : Pack().scenes) addresses.push_back(address);
    return addresses;
}

std::string Staleness(std::string_view address) {
    ForgetChecked();
    const auto scene = Pack().scenes.find(address);
    if (scene == Pack().scenes.end()) return "the pack holds no such scene";
    return StalenessOf(scene->second);
}

bool Current(std::string_view address) {
    Store& pack = Pack();
    ForgetChecked();
    const auto scene = pack.scenes.find(address);
    if (!pack.file || scene == pack.scenes.end()) return false;
    if (const std::string stale = StalenessOf(scene->second); !stale.empty()) {
        TellOnce(address, "its pack is stale, as " + stale);
        return false;
    }
    return true;
}

namespace {

SceneObject* ReadEntry(std::string_view address, bool checked, const std::function<void(Ref<SceneObject>)>& onRead);

/// A template that a scene being read names, from its own entry where the pack holds a current one.
Ref<SceneObject> ReadNamed(std::string_view address, const std::function<void(Ref<SceneObject>)>& made) {
    return ReadEntry(address, false, made);
}

SceneObject* ReadEntry(std::string_view address, bool checked, const std::function<void(Ref<SceneObject>)>& onRead) {
    Store& pack = Pack();
    const auto scene = pack.scenes.find(address);
    if (!pack.file || scene == pack.scenes.end()) return nullptr;
    if (!checked && !Current(address)) return nullptr;
    const std::string_view bytes = pack.file->Bytes();
    std::size_t position = scene->second.offset;
    std::string_view part;
    if (!ContentPack::ReadChecked(bytes, position, part)) {
        TellOnce(address, "its bytes in the pack are damaged");
        return nullptr;
    }
    // What the bytes name is made as they are read (the templates and assets of addresses, with the random numbers
    // that making them draws; a template that has an entry of its own read from it); a read that fails midway takes
    // back what it made, so that the build from the documents that follows is the one of a game without the pack. A
    // read within another notes what it made into the other's list as well once it has read whole.
    const RandomGenerator random = Random::State();
    struct Noting {
        Noting() : outer(Assets::NoteMade(&made)), source(Assets::ReadTemplatesFrom(&ReadNamed)) { ++Pack().reading; }
        ~Noting() {
            --Pack().reading;
            ForgetChecked();
            if (Pack().reading == 0 && Pack().prepared && Pack().prepared->address == address) DropPrepared();
            Assets::ReadTemplatesFrom(source);
            Assets::NoteMade(outer);
            if (outer && read) outer->insert(outer->end(), made.begin(), made.end());
        }
        std::string_view address;
        std::vector<std::string> made;
        std::vector<std::string>* outer;
        Assets::TemplateSource source;
        bool read = false;
    } noting;
    noting.address = address;
    TemplateReader in(part, nullptr);
    SceneObject* root = SceneGraph::ReadTemplate(in, onRead);
    noting.read = root != nullptr;
    if (!root) {
        Assets::Forget(noting.made);
        Random::SetState(random);
        TellOnce(address, "its bytes in the pack do not read: " + in.Fault());
    }
    return root;
}

}  // namespace

SceneObject* Read(std::string_view address, bool checked) {
    return ReadEntry(address, checked, {});
}

Ahead::Ahead(Prepare prepare, Drop drop) {
    Modules().push_back({prepare, drop});
}

void PrepareAhead(std::string_view address) {
    DropPrepared();
    Store& pack = Pack();
    const auto scene = pack.scenes.find(address);
    if (!pack.file || scene == pack.scenes.end()) return;

    // The scene's own entry, then those of the templates that its build found and that the pack holds.
    std::vector<const Indexed*> entries = {&scene->second};
    for (const std::string& found : scene->second.found) {
        if (const auto nested = pack.scenes.find(found); nested != pack.scenes.end() && nested != scene) {
            entries.push_back(&nested->second);
        }
    }
    Named named;
    Seen seen;
    std::set<std::string_view> paths;
    auto files = std::make_shared<std::vector<FileAhead>>();
    bool whole = true;
    for (const Indexed* entry : entries) {
        whole = AddNamed(entry->named, named, seen) && whole;
        for (const Source& source : entry->sources) {
            // Where the catalogue has the file is asked here: the worker touches nothing of the content's own.
            if (!paths.insert(source.path).second) continue;
            if (std::optional<std::string> fullPath = Content::FullPath(source.path)) {
                files->push_back({source.path, std::move(*fullPath), std::nullopt});
            }
        }
    }
    Task check = Task::Run([files](CancellationToken cancelled) {
        for (FileAhead& file : *files) {
            if (cancelled.Cancelled()) return;
            if (const std::optional<std::string> text = Files::Read(file.fullPath)) {
                file.sizeAndHash = std::pair<std::uint64_t, std::uint64_t>(text->size(), ContentPack::Hash(*text));
            }
        }
    });
    pack.prepared = Prepared{std::string(address), Content::Revision(), std::move(check), files};
    // A damaged list makes nothing ahead: the read finds the damage where it reads the entry.
    if (!whole) return;
    for (const Module& module : Modules()) module.prepare(named);
}

std::string Difference(SceneObject& expected, SceneObject& actual) {
    const std::vector<SceneObject*> expectedObjects = SceneGraph::Subtree(expected);
    const std::vector<SceneObject*> actualObjects = SceneGraph::Subtree(actual);
    if (expectedObjects.size() != actualObjects.size()) {
        return Format("it has {0} objects, not {1}", actualObjects.size(), expectedObjects.size());
    }
    for (std::size_t i = 0; i < expectedObjects.size(); ++i) {
        const SceneObject& a = *expectedObjects[i];
        const SceneObject& b = *actualObjects[i];
        const std::string place = "'" + a.Path() + "'";
        if (a.Name() != b.Name()) return Format("{0} is named '{1}'", place, b.Name());
        if (a.Tag() != b.Tag() || a.Layer() != b.Layer() || a.IsActive() != b.IsActive()) {
            return place + " differs in its tag, layer or activity";
        }
        if (a.Components().size() != b.Components().size() ||
            a.GetTransform()->ChildCount() != b.GetTransform()->ChildCount()) {
            return place + " differs in its components or children";
        }
        for (std::size_t c = 0; c < a.Components().size(); ++c) {
            const Component& ca = *a.Components()[c];
            const Component& cb = *b.Components()[c];
            if (typeid(ca) != typeid(cb) || ca.Enabled() != cb.Enabled()) {
                return Format("{0} differs in its component {1}", place, c);
            }
        }
    }

    TemplateWriter expectedOut;
    TemplateWriter actualOut;
    AddEntities(expected, expectedOut);
    AddEntities(actual, actualOut);
    for (std::size_t i = 0; i < expectedObjects.size(); ++i) {
        for (std::size_t c = 0; c < expectedObjects[i]->Components().size(); ++c) {
            Component& a = *expectedObjects[i]->Components()[c];
            Component& b = *actualObjects[i]->Components()[c];
            const std::vector<Field> expectedFields = ListFields(a);
            const std::vector<Field> actualFields = ListFields(b);
            for (std::size_t f = 0; f < expectedFields.size(); ++f) {
                if (expectedFields[f].use == Field::Use::InspectOnly) continue;
                const std::string fault =
                    FieldDifference(expectedFields[f], actualFields.at(f), expectedOut, actualOut);
                if (!fault.empty()) {
                    return Format("the field {0} of {1} on '{2}': {3}", expectedFields[f].name, TypeName(typeid(a)),
                                  expectedObjects[i]->Path(), fault);
                }
            }
        }
    }
    return {};
}

}  // namespace ScenePack
