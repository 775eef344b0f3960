/*
 * Turns a record into JSON text and lays such text back over a record, checking the shape of the
 * parsed tree before the record is touched.
 */
#include "persistence/store/record_json.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Only a null inside a list counts, at whatever depth: {"a": null} passes, {"a": [1, null]} does
// not.
bool HasNullListItem(const DataNode& node) {
    return std::ranges::any_of(node.Items(),
                               [](const DataNode& item) { return item.IsNull() || HasNullListItem(item); }) ||
           std::ranges::any_of(node.Entries(), HasNullListItem, &DataNode::Entry::value);
}

}  // namespace

std::string ToJson(RecordView record) {
    return WriteJson(WriteRecord(record));
}

void ReadJson(std::string_view text, RecordView record) {
    const Parsed<DataNode> node = ParseJson(text);
    if (!node) throw std::runtime_error(node.error);
    if (!node->IsMap()) throw std::runtime_error("The text is no JSON object.");
    if (HasNullListItem(*node)) throw std::runtime_error("A list has a missing entry.");

    Reader reader(Dialect::FieldJson);
    ReadRecord(record, *node, reader);
    // The error is looked at after the fields were read, so a throw here does not mean that the
    // record is unchanged.
    if (!reader.firstError.empty()) throw std::runtime_error(reader.firstError);
}
