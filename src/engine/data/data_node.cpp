/*
 * Builds, reads and edits trees of values. A node has storage for every kind, and `_kind` says
 * which part counts, so the typed getters test it and otherwise give the fallback. Maps are
 * vectors searched from the front, which keeps the order of keys. `Set` and `Merge` reach their
 * entries through `At`, which adds what is missing.
 */
#include "engine/data/data_node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/immortal.h"

namespace {

// The shared null behind both index operators. It lets lookups be chained: `node["a"]["b"]` is
// null even when "a" is missing.
struct NullNode {
    DataNode node;
};

// The number must fill the whole text and fit the type: "12px", " 12" and "+12" give nothing, and
// neither does a number out of range.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The double that is written like the float, so that 0.1f stays "0.1".
double Widen(float value) {
    // `to_chars` writes the shortest digits that lead back to the same float. Read as a double,
    // "0.1" gives 0.1, where a plain cast would give 0.10000000149.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return ParseWhole<double>({text, end}).value_or(value);
}

}  // namespace

std::string SourceLocation::ToString() const {
    const std::string name = file ? file : "(unknown)";
    return line > 0 ? name + ":" + std::to_string(line) : name;
}

DataNode::DataNode() = default;
DataNode::DataNode(bool value) : _kind(Kind::Bool), _integer(value) {}
DataNode::DataNode(int value) : _kind(Kind::Integer), _integer(value) {}
DataNode::DataNode(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
DataNode::DataNode(float value) : DataNode(Widen(value)) {}
DataNode::DataNode(double value) : _kind(Kind::Real), _real(value) {}
DataNode::DataNode(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
DataNode::DataNode(std::string_view value) : DataNode(std::string(value)) {}
DataNode::DataNode(const char* value) : DataNode(std::string(value)) {}
DataNode::DataNode(const DataNode&) = default;
DataNode::DataNode(DataNode&&) noexcept = default;
DataNode& DataNode::operator=(const DataNode&) = default;
DataNode& DataNode::operator=(DataNode&&) noexcept = default;
DataNode::~DataNode() = default;

DataNode DataNode::List() {
    return List({});
}

DataNode DataNode::List(std::vector<DataNode> items) {
    DataNode node;
    node._kind = Kind::List;
    node._items = std::move(items);
    return node;
}

DataNode DataNode::Map() {
    return Map({});
}

DataNode DataNode::Map(std::vector<Entry> entries) {
    DataNode node;
    node._kind = Kind::Map;
    node._entries = std::move(entries);
    return node;
}

DataNode DataNode::Scalar(std::string text) {
    // Starts as a string, which is what remains when no test below matches.
    DataNode node(std::string{});
    // Leaves before the spelling is stored, so a null has an empty `Text`.
    if (text == "null") return {};
    if (text == "true" || text == "false") {
        node = DataNode(text == "true");
    } else if (const auto integer = ParseWhole<std::int64_t>(text)) {
        // Whole numbers are tried first: "42" is an integer, while "99999999999999999999" does not
        // fit 64 bits and becomes a real. "inf" parses as a double but is not finite, so it stays
        // a string.
        node = DataNode(*integer);
    } else if (const auto real = ParseWhole<double>(text); real && std::isfinite(*real)) {
        node = DataNode(*real);
    }
    // Must come last, because the assignments above replace the whole node, text included.
    node._text = std::move(text);
    return node;
}

bool DataNode::Bool(bool fallback) const {
    return IsBool() ? _integer != 0 : fallback;
}

std::int64_t DataNode::Int64(std::int64_t fallback) const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (_kind == Kind::Integer) return _integer;
    if (_kind != Kind::Real || std::isnan(_real)) return fallback;
    // The largest 64-bit integer rounds up to 2^63 as a double, a value that no longer fits, so
    // equality has to saturate as well.
    if (_real >= static_cast<double>(Limits::max())) return Limits::max();
    return _real <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<std::int64_t>(_real);
}

int DataNode::Int(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Narrows by clamping, not by cutting off bits: 5000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(Int64(fallback), Limits::min(), Limits::max()));
}

double DataNode::Double(double fallback) const {
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    return _kind == Kind::Real ? _real : fallback;
}

float DataNode::Float(float fallback) const {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Clamps before the cast, since a double outside the range of float has no defined conversion.
    // Infinity becomes the largest float.
    return IsNumber() ? static_cast<float>(std::clamp(Double(), -LARGEST, LARGEST)) : fallback;
}

const DataNode* DataNode::Find(std::string_view key) const {
    // With duplicate keys the first entry wins.
    for (const Entry& entry : _entries) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

DataNode* DataNode::Find(std::string_view key) {
    // `as_const` picks the const overload; without it this function would call itself forever.
    return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* value = Find(key);
    return value ? *value : ProcessWide<NullNode>().node;
}

const DataNode& DataNode::operator[](std::size_t index) const {
    return index < _items.size() ? _items[index] : ProcessWide<NullNode>().node;
}

DataNode& DataNode::Append(DataNode item) {
    _kind = Kind::List;
    return _items.emplace_back(std::move(item));
}

DataNode& DataNode::Set(std::string_view key, DataNode value) {
    return At(key) = std::move(value);
}

// The reference points into `_entries`, so adding or taking a key of this map can invalidate it.
DataNode& DataNode::At(std::string_view key) {
    _kind = Kind::Map;
    if (DataNode* value = Find(key)) return *value;
    _entries.push_back({std::string(key), {}});
    // A key added in code has no place in a text, so it borrows the map's. `Set` then replaces
    // that with the location of its value.
    _entries.back().value.location = location;
    return _entries.back().value;
}

std::optional<DataNode> DataNode::Take(std::string_view key) {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    if (entry == _entries.end()) return std::nullopt;
    // Moves the value out first, because `erase` shifts later entries over it.
    DataNode value = std::move(entry->value);
    _entries.erase(entry);
    return value;
}

void DataNode::Merge(const DataNode& over) {
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    if (over.location.file) location = over.location;
    // {a: {x: 1, y: 2}} under {a: {y: 3}} gives {a: {x: 1, y: 3}}. A key that is new here starts
    // as null, which is no map, and so takes the other value whole.
    for (const auto& [key, value] : over._entries) At(key).Merge(value);
}

bool DataNode::operator==(const DataNode& other) const {
    // Lets the integer 1 equal the real 1.0, though their kinds differ.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) return Double() == other.Double();
    if (_kind != other._kind) return false;
    if (IsString()) return _text == other._text;
    const auto same = [](const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; };
    // Spelling is left out, so parsed 1.0 and 1.00 are equal. Entries are compared in order: the
    // same keys in another order make a different map.
    return _integer == other._integer && _real == other._real && _items == other._items &&
           std::ranges::equal(_entries, other._entries, same);
}
