/*
 * Writes composed meshes into one run of bytes and reads them back, so that they need not be
 * composed again. `Build` composes the models of the files and those written in place, and puts an
 * index of spans ahead of the meshes' bytes. Opening a pack reads its head and index; a mesh is
 * read when asked for, or earlier by a worker that `Prepare` starts. A mesh is handed out only
 * while the recorded sources equal the present files. Each writer here has a reader that must take
 * the same fields in the same order.
 */
#include "engine/render/models/model_pack.h"

#include <cstring>
#include <mutex>
#include <type_traits>

#include "engine/assets/content.h"
#include "engine/assets/content_pack.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/data_bytes.h"
#include "engine/data/data_node.h"
#include "engine/render/models/model_composer.h"
#include "engine/render/models/model_library.h"

namespace {

// A pack: the mark and version, then its index as a checked part: its sources, the named meshes and those written in
// place, each mesh by its key and where its bytes lie after the index; then the bytes of each mesh as a checked part.
constexpr std::string_view MARK = "oravine model pack\n";
/// Goes up whenever the form of the bytes, or the hash of the sources, changes.
constexpr std::uint64_t VERSION = 3;
// The files whose change puts a pack out of date: `Sources` lists them at the build and again when
// the pack is used.
const std::vector<std::string> SOURCE_FOLDERS = {"models/", "palette/"};

// Vectors of floats, colours of bytes and indices, each as its bytes in memory.
template <class Value>
void WriteValues(std::string& bytes, const std::vector<Value>& values) {
    // The values go out as they lie in memory, so reordering or resizing the fields of a vertex
    // type changes the form of the pack and calls for a new `VERSION`.
    static_assert(std::is_standard_layout_v<Value>);
    DataNodeBytes::WriteCount(bytes, values.size());
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
}

// The count is checked against the bytes left before anything is allocated, and by dividing, so
// that a huge count cannot overflow a product. With 30 bytes left and values of 12 bytes, 30 / 12
// allows 2, and a count of 3 is refused.
template <class Value>
bool ReadValues(std::string_view bytes, std::size_t& position, std::vector<Value>& values) {
    std::uint64_t count = 0;
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > (bytes.size() - position) / sizeof(Value)) {
        return false;
    }
    values.resize(count);
    // An empty vector may hold no memory at all.
    if (count > 0) std::memcpy(static_cast<void*>(values.data()), bytes.data() + position, count * sizeof(Value));
    position += count * sizeof(Value);
    return true;
}

// The order of the fields is the format: `ReadData` has to follow it exactly, as nothing in the
// bytes tells one array from the next.
void WriteData(std::string& bytes, const MeshData& data) {
    WriteValues(bytes, data.positions);
    WriteValues(bytes, data.normals);
    WriteValues(bytes, data.uvs);
    WriteValues(bytes, data.colors);
    WriteValues(bytes, data.glow);
    WriteValues(bytes, data.blendShape);
    WriteValues(bytes, data.vertexJoints);
    WriteValues(bytes, data.triangles);
    DataNodeBytes::WriteCount(bytes, data.joints.size());
    for (const MeshJoint& joint : data.joints) {
        DataNodeBytes::WriteText(bytes, joint.name);
        // Counts are unsigned, so the parent is moved up by one: -1 is written as 0, and joint 3
        // as 4. `ReadData` takes the one off again.
        DataNodeBytes::WriteCount(bytes, static_cast<std::uint64_t>(joint.parent + 1));
        bytes.append(reinterpret_cast<const char*>(&joint.pivot), sizeof joint.pivot);
    }
}

bool ReadData(std::string_view bytes, std::size_t& position, MeshData& data) {
    if (!ReadValues(bytes, position, data.positions) || !ReadValues(bytes, position, data.normals) ||
        !ReadValues(bytes, position, data.uvs) || !ReadValues(bytes, position, data.colors) ||
        !ReadValues(bytes, position, data.glow) || !ReadValues(bytes, position, data.blendShape) ||
        !ReadValues(bytes, position, data.vertexJoints) || !ReadValues(bytes, position, data.triangles)) {
        return false;
    }
    std::uint64_t count = 0;
    // A joint takes at least one byte, so a count above the bytes left must be damage, and is
    // refused before `resize` allocates for it.
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > bytes.size() - position) return false;
    data.joints.resize(count);
    for (MeshJoint& joint : data.joints) {
        std::string_view name;
        std::uint64_t parent = 0;
        if (!DataNodeBytes::ReadText(bytes, position, name) || !DataNodeBytes::ReadCount(bytes, position, parent) ||
            sizeof joint.pivot > bytes.size() - position) {
            return false;
        }
        // Copies the text, as `name` only views the bytes being read.
        joint.name = name;
        joint.parent = static_cast<int>(parent) - 1;
        std::memcpy(&joint.pivot, bytes.data() + position, sizeof joint.pivot);
        position += sizeof joint.pivot;
    }
    return true;
}

void WriteForms(std::string& bytes, const std::vector<MeshForm>& forms) {
    DataNodeBytes::WriteCount(bytes, forms.size());
    for (const MeshForm& form : forms) {
        bytes.append(reinterpret_cast<const char*>(&form.error), sizeof form.error);
        WriteData(bytes, *form.data);
    }
}

// Hands each form to `add` as soon as it is read, so some may have been added when a later one
// turns out damaged. The caller has to discard the whole mesh on false, as `ReadMesh` does.
template <class Add>
bool ReadForms(std::string_view bytes, std::size_t& position, Add add) {
    std::uint64_t count = 0;
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > bytes.size() - position) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        float error = 0;
        MeshData data;
        if (sizeof error > bytes.size() - position) return false;
        std::memcpy(&error, bytes.data() + position, sizeof error);
        position += sizeof error;
        if (!ReadData(bytes, position, data)) return false;
        add(std::move(data), error);
    }
    return true;
}

/// The mesh that `WriteMesh` wrote, set up as the composer sets it up; null for damaged bytes.
Asset<Mesh> ReadMesh(std::string_view bytes) {
    std::size_t position = 0;
    MeshData data;
    if (!ReadData(bytes, position, data)) return nullptr;
    auto mesh = MakeShared<Mesh>(std::move(data));
    std::uint64_t hasCaster = 0;
    if (!DataNodeBytes::ReadCount(bytes, position, hasCaster)) return nullptr;
    // Without a caster of its own the mesh is left as constructed, which `WriteMesh` recorded as
    // 0.
    if (hasCaster != 0) {
        MeshData caster;
        if (!ReadData(bytes, position, caster)) return nullptr;
        mesh->SetCaster(std::move(caster));
    }
    const bool read =
        ReadForms(bytes, position, [&](MeshData form, float error) { mesh->AddForm(std::move(form), error); }) &&
        ReadForms(bytes, position, [&](MeshData form, float error) { mesh->AddCasterForm(std::move(form), error); });
    // Bytes left over count as damage too: they mean that writer and reader disagree about the
    // form.
    return read && position == bytes.size() ? mesh : nullptr;
}

/// The mesh's bytes, or none where composing it reported an error.
std::optional<std::string> ComposedBytes(const DataNode& model) {
    // The capture must begin before composing, to catch what that logs. A model with a logged
    // fault stays out of the pack, so `LoadMesh` finds none there, composes it when it is asked
    // for, and the fault is logged then.
    Log::Capture log;
    const Asset<Mesh> mesh = ComposeModelMesh(model);
    if (!mesh || !log.Take().empty()) return std::nullopt;
    std::string bytes;
    ModelPack::WriteMesh(bytes, *mesh);
    return bytes;
}

/// Where a mesh's bytes lie after the index.
void WriteSpan(std::string& index, std::string& blob, const std::string& bytes) {
    // The span covers all that `WriteChecked` appends, not just `bytes`, so its size is taken from
    // the growth of the blob. The offset counts from the start of the blob, which lets the index
    // be written before its own length is known.
    const std::size_t offset = blob.size();
    ContentPack::WriteChecked(blob, bytes);
    DataNodeBytes::WriteCount(index, offset);
    DataNodeBytes::WriteCount(index, blob.size() - offset);
}

bool ReadSpan(std::string_view index, std::size_t& position, ModelPack::Span& span) {
    return DataNodeBytes::ReadCount(index, position, span.offset) &&
           DataNodeBytes::ReadCount(index, position, span.size);
}

// Walks maps and lists to any depth, and also looks inside the models that it finds. A plain value
// under `model` is not collected. Equal models have equal keys, and `emplace` keeps the first, so
// each is packed once however often it is written.
void CollectWritten(const DataNode& node, std::map<std::string, DataNode>& written) {
    for (const auto& [key, value] : node.Entries()) {
        if (key == "model" && (value.IsMap() || value.IsList())) written.emplace(ModelPack::KeyOf(value), value);
        CollectWritten(value, written);
    }
    for (const DataNode& item : node.Items()) CollectWritten(item, written);
}

}  // namespace

// The key is the model's content in bytes, so the same model gets the same key wherever it is
// written, and any change of a value makes another key.
std::string ModelPack::KeyOf(const DataNode& model) {
    std::string key;
    DataNodeBytes::WriteValue(key, model);
    return key;
}

std::vector<ModelPack::Source> ModelPack::Sources() {
    std::vector<Source> sources;
    for (const std::string& folder : SOURCE_FOLDERS) {
        for (const std::string& path : Content::ListFiles(folder)) {
            // A file that cannot be read counts as an empty text, so it still has its place in the
            // list, and the comparison in `Current` sees when it becomes readable.
            const std::string text = Content::ReadFile(path).value_or("");
            sources.push_back({path, text.size(), ContentPack::Hash(text)});
        }
    }
    return sources;
}

std::map<std::string, DataNode> ModelPack::WrittenModels() {
    std::map<std::string, DataNode> written;
    // What a document that cannot be expanded holds is reported where it is used.
    const Log::Capture faults;
    for (const std::string& address : Content::Addresses()) {
        const DataNode* document = Content::Find(address);
        // Only the files of the mounted folders: text added while the game runs is no content of the build.
        if (!document || !document->location.file || !Content::FullPath(document->location.file)) continue;
        // Keys are made from the expanded document, so a lookup matches only if its model was
        // expanded the same way.
        CollectWritten(Content::Expand(*document), written);
    }
    return written;
}

std::string ModelPack::Build(const std::map<std::string, DataNode>& written) {
    return Build(written, Sources());
}

// `sources` should describe the same files that the models are composed from, since `Current`
// later judges the meshes by that list alone. Both kinds of mesh pass through a sorted map first,
// so the order in the pack does not hang on the order of finding.
std::string ModelPack::Build(const std::map<std::string, DataNode>& written, const std::vector<Source>& sources) {
    std::map<std::string, std::string> named;
    for (const std::string& address : Models::Addresses()) {
        if (const DataNode* model = Models::Definition(address)) {
            if (std::optional<std::string> bytes = ComposedBytes(*model)) named.emplace(address, std::move(*bytes));
        }
    }
    std::map<std::string, std::string> inPlace;
    for (const auto& [key, model] : written) {
        if (std::optional<std::string> bytes = ComposedBytes(model)) inPlace.emplace(key, std::move(*bytes));
    }

    std::string index;
    std::string blob;
    DataNodeBytes::WriteCount(index, sources.size());
    for (const Source& source : sources) {
        DataNodeBytes::WriteText(index, source.path);
        DataNodeBytes::WriteCount(index, source.size);
        DataNodeBytes::WriteCount(index, source.hash);
    }
    DataNodeBytes::WriteCount(index, named.size());
    for (const auto& [address, bytes] : named) {
        DataNodeBytes::WriteText(index, address);
        WriteSpan(index, blob, bytes);
    }
    DataNodeBytes::WriteCount(index, inPlace.size());
    for (const auto& [key, bytes] : inPlace) {
        // Of a key the index holds only length and hash, the pair that `Written` looks up; the key
        // itself is not stored.
        DataNodeBytes::WriteCount(index, key.size());
        DataNodeBytes::WriteCount(index, ContentPack::Hash(key));
        WriteSpan(index, blob, bytes);
    }

    std::string pack(MARK);
    DataNodeBytes::WriteCount(pack, VERSION);
    ContentPack::WriteChecked(pack, index);
    return pack + blob;
}

void ModelPack::WriteMesh(std::string& bytes, const Mesh& mesh) {
    WriteData(bytes, mesh.Data());
    // A mesh without a caster of its own answers `CasterData` with its own data, so comparing the
    // addresses tells the two cases apart and saves writing the same data twice.
    const bool hasCaster = &mesh.CasterData() != &mesh.Data();
    DataNodeBytes::WriteCount(bytes, hasCaster ? 1 : 0);
    if (hasCaster) WriteData(bytes, mesh.CasterData());
    WriteForms(bytes, mesh.Forms());
    WriteForms(bytes, mesh.CasterForms());
}

/// The meshes that a worker reads ahead, by the offsets of their spans.
struct ModelPack::Prepared {
    Task task;
    // Guards `meshes`, which the worker fills and `TakePrepared` empties.
    std::mutex mutex;
    std::map<std::uint64_t, Asset<Mesh>> meshes;
};

ModelPack::~ModelPack() {
    // The worker reads through `this`, so it has to end before the members go.
    DropPrepared();
}

// The file stays open, as the meshes are read from it later. `Read` instead keeps the whole pack
// in memory; `BytesAt` hides the difference from the rest.
bool ModelPack::Open(const std::filesystem::path& file) {
    Clear();
    _file = std::make_unique<Files::OpenFile>(file);
    return ReadHead();
}

bool ModelPack::Read(std::string bytes) {
    Clear();
    _owned = std::move(bytes);
    return ReadHead();
}

bool ModelPack::ReadHead() {
    // The mark and the version lie within the first bytes, the index after them.
    const ContentPack::ReadAt read = [this](std::uint64_t offset, std::uint64_t size) { return BytesAt(offset, size); };
    const std::string head = read(0, MARK.size() + 10).value_or("");
    std::size_t position = MARK.size();
    std::uint64_t version = 0;
    std::optional<std::string> index;
    if (head.starts_with(MARK) && DataNodeBytes::ReadCount(head, position, version) && version == VERSION) {
        // `_blob` first points at the index, and `ReadChecked` moves it on past the end, where the
        // first mesh begins.
        _blob = position;
        index = ContentPack::ReadChecked(read, _blob);
    }
    const std::uint64_t size = _file ? _file->Size() : _owned.size();
    // `min` keeps the unsigned difference from wrapping: with a size of 100 and `_blob` at 120 the
    // blob has 0 bytes, not a huge number. `ReadIndex` may have filled part of the maps when it
    // fails, so `Clear` follows.
    if (!index || !ReadIndex(*index, size - std::min(size, _blob))) {
        Clear();
        return false;
    }
    return true;
}

// `valid` ends each loop at the first bad entry and skips the sections after it. An entry takes at
// least one byte, so a count larger than the index is refused at once.
bool ModelPack::ReadIndex(std::string_view index, std::uint64_t blobSize) {
    std::size_t position = 0;
    std::uint64_t count = 0;
    bool valid = DataNodeBytes::ReadCount(index, position, count) && count <= index.size();
    for (std::uint64_t i = 0; valid && i < count; ++i) {
        std::string_view path;
        Source& source = _sources.emplace_back();
        valid = DataNodeBytes::ReadText(index, position, path) &&
                DataNodeBytes::ReadCount(index, position, source.size) &&
                DataNodeBytes::ReadCount(index, position, source.hash);
        source.path = path;
    }
    const auto within = [&](const Span& span) {
        // Subtracts rather than adds, so huge values cannot wrap around. In a blob of 100 bytes,
        // offset 90 with size 20 fails, as only 10 are left.
        return span.offset <= blobSize && span.size <= blobSize - span.offset;
    };
    valid = valid && DataNodeBytes::ReadCount(index, position, count) && count <= index.size();
    for (std::uint64_t i = 0; valid && i < count; ++i) {
        std::string_view address;
        Span span;
        valid = DataNodeBytes::ReadText(index, position, address) && ReadSpan(index, position, span) && within(span);
        // Written in the order of their addresses.
        if (valid) _named.emplace_hint(_named.end(), address, span);
    }
    valid = valid && DataNodeBytes::ReadCount(index, position, count) && count <= index.size();
    for (std::uint64_t i = 0; valid && i < count; ++i) {
        TextKey key;
        Span span;
        valid = DataNodeBytes::ReadCount(index, position, key.first) &&
                DataNodeBytes::ReadCount(index, position, key.second) && ReadSpan(index, position, span) &&
                within(span);
        if (valid) _written.emplace(key, span);
    }
    return valid && position == index.size();
}

void ModelPack::Clear() {
    // Comes first, because the worker may still be reading `_file`, `_owned` and `_blob`, which
    // are reset below.
    DropPrepared();
    _file.reset();
    _owned.clear();
    _blob = 0;
    _sources.clear();
    _named.clear();
    _written.clear();
    // No check has been made for the next pack, so `Current` must not reuse the answer for the
    // last one.
    _checkedRevision = -1;
    _current = false;
}

// Reading and hashing all sources is costly, so the answer is kept until the content's revision
// changes. One changed, added or removed source puts the whole pack out of use, not just the
// models of that file; if a later revision matches again, the pack serves again.
bool ModelPack::Current() {
    if (Empty()) return false;
    if (_checkedRevision != Content::Revision()) {
        _checkedRevision = Content::Revision();
        _current = Sources() == _sources;
    }
    return _current;
}

Asset<Mesh> ModelPack::Named(std::string_view address) {
    const auto found = _named.find(address);
    // The lookup comes before `Current`, so an address that the pack lacks never causes the
    // sources to be hashed.
    return found != _named.end() && Current() ? MeshAt(found->second) : nullptr;
}

Asset<Mesh> ModelPack::Written(std::string_view key) {
    const auto found = _written.find({key.size(), ContentPack::Hash(key)});
    return found != _written.end() && Current() ? MeshAt(found->second) : nullptr;
}

std::optional<std::string> ModelPack::BytesAt(std::uint64_t offset, std::uint64_t size) const {
    if (_file) return _file->Read(offset, size);
    // `substr` throws for an offset past the end, which `min` prevents. Near the end the answer
    // may be shorter than `size`, or empty.
    return _owned.substr(std::min<std::uint64_t>(offset, _owned.size()), size);
}

std::optional<std::string> ModelPack::MeshBytes(const Span& span) const {
    // A copy, which `ReadChecked` moves to the end of the part. It has to stop just where the span
    // ends: with `_blob` at 500, offset 40 and size 60, that is 600. Anything else means that
    // index and blob do not belong together.
    std::uint64_t offset = _blob + span.offset;
    std::optional<std::string> bytes =
        ContentPack::ReadChecked([this](std::uint64_t at, std::uint64_t size) { return BytesAt(at, size); }, offset);
    return bytes && offset == _blob + span.offset + span.size ? bytes : std::nullopt;
}

Asset<Mesh> ModelPack::MeshAt(const Span& span) const {
    // A mesh that was not read ahead, or could not be, is read here on the calling thread.
    if (Asset<Mesh> prepared = TakePrepared(span)) return prepared;
    const std::optional<std::string> bytes = MeshBytes(span);
    return bytes ? ReadMesh(*bytes) : nullptr;
}

// Replaces whatever was prepared before, even when nothing new is to be read. The spans are looked
// up here, so the worker needs none of the maps; names and keys that the pack lacks are passed
// over.
void ModelPack::Prepare(const std::vector<std::string>& addresses, const std::vector<TextKey>& keys) {
    DropPrepared();
    if (!Current()) return;
    std::vector<Span> spans;
    for (const std::string& address : addresses) {
        if (const auto found = _named.find(address); found != _named.end()) spans.push_back(found->second);
    }
    for (const TextKey& key : keys) {
        if (const auto found = _written.find(key); found != _written.end()) spans.push_back(found->second);
    }
    if (spans.empty()) return;
    auto prepared = std::make_shared<Prepared>();
    // The worker reads only the file and the spans given here, and makes meshes that no one else sees until they are
    // taken: a mesh is plain data, the same whichever thread reads its bytes.
    prepared->task = Task::Run([this, prepared, spans = std::move(spans)](CancellationToken cancelled) {
        for (const Span& span : spans) {
            // Asked between meshes, so after a cancel the worker still finishes the one that it is
            // reading.
            if (cancelled.Cancelled()) return;
            const std::optional<std::string> bytes = MeshBytes(span);
            Asset<Mesh> mesh;
            try {
                mesh = bytes ? ReadMesh(*bytes) : nullptr;
            } catch (const std::exception&) {
                // Left to the read, which reports it where the mesh is asked for.
                continue;
            }
            if (!mesh) continue;
            // Taken only for the insertion, not for the slow reading above. A span listed twice
            // has the same offset, and its first mesh is kept.
            const std::scoped_lock lock(prepared->mutex);
            prepared->meshes.emplace(span.offset, std::move(mesh));
        }
    });
    _prepared = std::move(prepared);
}

// Cancelling alone is not enough: without the join the worker could go on using this pack while it
// is cleared or destroyed. Meshes not yet taken are let go.
void ModelPack::DropPrepared() {
    if (!_prepared) return;
    _prepared->task.Cancel();
    _prepared->task.Join();
    _prepared.reset();
}

Asset<Mesh> ModelPack::TakePrepared(const Span& span) const {
    if (!_prepared) return nullptr;
    // Waits for the whole batch, not just for this mesh, so a mesh still under way is not read a
    // second time.
    _prepared->task.Join();
    const std::scoped_lock lock(_prepared->mutex);
    const auto found = _prepared->meshes.find(span.offset);
    if (found == _prepared->meshes.end()) return nullptr;
    // Each prepared mesh is handed out once; asked for again, the same span is read from its
    // bytes.
    Asset<Mesh> mesh = std::move(found->second);
    _prepared->meshes.erase(found);
    return mesh;
}

// Gives the bytes as `WriteMesh` made them, without asking whether the pack is current. A mesh
// whose bytes fail their check is listed with an empty text rather than left out.
std::map<std::string, std::string> ModelPack::NamedMeshes() const {
    std::map<std::string, std::string> meshes;
    for (const auto& [address, span] : _named) meshes.emplace(address, MeshBytes(span).value_or(""));
    return meshes;
}

std::map<ModelPack::TextKey, std::string> ModelPack::WrittenMeshes() const {
    std::map<TextKey, std::string> meshes;
    for (const auto& [key, span] : _written) meshes.emplace(key, MeshBytes(span).value_or(""));
    return meshes;
}
