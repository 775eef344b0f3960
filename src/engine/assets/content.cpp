/*
 * Finds authored documents by address across the mounted folders and puts off parsing for as long
 * as it can. `Mount` only lists files, the next catalogue lookup indexes them by address, and
 * `Find` parses a file when one of its documents is first wanted. A YAML file whose addresses
 * cannot be scanned is parsed while it is indexed. Added texts replace entries, and what they
 * replaced is set aside until they are taken back. Everything lives in one process-wide `Library`,
 * whose entries lookups reach through `Catalogue()`, so that waiting files are indexed first.
 */
#include "engine/assets/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/content_pack.h"
#include "engine/assets/parameters.h"
#include "engine/core/files.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Content {
namespace {

/// A document is parsed when it is first asked for; until then the catalogue knows only its file.
struct CatalogueEntry {
    // A path relative to its content folder, or the name of an added text.
    std::string file;
    std::optional<DataNode> document;
};

struct Library {
    std::vector<std::string> folders;
    std::vector<std::string> reserved;
    std::map<std::string, std::string, std::less<>> files;  ///< From relative to full path.
    // Listed by `Mount` and not yet worked off by `Catalogue`.
    std::vector<std::string> unindexed;
    // `Find` hands out pointers into these entries. Adding other addresses leaves them valid, as a
    // map does not move its elements, but replacing or taking back the same address does not.
    std::map<std::string, CatalogueEntry, std::less<>> catalogue;
    // Moved by a mount, an added text and a taking back, but not by late parsing, which changes no
    // content.
    int revision = 0;
    std::set<std::string, std::less<>> added;
    /// What the catalogue held at each added address before the first text that it was added to; none for an address
    /// that only texts hold.
    std::map<std::string, std::optional<CatalogueEntry>, std::less<>> replaced;
    // The caller's set, not owned; null while nothing is noted.
    std::set<std::string>* noted = nullptr;
    ContentPack pack;
    std::string packFile;
};

Library& Store() {
    return ProcessWide<Library>();
}

std::string DefaultAddress(std::string_view file) {
    // "ui/menu.yaml" gives "ui/menu"; a name without a dot stays whole.
    return std::string(file.substr(0, file.rfind('.')));
}

bool HoldsDocuments(const std::string& file) {
    const auto reserves = [&](const std::string& prefix) { return file.starts_with(prefix); };
    return (file.ends_with(".yaml") || file.ends_with(".json")) && std::ranges::none_of(Store().reserved, reserves);
}

/// One document for each row of a table.
std::vector<DataNode> ExpandRows(DataNode table) {
    // The caller has checked that `rows` is a list. Once it, `columns` and `params` are taken out,
    // what is left of `table` is the pattern for each row's document.
    const DataNode rows = *table.Take("rows");
    const DataNode columns = table.Take("columns").value_or(DataNode());
    const DataNode defaults = table.Take("params").value_or(DataNode::Map());
    std::vector<DataNode> documents;
    for (const DataNode& row : rows.Items()) {
        // Later values win: defaults, then cells by position, then named entries. With columns id
        // and cost and a default cost of 5, the row [sword] gets cost 5 and the row [bow, 8] gets
        // cost 8.
        DataNode parameters = defaults;
        if (row.Items().size() > columns.Items().size()) ReportError(row.location, "more cells than columns");
        for (std::size_t i = 0; i < row.Items().size(); ++i) parameters.Set(columns[i].Text(), row[i]);
        for (const auto& [name, value] : row.Entries()) parameters.Set(name, value);
        SubstituteParameters(documents.emplace_back(table), parameters);
    }
    return documents;
}

void StoreDocument(DataNode document, const std::string& file, const std::string& defaultAddress, bool replace) {
    const std::string address = document.Has("address") ? document["address"].Text() : defaultAddress;
    Library& library = Store();
    // Only the first replacement sets the entry aside. If two texts in turn replace an address,
    // saving again would store the first text as though it were the original.
    if (replace && !library.replaced.contains(address)) {
        const auto held = library.catalogue.find(address);
        library.replaced.emplace(address, held == library.catalogue.end() ? std::nullopt : std::optional(held->second));
    }
    CatalogueEntry& entry = library.catalogue[address];
    // Only an added text replaces documents.
    if (replace) library.added.insert(address);
    // Text from a file may fill a new entry or one that was indexed for that same file. An entry
    // indexed for another file and not yet parsed is left alone without a message, since
    // `IndexFile` has already reported the clash.
    if (replace || (!entry.document && (entry.file.empty() || entry.file == file))) {
        entry = {file, std::move(document)};
    } else if (entry.document) {
        ReportError(document.location, "the address '" + address + "' is also in " + entry.file);
    }
}

void StoreDocuments(std::vector<DataNode> documents, const std::string& file, const std::string& defaultAddress,
                    bool replace) {
    for (DataNode& document : documents) {
        if (!document["rows"].IsList()) {
            StoreDocument(std::move(document), file, defaultAddress, replace);
            continue;
        }
        for (DataNode& row : ExpandRows(std::move(document))) {
            // The pattern may hold a `documents` list, and then each row makes several: 3 rows
            // with 2 documents each store 6. Without it the filled row is itself the one document.
            DataNode documentsOfRow = row.Take("documents").value_or(DataNode::List({row}));
            for (DataNode& each : documentsOfRow.Items()) StoreDocument(std::move(each), file, defaultAddress, replace);
        }
    }
}

/// A JSON file is a document when its first key is the address.
std::vector<std::string> ScanJson(const std::string& file) {
    // Only the start of the file is read, which spares parsing it. A shorter file leaves spaces at
    // the end.
    std::string head(256, ' ');
    std::ifstream(*FullPath(file)).read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::vector<std::string> parts = Split(head, '"');
    // A head of {"address": "ui/menu", splits at the quotes into five parts, with the key at 1 and
    // the value at 3. Fewer parts mean that the value was not closed within the head. A file that
    // fails here is left out of the catalogue.
    if (parts.size() < 5 || parts[1] != "address") return {};
    return {parts[3]};
}

std::vector<DataNode> ParseText(std::string_view file, const std::string& text) {
    // The pack is asked with the text as well as the name. When it has no match, or cannot give
    // the documents, the text is parsed as usual.
    if (const ContentPack::File* packed = Store().pack.Find(file, text)) {
        if (std::optional<std::vector<DataNode>> documents = Store().pack.Documents(file, *packed)) {
            return std::move(*documents);
        }
    }
    std::vector<DataNode> documents;
    if (file.ends_with(".json")) {
        Parsed<DataNode> document = ParseJson(text, file);
        if (!document) Log::Error("{}: {}", file, document.error);
        if (document) documents.push_back(std::move(*document));
    } else {
        auto parsed = ParseYaml(text, file);
        if (!parsed) Log::Error(parsed.error);
        if (parsed) documents = std::move(*parsed);
    }
    return documents;
}

// None means that the addresses cannot be told by scanning, and `IndexFile` then parses the whole
// text.
std::optional<std::vector<std::string>> ScanYaml(const std::string& file, const std::string& text) {
    const ContentPack::File* packed = Store().pack.Find(file, text);
    return packed ? packed->addresses : ContentPack::ScanAddresses(file, text);
}

void IndexFile(const std::string& file) {
    std::optional<std::vector<std::string>> addresses;
    if (file.ends_with(".json")) {
        addresses = ScanJson(file);
    } else {
        const std::string text = ReadFile(file).value_or("");
        addresses = ScanYaml(file, text);
        if (!addresses) return StoreDocuments(ParseText(file, text), file, DefaultAddress(file), false);
    }
    for (const std::string& address : *addresses) {
        // The first file to claim an address keeps it; a later claim is reported with both files
        // and dropped.
        const auto [entry, added] = Store().catalogue.emplace(address, CatalogueEntry{file, std::nullopt});
        if (!added) ReportError({}, "the address '" + address + "' is in " + file + " and " + entry->second.file);
    }
}

auto& Catalogue() {
    // Taking the list empties it, so a file is indexed once and later calls cost next to nothing.
    // Reading `Store().catalogue` without calling this first could miss files just mounted.
    for (const std::string& file : std::exchange(Store().unindexed, {})) {
        if (HoldsDocuments(file)) IndexFile(file);
    }
    return Store().catalogue;
}

}  // namespace

void Mount(const std::string& folder) {
    namespace fs = std::filesystem;
    Library& library = Store();
    if (std::ranges::count(library.folders, folder) > 0) return;
    library.folders.push_back(folder);
    ++library.revision;
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative(folder).generic_string();
        // `emplace` keeps the path already there, so when two folders both hold "ui/menu.yaml" the
        // one mounted first wins.
        if (library.files.emplace(file, entry.path().string()).second) library.unindexed.push_back(file);
    }
    // Directories are walked in no fixed order. Sorting makes the same file win a clash of
    // addresses on every machine.
    std::ranges::sort(library.unindexed);
}

void AddText(std::string_view name, std::string_view yaml) {
    auto documents = ParseYaml(yaml, name);
    // A syntax error leaves the catalogue and the revision as they were.
    if (!documents) return Log::Error(documents.error);
    // Files still waiting must be indexed before the text is stored. Otherwise `replaced` would
    // record that nothing was at the address, and taking the text back would erase it.
    Catalogue();
    ++Store().revision;
    StoreDocuments(std::move(*documents), std::string(name), std::string(name), true);
}

void TakeBackAddedTexts() {
    Library& library = Store();
    // Nothing was added, so the revision stays and nothing built from the documents looks stale.
    if (library.replaced.empty()) return;
    for (auto& [address, held] : std::exchange(library.replaced, {})) {
        if (held) {
            library.catalogue[address] = std::move(*held);
        } else {
            library.catalogue.erase(address);
        }
    }
    library.added.clear();
    ++library.revision;
}

void NoteFound(std::set<std::string>* addresses) {
    Store().noted = addresses;
}

std::string FileOf(std::string_view address) {
    const auto found = Catalogue().find(address);
    return found != Store().catalogue.end() ? found->second.file : std::string();
}

const std::set<std::string, std::less<>>& AddedAddresses() {
    return Store().added;
}

int Revision() {
    return Store().revision;
}

bool UsePack(const std::string& file) {
    Library& library = Store();
    // Naming the same pack again does not open it again, but repeats whether it holds anything.
    if (library.packFile == file) return !library.pack.Empty();
    library.packFile = file;
    return library.pack.Open(file);
}

// Checked only as files are indexed, so it has to come before the first lookup after a mount.
// `ListFiles` still gives the files.
bool ReserveFolder(std::string_view prefix) {
    Store().reserved.emplace_back(prefix);
    return true;
}

std::vector<std::string> ListFiles(std::string_view folder) {
    std::string prefix(folder);
    // The closing slash keeps "text" from matching "texts/a.yaml". An empty folder gives every
    // file.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> files;
    const auto& all = Store().files;
    // The keys are sorted, so those with the prefix stand together and the loop can end at the
    // first without it.
    for (auto file = all.lower_bound(prefix); file != all.end() && file->first.starts_with(prefix); ++file) {
        files.push_back(file->first);
    }
    return files;
}

std::optional<std::string> FullPath(std::string_view file) {
    const auto entry = Store().files.find(file);
    return entry != Store().files.end() ? std::optional(entry->second) : std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view file) {
    const std::optional<std::string> path = FullPath(file);
    return path ? Files::Read(*path) : std::nullopt;
}

std::vector<DataNode> ParseFile(std::string_view file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Log::Error("The content file {} is missing", file);
    return text ? ParseText(file, *text) : std::vector<DataNode>();
}

bool Has(std::string_view address) {
    return Catalogue().contains(address);
}

std::vector<std::string> Addresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : Catalogue()) addresses.push_back(address);
    return addresses;
}

const DataNode* Find(std::string_view address) {
    const auto found = Catalogue().find(address);
    if (found == Store().catalogue.end()) {
        // A miss is noted too, since a document that appears at this address later would change
        // what was built.
        if (Store().noted) Store().noted->emplace(address);
        return nullptr;
    }
    CatalogueEntry& entry = found->second;
    if (Store().noted) Store().noted->emplace(address);
    if (!entry.document) {
        // Copied, because storing the documents overwrites this very entry while the file name is
        // still in use.
        const std::string file = entry.file;
        // Stores all documents of the file, so its other addresses need no parsing of their own.
        // `entry` stays valid, and stays without a document if the file gave none for this
        // address.
        StoreDocuments(ParseFile(file), file, DefaultAddress(file), false);
    }
    return entry.document ? &*entry.document : nullptr;
}

void ReportError(const SourceLocation& location, std::string_view message) {
    Log::Error("{}: {}", location.ToString(), message);
}

}  // namespace Content
