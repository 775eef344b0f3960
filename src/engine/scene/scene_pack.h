#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

/// The templates of scenes as their documents build them, which the content build writes so that the first load of a
/// level reads its template at about the cost of a clone instead of expanding and building its documents. The
/// documents stay the source: a scene's entry is used only while every file that its build read (the files of the
/// documents that it found, and those of the models, the palette and the settings) holds the very text that it held
/// then (its size and a hash of its bytes, compared at each read, or a few frames before it by `PrepareAhead`), no
/// address that it found empty holds a document now and no text added to the content holds one that it found;
/// otherwise, and when the bytes do not read whole, the scene is built from its documents, and the reason is logged
/// once. The templates that the levels name (their maps, pets, cutscenes) have entries of their own, held to their
/// files alike: while a scene is read from the pack, a template that it names and that is not kept yet is read from its
/// entry where that is current and reads whole, and built from its documents otherwise.
namespace ScenePack {

/// A file that a scene's build read.
struct Source {
    std::string path;  ///< As the catalogue knows it.
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

/// A key by which a module finds an asset that a template names (a mesh of a model written in place): its size and
/// `ContentPack::Hash`.
using Key = std::pair<std::uint64_t, std::uint64_t>;

/// One scene: the addresses that its build looked up (those that held no document stay stale while they hold none),
/// the files that it read, its template as `SceneGraph::WriteTemplate` wrote it, and the assets that the template names
/// by address and by key.
struct Entry {
    std::string address;
    std::vector<std::string> found;
    std::vector<Source> sources;
    std::string bytes;
    std::vector<std::string> assets;
    std::vector<Key> keys;
};

/// Builds a scene's template from its documents and writes it, with the files that the build read; the reason why
/// not when the build logs a fault, or the template cannot be written whole or does not read back the same.
struct Written {
    std::optional<Entry> entry;
    std::string fault;
};
Written Write(std::string_view address);
/// The files of a pack.
std::string Build(const std::vector<Entry>& entries);

/// Reads the scenes' templates from a pack that the content build wrote; false when there is none that can be read.
bool Use(const std::filesystem::path& file);
/// The addresses that the pack in use holds, sorted.
std::vector<std::string> Addresses();
/// A new template of the scene from the pack in use, not live; null when the pack holds none, when it is stale or
/// when its bytes do not read. With `checked`, the entry was found current by `Current` since the content last
/// changed (`Content::Revision`), and its files are not read again.
SceneObject* Read(std::string_view address, bool checked = false);
/// Whether the pack in use holds the scene and its entry is current, as `Read` would find it; a stale one is logged.
bool Current(std::string_view address);
/// Why the scene's entry is not read; empty when it is.
std::string Staleness(std::string_view address);

/// The assets that a scene's first read from the pack will ask for, those of the templates that it names and that have
/// entries of their own among them, each once.
struct Named {
    std::vector<std::string> addresses;
    std::vector<Key> keys;
};

/// A module that can make some of the assets that a read asks for ahead of it, on a worker, from what is plain data
/// (the meshes of the model pack): `prepare` begins making them, and `drop` lets go of what the read did not take.
/// Define one as a static constant.
struct Ahead {
    using Prepare = void (*)(const Named& named);
    using Drop = void (*)();
    Ahead(Prepare prepare, Drop drop);
};

/// Begins, on workers, what the scene's first read from the pack does with plain data: the check of the files that its
/// entry and those of the templates that it names were built from (read and hashed, for `Current` to compare), and the
/// assets that modules make ahead. Nothing when the pack holds no entry of the scene. What is made is let go when the
/// next read of a scene from the pack ends, or when this is asked again.
void PrepareAhead(std::string_view address);

/// The first difference of two templates, object by object and field by field (each as the clone copies it and as
/// `WriteRecord` writes it), with its place; empty when they are the same.
std::string Difference(SceneObject& expected, SceneObject& actual);

}  // namespace ScenePack
