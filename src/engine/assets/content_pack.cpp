/*
 * Writes parsed content files into one block of bytes and reads them back on demand. `Build`
 * gathers an index and a block of documents side by side and joins them behind a head. `Open` maps
 * the pack, checks the head and the index and fills `_files`, but leaves the documents unchecked.
 * `Find` then matches a file's present text against its entry, and `Documents` checks and decodes
 * the part that the entry points to. The order of the fields is written in `Build` and read in
 * `ReadFileEntry` and `Documents`, so they must change together, along with `VERSION`.
 */
#include "engine/assets/content_pack.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/data/data_bytes.h"

namespace {

// A pack: the mark and version, the count of files, their entries as one checked part, then the documents of each
// file in turn, each file's a checked part.
constexpr std::string_view MARK = "oravine content pack\n";
/// Goes up whenever the form of the bytes, of what a parse gives or of the hash changes.
constexpr std::uint64_t VERSION = 3;

// Reads one index entry in the order that `Build` writes it: path, size, hash, whether addresses
// follow, offset of the documents, then the addresses. `path` is a view into `bytes`. The offset
// is still counted from the start of the documents block here; `Open` makes it absolute.
bool ReadFileEntry(std::string_view bytes, std::size_t& position, std::string_view& path, ContentPack::File& file) {
    std::uint64_t scanned = 0;
    std::uint64_t documents = 0;
    if (!DataNodeBytes::ReadText(bytes, position, path) || !DataNodeBytes::ReadCount(bytes, position, file.size) ||
        !DataNodeBytes::ReadCount(bytes, position, file.hash) || !DataNodeBytes::ReadCount(bytes, position, scanned) ||
        !DataNodeBytes::ReadCount(bytes, position, documents)) {
        return false;
    }
    file.documents = documents;
    // An entry without addresses leaves the optional unset, which differs from a scanned file that
    // has no documents: that one gets an empty list.
    if (scanned == 0) return true;
    std::uint64_t count = 0;
    // An address takes at least one byte, so a count above the bytes left cannot be true and is
    // refused before the loop.
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > bytes.size() - position) return false;
    file.addresses.emplace();
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view address;
        if (!DataNodeBytes::ReadText(bytes, position, address)) return false;
        file.addresses->emplace_back(address);
    }
    return true;
}

}  // namespace

std::uint64_t ContentPack::Hash(std::string_view bytes) {
    // Eight bytes at a time, each word multiplied in and its high bits folded down, so that every byte reaches every
    // bit of the hash; the length and the last bytes, zero-filled, go in last.
    constexpr std::uint64_t MULTIPLIER = 0x9e3779b97f4a7c15;
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ word) * MULTIPLIER;
        return hash ^ (hash >> 29);
    };
    std::uint64_t hash = 0xcbf29ce484222325;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        // Copied in the byte order of the machine, so the hash of the same bytes differs between
        // little-endian and big-endian ones.
        std::memcpy(&word, bytes.data() + at, 8);
        hash = mix(hash, word);
    }
    // For 11 bytes, the loop takes the first 8 and the last 3 land here with zeros after them.
    // Mixing in the length tells a text from the same text with zero bytes at its end.
    std::uint64_t last = 0;
    if (at < bytes.size()) std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    return mix(mix(hash, last), bytes.size());
}

void ContentPack::WriteChecked(std::string& bytes, std::string_view part) {
    DataNodeBytes::WriteCount(bytes, part.size());
    DataNodeBytes::WriteCount(bytes, Hash(part));
    bytes.append(part);
}

bool ContentPack::ReadChecked(std::string_view bytes, std::size_t& position, std::string_view& part) {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    // The size is compared with what is left, not added to `position`, since a huge damaged size
    // could wrap round in the sum. The test also comes before the hash, which needs the whole part
    // to be there. On failure `part` is untouched, though `position` may have moved.
    if (!DataNodeBytes::ReadCount(bytes, position, size) || !DataNodeBytes::ReadCount(bytes, position, hash) ||
        size > bytes.size() - position || Hash(bytes.substr(position, size)) != hash) {
        return false;
    }
    part = bytes.substr(position, size);
    position += size;
    return true;
}

std::optional<std::string> ContentPack::ReadChecked(const ReadAt& read, std::uint64_t& offset) {
    // The size and the hash, as counts, take at most ten bytes each.
    constexpr std::uint64_t HEAD = 20;
    // This may read into the part itself, or come back short near the end of the pack; `position`
    // then tells how many bytes the counts really took. If they took 11, the part is read from
    // `offset + 11`. `offset` itself moves only on success.
    const std::string head = read(offset, HEAD).value_or("");
    std::size_t position = 0;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    if (!DataNodeBytes::ReadCount(head, position, size) || !DataNodeBytes::ReadCount(head, position, hash)) {
        return std::nullopt;
    }
    // A size past the end reads short.
    std::optional<std::string> part = read(offset + position, size);
    if (!part || part->size() != size || Hash(*part) != hash) return std::nullopt;
    offset += position + size;
    return part;
}

std::optional<std::vector<std::string>> ContentPack::ScanAddresses(std::string_view file, std::string_view text) {
    std::vector<std::string> addresses;
    const std::string defaultAddress(file.substr(0, file.rfind('.')));
    bool inDocument = false;
    for (const std::string& line : Split(text, '\n')) {
        // These tests look at the start of the line without trimming, so indented lines that begin
        // the same way do not stop the scan.
        if (line.starts_with("rows:") || line.starts_with('{') || line.starts_with("--- {")) return std::nullopt;
        if (line.starts_with("---")) inDocument = false;
        if (line.starts_with("---") || IsBlank(line) || Trim(line).starts_with('#')) continue;
        // The first line with content opens a document under the default address, and an
        // unindented `address:` line then replaces it. In `f.yaml`, a document with `address: a/b`
        // followed by one without gives `a/b` and `f`. A document of blank lines and comments
        // alone adds nothing.
        if (!std::exchange(inDocument, true)) addresses.push_back(defaultAddress);
        if (!line.starts_with("address:")) continue;
        if (line.find_first_of("\"'#") != std::string::npos) return std::nullopt;
        addresses.back() = Trim(line.substr(line.find(':') + 1));
    }
    return addresses;
}

std::string ContentPack::Build(const std::filesystem::path& folder) {
    return Build(std::vector<std::filesystem::path>{folder});
}

std::string ContentPack::Build(const std::vector<std::filesystem::path>& folders) {
    namespace fs = std::filesystem;
    // As the catalogue mounts them: a path in an earlier folder hides the same path in a later one.
    std::map<std::string, fs::path> paths;
    for (const fs::path& folder : folders) {
        // Given an error code, the iterator of a folder that cannot be opened is an end iterator
        // rather than an exception, so that folder adds nothing.
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
            const std::string path = entry.path().lexically_relative(folder).generic_string();
            if (entry.is_regular_file() && (path.ends_with(".yaml") || path.ends_with(".json"))) {
                paths.emplace(path, entry.path());
            }
        }
    }

    std::string entries;
    std::string documents;
    std::uint64_t count = 0;
    // The map is sorted by path, so the pack does not depend on the order in which the disk lists
    // its files.
    for (const auto& [path, whole] : paths) {
        const std::optional<std::string> text = Files::Read(whole);
        if (!text) continue;
        std::vector<DataNode> parsed;
        if (path.ends_with(".json")) {
            Parsed<DataNode> document = ParseJson(*text, path);
            if (!document) continue;
            parsed.push_back(std::move(*document));
        } else {
            Parsed<std::vector<DataNode>> all = ParseYaml(*text, path);
            if (!all) continue;
            parsed = std::move(*all);
        }
        const auto addresses = path.ends_with(".yaml") ? ScanAddresses(path, *text) : std::nullopt;
        DataNodeBytes::WriteText(entries, path);
        DataNodeBytes::WriteCount(entries, text->size());
        DataNodeBytes::WriteCount(entries, Hash(*text));
        DataNodeBytes::WriteCount(entries, addresses ? 1 : 0);
        // The offset of this file's part, taken before the part is appended. It counts from the
        // start of the documents block, as the length of the index is not known yet: the first
        // file has 0, and if its part takes 120 bytes the second has 120.
        DataNodeBytes::WriteCount(entries, documents.size());
        if (addresses) {
            DataNodeBytes::WriteCount(entries, addresses->size());
            for (const std::string& address : *addresses) DataNodeBytes::WriteText(entries, address);
        }
        std::string values;
        DataNodeBytes::WriteCount(values, parsed.size());
        for (const DataNode& document : parsed) DataNodeBytes::Write(values, document);
        WriteChecked(documents, values);
        ++count;
    }

    return WriteHead(MARK, VERSION, count, entries) + documents;
}

std::string ContentPack::WriteHead(std::string_view mark, std::uint64_t version, std::uint64_t count,
                                   std::string_view index) {
    std::string head(mark);
    DataNodeBytes::WriteCount(head, version);
    DataNodeBytes::WriteCount(head, count);
    WriteChecked(head, index);
    return head;
}

bool ContentPack::ReadHead(std::string_view bytes, std::string_view mark, std::uint64_t version, std::size_t& position,
                           std::uint64_t& count, std::string_view& index) {
    position = mark.size();
    std::uint64_t written = 0;
    // The mark is tested first, so nothing is read at `position` when the bytes are shorter than
    // the mark.
    return bytes.starts_with(mark) && DataNodeBytes::ReadCount(bytes, position, written) && written == version &&
           DataNodeBytes::ReadCount(bytes, position, count) && ReadChecked(bytes, position, index);
}

bool ContentPack::Open(const std::filesystem::path& path) {
    _files.clear();
    _file = std::make_unique<Files::MappedFile>(path);
    const std::string_view bytes = _file->Bytes();
    std::size_t position = 0;
    std::uint64_t count = 0;
    std::string_view entries;
    if (!ReadHead(bytes, MARK, VERSION, position, count, entries)) {
        _file.reset();
        return false;
    }
    const std::size_t documents = position;
    position = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view name;
        File file;
        // A part takes at least one byte, so an offset must lie before the end of the pack.
        // `documents` is where the index ended, so the subtraction cannot wrap.
        if (!ReadFileEntry(entries, position, name, file) || file.documents >= bytes.size() - documents) {
            _files.clear();
            _file.reset();
            return false;
        }
        file.documents += documents;
        _files.emplace(name, std::move(file));
    }
    // Bytes left over mean that the index does not hold what its count says, so the whole pack is
    // refused.
    if (position != entries.size()) {
        _files.clear();
        _file.reset();
        return false;
    }
    return true;
}

std::vector<std::string> ContentPack::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : _files) paths.push_back(path);
    return paths;
}

const ContentPack::File* ContentPack::Find(std::string_view path, std::string_view text) const {
    const auto found = _files.find(path);
    if (found == _files.end()) return nullptr;
    const File& file = found->second;
    // The sizes are compared first, which spares hashing a text whose length has already changed.
    return file.size == text.size() && file.hash == Hash(text) ? &file : nullptr;
}

std::optional<std::vector<DataNode>> ContentPack::Documents(std::string_view path, const File& file) const {
    const std::string_view all = _file ? _file->Bytes() : std::string_view();
    // Held to the end of the bytes, because `ReadChecked` subtracts the position from the size and
    // would wrap round past it. With no pack open this reads from an empty view and gives none.
    std::size_t position = std::min(file.documents, all.size());
    std::string_view bytes;
    if (!ReadChecked(all, position, bytes)) return std::nullopt;
    position = 0;
    std::uint64_t count = 0;
    // The count sizes the vector below, so it is first held to the bytes left, at least one for
    // each document.
    if (!DataNodeBytes::ReadCount(bytes, position, count) || count > bytes.size() - position) return std::nullopt;
    const char* name = SourceLocation::Keep(path);
    std::vector<DataNode> documents(count);
    for (DataNode& document : documents) {
        if (!DataNodeBytes::Read(bytes, position, name, document)) return std::nullopt;
    }
    if (position != bytes.size()) return std::nullopt;
    return documents;
}
