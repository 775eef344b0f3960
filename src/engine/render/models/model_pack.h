#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/data/data_node.h"
#include "engine/render/mesh.h"

/// The meshes of the models as composed, which the content build writes so that a start reads them in place of
/// composing them. The model files and the palette stay the source: a pack is used only while the files under
/// `models/` and `palette/` are the very ones that it was composed from (their paths, sizes and hashes of their bytes
/// are compared, and again whenever content is mounted or added), and a model that it does not hold is composed as
/// before.
class ModelPack {
public:
    /// A file that the meshes were composed from.
    struct Source {
        std::string path;
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        bool operator==(const Source&) const = default;
    };

    /// The files under `models/` and `palette/` of the mounted content as they are now, sorted.
    static std::vector<Source> Sources();
    /// What a model written in place is known by, in the pack and among the meshes made: its values, kinds and
    /// spelling, without the lines where it was written.
    static std::string KeyOf(const DataNode& model);
    /// The models that the files of the mounted content write in place on their nodes (`model: {...}`, in any
    /// document with its `use` chains worked in), each by its key.
    static std::map<std::string, DataNode> WrittenModels();
    /// A pack of every model of `models/` and of the models written in place, each composed anew, that holds itself
    /// current while the sources are `sources`. A model whose composing reports an error is left out, so that it is
    /// reported where it is composed.
    static std::string Build(const std::map<std::string, DataNode>& written);
    static std::string Build(const std::map<std::string, DataNode>& written, const std::vector<Source>& sources);
    /// The bytes of a mesh as a pack holds them: its geometry, its caster and its lighter forms.
    static void WriteMesh(std::string& bytes, const Mesh& mesh);

    ModelPack() = default;
    ~ModelPack();
    ModelPack(const ModelPack&) = delete;
    ModelPack& operator=(const ModelPack&) = delete;

    /// Where a mesh's bytes lie in the pack.
    struct Span {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };
    /// A model written in place is known by the size and hash of its key, as a content file is by its bytes.
    using TextKey = std::pair<std::uint64_t, std::uint64_t>;

    /// Reads a pack's index; its meshes are read from the file as they are asked for. A missing or damaged pack, or one
    /// of another version, leaves this empty and answers false.
    bool Open(const std::filesystem::path& file);
    /// The same from the bytes of a pack.
    bool Read(std::string bytes);
    bool Empty() const { return !_file && _owned.empty(); }
    /// Whether the files that the pack was composed from are those of the mounted content; checked again only after
    /// the content has changed.
    bool Current();
    /// The packed mesh of the model "ADDRESS" of `models/`, or of a model written in place by its key, while the
    /// pack is current; null when it holds none.
    Asset<Mesh> Named(std::string_view address);
    Asset<Mesh> Written(std::string_view key);

    /// Begins reading, on a worker, the meshes of these models of `models/` (by their addresses there) and of these
    /// models written in place (by their keys' sizes and hashes) that the pack holds, for `Named` and `Written` to take
    /// in place of reading them. `DropPrepared` lets go of those not taken; asking again drops them first.
    void Prepare(const std::vector<std::string>& addresses, const std::vector<TextKey>& keys);
    void DropPrepared();

    /// The packed bytes of each mesh, the named ones by their address and those written in place by their key's.
    std::map<std::string, std::string> NamedMeshes() const;
    std::map<TextKey, std::string> WrittenMeshes() const;

private:
    void Clear();
    /// Reads the mark, the version and the index of the file or the bytes held.
    bool ReadHead();
    bool ReadIndex(std::string_view index, std::uint64_t blobSize);
    std::optional<std::string> BytesAt(std::uint64_t offset, std::uint64_t size) const;
    /// A mesh's bytes, none when they are cut short or damaged.
    std::optional<std::string> MeshBytes(const Span& span) const;
    Asset<Mesh> MeshAt(const Span& span) const;
    /// The mesh at the span as `Prepare` read it, taken out; null when it read none there.
    Asset<Mesh> TakePrepared(const Span& span) const;

    struct Prepared;

    std::unique_ptr<Files::OpenFile> _file;
    std::string _owned;
    std::uint64_t _blob = 0;  ///< Where the meshes' bytes start.
    std::vector<Source> _sources;
    std::map<std::string, Span, std::less<>> _named;
    std::map<TextKey, Span> _written;
    int _checkedRevision = -1;
    bool _current = false;
    std::shared_ptr<Prepared> _prepared;  ///< Shared with the worker that reads it.
};
