#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/data/data_node.h"

/// The content files of a folder as parsed, which the content build writes so that a start reads their values in
/// place of parsing their text. The text stays the source: a file's entry is used only while the file holds the very
/// text that was packed (its size and a hash of its bytes are compared), and any other file is parsed as before.
class ContentPack {
public:
    struct File {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        /// What the catalogue reads off the lines of a YAML file; none when only a parse tells, and for JSON.
        std::optional<std::vector<std::string>> addresses;
        std::size_t documents = 0;  ///< Where its documents start in the pack.
    };

    /// A pack of every YAML and JSON file under a folder. A file that does not parse is left out, so that its error
    /// is reported where it is read.
    static std::string Build(const std::filesystem::path& folder);
    /// The same of several folders, searched in this order as the catalogue searches the folders mounted.
    static std::string Build(const std::vector<std::filesystem::path>& folders);
    /// The addresses of a YAML text's documents read off its lines, as the catalogue indexes a file without parsing
    /// it; none when that takes a parse (tables, documents written in flow style, quoted addresses).
    static std::optional<std::vector<std::string>> ScanAddresses(std::string_view file, std::string_view text);
    static std::uint64_t Hash(std::string_view bytes);

    /// A part of a pack with its size and the hash of its bytes before it, so that a part damaged on the disk is told
    /// when it is read rather than read as other values. Every pack writes its index and its entries so.
    static void WriteChecked(std::string& bytes, std::string_view part);
    /// The part that `WriteChecked` wrote at `position`, moving past it; false when it is cut short or its bytes are
    /// not those that were hashed.
    static bool ReadChecked(std::string_view bytes, std::size_t& position, std::string_view& part);
    /// The head of a pack of `count` entries: its mark, its version, the count and its index as a checked part.
    static std::string WriteHead(std::string_view mark, std::uint64_t version, std::uint64_t count,
                                 std::string_view index);
    /// Reads what `WriteHead` wrote, leaving `position` past it; false when the mark or the version is another or
    /// the index is cut short or damaged.
    static bool ReadHead(std::string_view bytes, std::string_view mark, std::uint64_t version, std::size_t& position,
                         std::uint64_t& count, std::string_view& index);
    /// Up to `size` bytes at `offset` of a pack, fewer at its end; none when they cannot be read.
    using ReadAt = std::function<std::optional<std::string>(std::uint64_t offset, std::uint64_t size)>;
    /// The same from a pack read in parts, where it lies; `offset` moves past it.
    static std::optional<std::string> ReadChecked(const ReadAt& read, std::uint64_t& offset);

    /// Reads a pack. A missing or damaged pack, or one of another version, leaves this empty and answers false.
    bool Open(const std::filesystem::path& file);
    bool Empty() const { return _files.empty(); }
    /// The paths of the packed files, relative to their folder, sorted.
    std::vector<std::string> Paths() const;

    /// The entry of a file while `text` is the text that was packed.
    const File* Find(std::string_view path, std::string_view text) const;
    /// The documents of an entry, located in the file `path`; none if the pack's bytes are damaged.
    std::optional<std::vector<DataNode>> Documents(std::string_view path, const File& file) const;

private:
    /// Its pages are read as the files that the game asks for are read.
    std::unique_ptr<Files::MappedFile> _file;
    std::map<std::string, File, std::less<>> _files;
};
