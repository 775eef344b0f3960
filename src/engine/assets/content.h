#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

/// The authored files and the catalogue of their documents; `docs/content.md` gives the format.
namespace Content {

/// Adds a folder of content. Folders are searched in the order mounted; mounting one twice does nothing.
void Mount(const std::string& folder);
/// Reads the files that a content pack holds from it while their text is the one packed (see `ContentPack`); false
/// when there is no usable pack, and then every file is parsed.
bool UsePack(const std::string& file);
/// Adds the documents of a YAML text, in place of others with their addresses. `name` is the default address.
void AddText(std::string_view name, std::string_view yaml);
/// Takes back every text added so far: the documents that they replaced are found at their addresses again, and those
/// that only they held are gone. A test does so as it ends, so that the next one finds the content as shipped.
void TakeBackAddedTexts();
/// Keeps the files of a top-level folder ("texts/") out of the catalogue, for a module that reads them itself.
bool ReserveFolder(std::string_view prefix);

/// Paths of all files under a folder, relative to their content folder, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
/// The place on disk of a path that `ListFiles` gives. No other path is ever opened.
std::optional<std::string> FullPath(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// The documents of a YAML or JSON file as written; a syntax error is logged and gives none.
std::vector<DataNode> ParseFile(std::string_view file);

bool Has(std::string_view address);
std::vector<std::string> Addresses();
/// The document at an address as written (a table's row filled in), or null.
const DataNode* Find(std::string_view address);
/// A copy of a document or node with its `use`, `with`, `set` and `without` worked in, all the way down.
DataNode Expand(const DataNode& node);

/// Notes from now on the address of every document that is found into `addresses`, and stops with null: what a
/// build from the documents has read.
void NoteFound(std::set<std::string>* addresses);
/// The file that holds the document at an address, or empty when there is none.
std::string FileOf(std::string_view address);
/// The addresses whose documents a text added (`AddText`), in place of those of the files or beside them.
const std::set<std::string, std::less<>>& AddedAddresses();

/// Counts the changes to the catalogue: a mount or an added text moves it, so that what was built from the documents
/// before can tell that it may be stale.
int Revision();

/// Logs an error in content with its file and line.
void ReportError(const SourceLocation& location, std::string_view message);

}  // namespace Content
