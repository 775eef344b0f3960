#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a value was written. `file` points into a table that lasts as long as the process.
struct SourceLocation {
    const char* file = nullptr;
    int line = 0;

    std::string ToString() const;
    /// The lasting copy of a file's name, for `file`; null for an empty name.
    static const char* Keep(std::string_view name);
};

/// A parsed JSON or YAML value. Maps keep their order. Reading the wrong kind gives an empty value, never a crash.
class DataNode {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, String, List, Map };
    struct Entry;

    DataNode();
    DataNode(bool value);
    DataNode(int value);
    DataNode(std::int64_t value);
    DataNode(float value);
    DataNode(double value);
    DataNode(std::string value);
    DataNode(std::string_view value);
    DataNode(const char* value);
    DataNode(const DataNode&);
    DataNode(DataNode&&) noexcept;
    DataNode& operator=(const DataNode&);
    DataNode& operator=(DataNode&&) noexcept;
    ~DataNode();

    static DataNode List();
    static DataNode List(std::vector<DataNode> items);
    static DataNode Map();
    static DataNode Map(std::vector<Entry> entries);
    /// Types an unquoted scalar by its look, and keeps its spelling for `Text`.
    static DataNode Scalar(std::string text);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    bool Bool(bool fallback = false) const;
    /// Fractions are cut off and the range saturates.
    std::int64_t Int64(std::int64_t fallback = 0) const;
    int Int(int fallback = 0) const;
    double Double(double fallback = 0) const;
    float Float(float fallback = 0) const;
    /// A string, or the spelling of another parsed scalar.
    const std::string& Text() const { return _text; }

    const std::vector<DataNode>& Items() const { return _items; }
    std::vector<DataNode>& Items() { return _items; }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<Entry>& Entries() { return _entries; }

    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The value of a key or the item at an index; null when there is none.
    const DataNode& operator[](std::string_view key) const;
    const DataNode& operator[](std::size_t index) const;

    /// Makes this a list if it is none, and appends.
    DataNode& Append(DataNode item);
    /// Makes this a map if it is none, and adds or replaces a key.
    DataNode& Set(std::string_view key, DataNode value);
    /// The value of a key, added as null when missing.
    DataNode& At(std::string_view key);
    /// Removes a key and hands over its value.
    std::optional<DataNode> Take(std::string_view key);
    /// Lays another value over this one: maps merge key by key, all else is replaced.
    void Merge(const DataNode& over);

    bool operator==(const DataNode& other) const;

    SourceLocation location;

private:
    friend struct DataNodeBytes;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<DataNode> _items;
    std::vector<Entry> _entries;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
};

/// A value, or the reason why there is none.
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    T* operator->() { return &value.value(); }
    const T* operator->() const { return &value.value(); }
};

/// Bad or deeply nested text is an error value. `file` names the text in locations.
Parsed<DataNode> ParseJson(std::string_view text, std::string_view file = {});
std::string WriteJson(const DataNode& node, bool pretty = false);
/// All documents of a YAML text.
Parsed<std::vector<DataNode>> ParseYaml(std::string_view text, std::string_view file = {});
