/*
 * Chooses at compile time how a field of a given type is read from a node, written to a node or a
 * tape, copied for a clone, and saved to or loaded from template bytes. The general `FieldCodec`
 * picks a branch by the traits of its type; the specialisations handle the shell of a list, map,
 * optional, handle or reference and pass what is inside to the codec of the inner type. Records go
 * through a `RecordView` to the record functions, which visit the fields and come back here for
 * each one. Two pairs have to stay in step: `Tape` lays down what `Write` returns, and `Load`
 * takes the parts in the order in which `Save` put them.
 */
#pragma once

// How each kind of field is read, written and cloned. A value type joins by declaring, beside itself,
//     bool ReadValue(T&, const DataNode&, Reader&);   DataNode WriteValue(const T&);
// and a record by having `void Describe(Fields&)`.

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/core/scene_event.h"
#include "engine/data/data_tape.h"
#include "engine/data/reader.h"
#include "engine/data/template_bytes.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_entity.h"

// Declarations are enough for the overloads below, but code that instantiates a codec for one of
// these types needs its full definition.
struct Color;
struct Rect;
struct Curve;
struct Gradient;

// The answer steers the containers below: on false a list drops the element and a map leaves out
// the entry whose key it was. The overloads for built-in types and `std::string` have to stand
// above the concepts that look for them, since argument-dependent lookup does not find global
// functions for such types.
bool ReadValue(bool& value, const DataNode& node, Reader& reader);
bool ReadValue(int& value, const DataNode& node, Reader& reader);
bool ReadValue(std::int64_t& value, const DataNode& node, Reader& reader);
bool ReadValue(float& value, const DataNode& node, Reader& reader);
bool ReadValue(double& value, const DataNode& node, Reader& reader);
bool ReadValue(std::string& value, const DataNode& node, Reader& reader);
bool ReadValue(DataNode& value, const DataNode& node, Reader& reader);
/// Vectors are `[x, y, z]`, `{x: .., y: .., z: ..}` or one number for all axes.
bool ReadValue(Vector2& value, const DataNode& node, Reader& reader);
bool ReadValue(Vector3& value, const DataNode& node, Reader& reader);
bool ReadValue(Vector4& value, const DataNode& node, Reader& reader);
bool ReadValue(Vector2Int& value, const DataNode& node, Reader& reader);
bool ReadValue(Vector3Int& value, const DataNode& node, Reader& reader);
/// Euler degrees `[x, y, z]`, or the four components.
bool ReadValue(Quaternion& value, const DataNode& node, Reader& reader);
/// "#rrggbb[aa]", `[r, g, b, a]`, or a name of the palette with an optional alpha: "leaf", "black/0.5".
bool ReadValue(Color& value, const DataNode& node, Reader& reader);
/// `[x, y, width, height]`.
bool ReadValue(Rect& value, const DataNode& node, Reader& reader);
/// "linear", "smooth", a constant, or keys `[[time, value], [time, value, inTangent, outTangent]]`.
bool ReadValue(Curve& value, const DataNode& node, Reader& reader);
/// A colour, or keys `[[time, colour], ...]`.
bool ReadValue(Gradient& value, const DataNode& node, Reader& reader);
bool ReadValue(AssetReference& value, const DataNode& node, Reader& reader);

/// Lets the palette supply the colour names of content. Answers true, to initialise a static constant.
bool SetNamedColors(std::optional<Color> (*find)(std::string_view name));

// Numbers, strings and nodes have no overload here, because `FieldCodec::Write` returns them as
// they are.
DataNode WriteValue(const Vector2& value);
DataNode WriteValue(const Vector3& value);
DataNode WriteValue(const Vector4& value);
DataNode WriteValue(const Vector2Int& value);
DataNode WriteValue(const Vector3Int& value);
DataNode WriteValue(const Quaternion& value);
DataNode WriteValue(const Color& value);
DataNode WriteValue(const Rect& value);
DataNode WriteValue(const Curve& value);
DataNode WriteValue(const Gradient& value);
DataNode WriteValue(const AssetReference& value);
/// The value types of many parts, laid down as `WriteValue` writes them.
void TapeValue(const Vector2& value, DataTape& tape);
void TapeValue(const Vector3& value, DataTape& tape);
void TapeValue(const Vector4& value, DataTape& tape);
void TapeValue(const Vector2Int& value, DataTape& tape);
void TapeValue(const Vector3Int& value, DataTape& tape);
void TapeValue(const Quaternion& value, DataTape& tape);
void TapeValue(const Color& value, DataTape& tape);
void TapeValue(const Rect& value, DataTape& tape);
/// The value types that are no plain bytes, written for a template's bytes and read back the same.
void PackValue(const Curve& value, TemplateWriter& out);
void PackValue(const Gradient& value, TemplateWriter& out);
void PackValue(const AssetReference& value, TemplateWriter& out);
void UnpackValue(Curve& value, TemplateReader& in);
void UnpackValue(Gradient& value, TemplateReader& in);
void UnpackValue(AssetReference& value, TemplateReader& in);

/// A record seen through its `Describe`, whatever its class.
struct RecordView {
    // The constraint leaves a `RecordView` argument to the copy constructor. The lambda captures
    // nothing, so it converts to a plain function pointer that still knows `T`. Constness is cast
    // away because `Describe` takes a mutable record, also when the caller only wants to write it
    // out.
    template <class T>
        requires(!std::is_same_v<T, RecordView>)
    RecordView(const T& record)
        : object(const_cast<T*>(&record)), describe([](void* object, Fields& fields) {
              // The pointer was stored as a `T*`, so it is cast back to exactly that before it
              // goes to the base, which may lie at another address within the object. The virtual
              // call then reaches the override of the most derived class.
              if constexpr (std::is_base_of_v<Described, T>) {
                  static_cast<Described*>(static_cast<T*>(object))->Describe(fields);
              } else {
                  static_cast<T*>(object)->Describe(fields);
              }
          }) {}

    // Borrowed: the record has to outlive the view.
    void* object;
    void (*describe)(void* object, Fields& fields);
};

// Once the node is a map or null the answer is true, even if single fields failed to read. A
// caller therefore keeps a record with one bad field instead of dropping it whole.
bool ReadRecord(RecordView record, const DataNode& node, Reader& reader);
DataNode WriteRecord(RecordView record);
/// Lays the record down as `WriteRecord` writes it.
void TapeRecord(RecordView record, DataTape& tape);
// Pairs the fields of the two sides by position, not by name, so both have to list them in the
// same order. If `to` lists more than `from`, it throws `std::out_of_range`.
void CopyRecord(RecordView to, RecordView from, const Cloner& cloner);
/// Writes the fields that `CopyRecord` copies, in its order, for a template's bytes.
void SaveRecord(RecordView record, TemplateWriter& out);
/// Reads them back into a record of the same class.
void LoadRecord(RecordView record, TemplateReader& in);

namespace FieldDetail {

// `table` is null for an enumeration that is not a `NamedEnum`.
bool ReadEnum(int& value, const EnumTable* table, const DataNode& node, Reader& reader);
/// What a node name stands for; the `Default` form is for a field that the data does not mention.
SceneEntity* ReadEntity(EntityTest test, const std::type_info& type, const DataNode& node, Reader& reader);
SceneEntity* DefaultEntity(EntityTest test, std::string_view name, bool required, Reader& reader);
std::vector<SceneEntity*> ReadAllEntities(EntityTest test, const DataNode& node, Reader& reader);
SceneEntity* ReadTemplate(EntityTest test, const std::type_info& type, const DataNode& node, Reader& reader);
Asset<AssetObject> ReadAsset(const std::type_info& type, const DataNode& node, Reader& reader);
bool WrongAsset(const std::type_info& type, const DataNode& node, Reader& reader);
DataNode WriteEntity(const Tracked* entity);
/// The node itself, a component on it, or the first fitting component below it.
SceneEntity* PickEntity(EntityTest test, SceneObject* node);

// The compiler keeps the first answer for a type, so `Describe` has to be declared before a codec
// of that type is first instantiated. The same holds for the overloads that the next two concepts
// look for.
template <class T>
concept Record = std::is_base_of_v<Described, T> || requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
concept HasReadValue = requires(T& value, const DataNode& node, Reader& reader) { ReadValue(value, node, reader); };

// The parameters are const references, so a type that converts implicitly to one of the value
// types satisfies this too. `ReadValue` takes a mutable reference, which allows no such
// conversion.
template <class T>
concept HasWriteValue = requires(const T& value) { WriteValue(value); };

// A `key_type` alone selects the map codec, which then also needs a `mapped_type`: a `std::set` as
// a field would be chosen here and fail to compile.
template <class T>
concept Keyed = requires { typename T::key_type; };

/// A value that is whole in its bytes: numbers, enumerations and the value types made of them (vectors, colours,
/// masks), which own nothing and point nowhere.
template <class T>
concept PlainBytes = std::is_trivially_destructible_v<T> && std::is_copy_assignable_v<T> && !std::is_pointer_v<T> &&
                     std::is_standard_layout_v<T>;

}  // namespace FieldDetail

// No template, so one set of functions serves the events of every argument list.
struct WiredEventCodec {
    static bool Read(WiredEvent& event, const DataNode& node, Reader& reader);
    static DataNode Write(const WiredEvent& event);
    static void Tape(const WiredEvent& event, DataTape& tape) { tape.Node(Write(event)); }
    static void Copy(WiredEvent& to, const WiredEvent& from, const Cloner& cloner);
    static void Save(const WiredEvent& event, TemplateWriter& out);
    static void Load(WiredEvent& event, TemplateReader& in);
};

/// Scalars, enumerations, value types and records.
template <class T>
struct FieldCodec {
    // `ReadValue` comes first, so a record that has one is read by it and not field by field. An
    // enumeration never matches `ReadValue(int&)`, since a mutable reference needs the exact type,
    // and so reaches its own branch.
    static bool Read(T& value, const DataNode& node, Reader& reader) {
        if constexpr (FieldDetail::HasReadValue<T>) {
            return ReadValue(value, node, reader);
        } else if constexpr (std::is_enum_v<T>) {
            const EnumTable* table = nullptr;
            if constexpr (NamedEnum<T>) table = &EnumTable::Of<T>();
            int number = 0;
            // The number is read into a separate int, so that `value` keeps what it held if the
            // read fails.
            if (!FieldDetail::ReadEnum(number, table, node, reader)) return false;
            value = static_cast<T>(number);
            return true;
        } else {
            // The condition depends on `T`, so it is checked only for a type that none of the
            // branches above accepted.
            static_assert(FieldDetail::Record<T>, "a field needs ReadValue and WriteValue, or Describe");
            return ReadRecord(value, node, reader);
        }
    }

    static DataNode Write(const T& value) {
        // An enumeration is written as its number even if it has names: an enumerator of value 2
        // becomes 2.
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DataNode>) {
            return value;
        } else if constexpr (FieldDetail::HasWriteValue<T>) {
            return WriteValue(value);
        } else if constexpr (FieldDetail::Record<T>) {
            return WriteRecord(value);
        } else {
            return {};
        }
    }

    // The tests ask for exact types because the tape has a token of its own for float and for
    // double, which are spelt differently. The branches have to give the same text as `Write`; a
    // new special case in one needs its match in the other.
    static void Tape(const T& value, DataTape& tape) {
        if constexpr (std::is_enum_v<T>) {
            tape.Integer(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
            tape.Integer(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            tape.Bool(value);
        } else if constexpr (std::is_same_v<T, float>) {
            tape.Float(value);
        } else if constexpr (std::is_same_v<T, double>) {
            tape.Real(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            tape.String(value);
        } else if constexpr (requires { TapeValue(value, tape); }) {
            TapeValue(value, tape);
        } else if constexpr (FieldDetail::Record<T> && !FieldDetail::HasWriteValue<T> && !std::is_same_v<T, DataNode>) {
            TapeRecord(value, tape);
        } else {
            // Takes what has a `WriteValue` but no `TapeValue`, such as `Curve` and `Gradient`. A
            // record with its own `WriteValue` also ends here, because laying it down by its
            // fields would differ from what `Write` gives.
            tape.Node(Write(value));
        }
    }

    static void Copy(T& to, const T& from, const Cloner& cloner) {
        // A record that is read whole counts as a value and is simply assigned. Other records go
        // field by field, because a `Ref` inside has to be turned to the clone's own entity; plain
        // assignment would leave it on the original's.
        if constexpr (!FieldDetail::Record<T> || FieldDetail::HasReadValue<T>) {
            to = from;
        } else {
            CopyRecord(to, from, cloner);
        }
    }

    /// A record by its fields (a value record read whole has the fields that make it up), a text or a node as
    /// such, another value as its bytes.
    static void Save(const T& value, TemplateWriter& out) {
        if constexpr (std::is_same_v<T, std::string>) {
            out.Text(value);
        } else if constexpr (std::is_same_v<T, DataNode>) {
            out.Node(value);
        } else if constexpr (requires { PackValue(value, out); }) {
            // `Load` tests for `UnpackValue` at the same step, so the two functions have to be
            // declared as a pair. With only one of them, saving and loading would take different
            // branches and disagree about the bytes.
            PackValue(value, out);
        } else if constexpr (FieldDetail::Record<T>) {
            SaveRecord(value, out);
        } else if constexpr (FieldDetail::PlainBytes<T>) {
            // These are the bytes as they lie in memory, padding included, so they can be read
            // back only where `T` has the same layout.
            out.Raw(&value, sizeof(T));
        } else {
            // Reported when such a value is saved, not when the code is compiled, so a type
            // without a byte form can still be a field that is read, written and copied.
            out.Cannot(typeid(T), "a value that has no form in bytes");
        }
    }
    // The branches have to stand in the same order as in `Save`, since a type may satisfy several
    // of them.
    static void Load(T& value, TemplateReader& in) {
        if constexpr (std::is_same_v<T, std::string>) {
            in.Text(value);
        } else if constexpr (std::is_same_v<T, DataNode>) {
            in.Node(value);
        } else if constexpr (requires { UnpackValue(value, in); }) {
            UnpackValue(value, in);
        } else if constexpr (FieldDetail::Record<T>) {
            LoadRecord(value, in);
        } else if constexpr (FieldDetail::PlainBytes<T>) {
            in.Raw(&value, sizeof(T));
        } else {
            in.Fail("a value that has no form in bytes");
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& list, const DataNode& node, Reader& reader) {
        // Only the codec of references has a `ReadAll`, which `Template` inherits. For other
        // elements the test is false and a string ends as a wrong type below.
        if constexpr (requires { FieldCodec<T>::ReadAll(list, node, reader); }) {
            if (node.IsString()) return FieldCodec<T>::ReadAll(list, node, reader);
        }
        // Refused before the list is cleared, so a node of the wrong kind leaves the old elements
        // in place.
        if (!node.IsList() && !node.IsNull()) return reader.Expected(node, "a list");
        list.clear();
        for (const DataNode& item : node.Items()) {
            T element{};
            // An element that fails is left out and the later ones move up: three items with a bad
            // second one give a list of two, and the answer is still true.
            if (FieldCodec<T>::Read(element, item, reader)) list.push_back(std::move(element));
        }
        return true;
    }
    static DataNode Write(const std::vector<T>& list) {
        DataNode node = DataNode::List();
        node.Items().reserve(list.size());
        for (const T& element : list) node.Append(FieldCodec<T>::Write(element));
        return node;
    }
    static void Tape(const std::vector<T>& list, DataTape& tape) {
        tape.BeginList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The entries of a list of shared records lie each in a block of its own: asking for those ahead
            // overlaps the waits for their memory.
            constexpr std::size_t AHEAD = 8;
            if constexpr (requires { list[i].Get(); }) {
                // With 10 entries only the steps at 0 and 1 prefetch, for entries 8 and 9; the
                // test keeps the index within the list. A prefetch is a mere hint and does not
                // fault on the address of an empty handle.
                if (i + AHEAD < list.size()) __builtin_prefetch(list[i + AHEAD].Get());
            }
            FieldCodec<T>::Tape(list[i], tape);
        }
        tape.EndList();
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Cloner& cloner) {
        // `to` and `from` have to be different lists, as this would empty the source as well.
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T element{};
            // Each element goes through its codec instead of being assigned with the whole list,
            // so that references within it are turned to the clone.
            FieldCodec<T>::Copy(element, original, cloner);
            to.push_back(std::move(element));
        }
    }
    static void Save(const std::vector<T>& list, TemplateWriter& out) {
        out.Count(list.size());
        for (const T& element : list) FieldCodec<T>::Save(element, out);
    }
    static void Load(std::vector<T>& list, TemplateReader& in) {
        list.clear();
        std::uint64_t count = 0;
        // If the count cannot be read, the list stays empty rather than keeping its former
        // elements.
        if (!in.Items(count)) return;
        list.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            T element{};
            FieldCodec<T>::Load(element, in);
            list.push_back(std::move(element));
        }
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Read(std::array<T, N>& list, const DataNode& node, Reader& reader) {
        // The length has to match exactly, and a node of another length changes nothing.
        if (node.Items().size() != N) return reader.Expected(node, "a list of " + std::to_string(N));
        // The single answers are ignored: an element that fails keeps its index, so the later ones
        // do not shift as they would in a vector.
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::Read(list[i], node[i], reader);
        return true;
    }
    static DataNode Write(const std::array<T, N>& list) {
        DataNode node = DataNode::List();
        for (const T& element : list) node.Append(FieldCodec<T>::Write(element));
        return node;
    }
    static void Tape(const std::array<T, N>& list, DataTape& tape) {
        tape.BeginList();
        for (const T& element : list) FieldCodec<T>::Tape(element, tape);
        tape.EndList();
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Cloner& cloner) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::Copy(to[i], from[i], cloner);
    }
    static void Save(const std::array<T, N>& list, TemplateWriter& out) {
        // No count is stored, because `N` is part of the type and `Load` runs over the same number
        // of elements.
        for (const T& element : list) FieldCodec<T>::Save(element, out);
    }
    static void Load(std::array<T, N>& list, TemplateReader& in) {
        for (T& element : list) FieldCodec<T>::Load(element, in);
    }
};

/// Maps with text, number or enumeration keys.
template <FieldDetail::Keyed Map>
struct FieldCodec<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static bool Read(Map& map, const DataNode& node, Reader& reader) {
        if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "a map");
        // Entries the map held before, such as defaults set by a constructor, do not survive a
        // read.
        map = {};
        for (const auto& [name, item] : node.Entries()) {
            // Entry names are text. A string key takes its name as it stands, so "3" stays a text,
            // while for other keys the name is made into a scalar that the codec of the key can
            // read.
            DataNode keyNode = std::is_same_v<Key, std::string> ? DataNode(name) : DataNode::Scalar(name);
            // Lets a fault in the key point at the place of its entry, since the node made from
            // the name has none of its own.
            keyNode.location = item.location;
            Key key{};
            // `map[key]` makes the entry before its value is read, so a value that fails still
            // leaves its key in the map. Two names that read as the same key share one entry, and
            // the later is read over the earlier.
            if (FieldCodec<Key>::Read(key, keyNode, reader)) FieldCodec<Value>::Read(map[key], item, reader);
        }
        return true;
    }
    static DataNode Write(const Map& map) {
        DataNode node = DataNode::Map();
        for (const auto& [key, value] : map) {
            const DataNode keyNode = FieldCodec<Key>::Write(key);
            // The name has to be text, so a key that is no string is spelt as its JSON: an int key
            // of 7 becomes "7".
            node.Set(keyNode.IsString() ? keyNode.Text() : WriteJson(keyNode), FieldCodec<Value>::Write(value));
        }
        return node;
    }
    static void Tape(const Map& map, DataTape& tape) {
        tape.BeginMap();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<Key, std::string>) {
                tape.Key(key);
            } else if constexpr (std::is_enum_v<Key> || std::is_same_v<Key, int> || std::is_same_v<Key, std::int64_t>) {
                // Holds any 64-bit integer, whose longest spelling has 20 characters with its
                // sign. `to_chars` adds no terminator, so the view ends at the pointer it returns.
                // The tape copies the text into its own buffer, so this one may go out of scope.
                char text[24];
                const std::int64_t number =
                    std::is_enum_v<Key> ? static_cast<int>(key) : static_cast<std::int64_t>(key);
                tape.Key({text, std::to_chars(text, text + sizeof(text), number).ptr});
            } else {
                // Takes the route of `Write`, so that the names come out the same.
                const DataNode keyNode = FieldCodec<Key>::Write(key);
                tape.Key(keyNode.IsString() ? keyNode.Text() : WriteJson(keyNode));
            }
            FieldCodec<Value>::Tape(value, tape);
        }
        tape.EndMap();
    }
    static void Copy(Map& to, const Map& from, const Cloner& cloner) {
        to = {};
        // Keys are taken as they are; only the values go through their codec and see the cloner.
        for (const auto& [key, value] : from) FieldCodec<Value>::Copy(to[key], value, cloner);
    }
    static void Save(const Map& map, TemplateWriter& out) {
        out.Count(map.size());
        for (const auto& [key, value] : map) {
            // Key and value alternate, and `Load` relies on that order.
            FieldCodec<Key>::Save(key, out);
            FieldCodec<Value>::Save(value, out);
        }
    }
    static void Load(Map& map, TemplateReader& in) {
        map = {};
        std::uint64_t count = 0;
        if (!in.Items(count)) return;
        // Stops at the first failure, instead of running through the rest of the stored count and
        // adding entries from keys that were not read.
        for (std::uint64_t i = 0; i < count && !in.Failed(); ++i) {
            Key key{};
            FieldCodec<Key>::Load(key, in);
            FieldCodec<Value>::Load(map[key], in);
        }
    }
};

/// Null reads as none; a missing key leaves the field as it is.
template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Read(std::optional<T>& optional, const DataNode& node, Reader& reader) {
        if (node.IsNull()) {
            optional.reset();
            return true;
        }
        // Read into a local first, so that a failure leaves the optional as it was, whether empty
        // or filled.
        T value{};
        if (!FieldCodec<T>::Read(value, node, reader)) return false;
        optional = std::move(value);
        return true;
    }
    static DataNode Write(const std::optional<T>& optional) {
        return optional ? FieldCodec<T>::Write(*optional) : DataNode();
    }
    static void Tape(const std::optional<T>& optional, DataTape& tape) {
        if (optional) {
            FieldCodec<T>::Tape(*optional, tape);
        } else {
            tape.Null();
        }
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Cloner& cloner) {
        to.reset();
        if (from) FieldCodec<T>::Copy(to.emplace(), *from, cloner);
    }
    static void Save(const std::optional<T>& optional, TemplateWriter& out) {
        // Presence is stored apart from the value. An optional that holds an empty handle thus
        // stays filled in a template, whereas in a node both cases are written as null.
        out.Count(optional ? 1 : 0);
        if (optional) FieldCodec<T>::Save(*optional, out);
    }
    static void Load(std::optional<T>& optional, TemplateReader& in) {
        optional.reset();
        std::uint64_t present = 0;
        // A count that could not be read is treated like a stored 0: the optional stays empty.
        if (in.Count(present) && present) FieldCodec<T>::Load(optional.emplace(), in);
    }
};

/// An asset, by address or written in place, which clones share; or a shared record, which they copy.
template <class T>
struct FieldCodec<Shared<T>> {
    // Splits every function below in two: an asset is handled by its identity, any other `T` by
    // its content.
    static constexpr bool IS_ASSET = std::is_base_of_v<AssetObject, T>;

    static bool Read(Shared<T>& handle, const DataNode& node, Reader& reader) {
        if (node.IsNull()) {
            handle = nullptr;
            return true;
        }
        if constexpr (IS_ASSET) {
            const Asset<AssetObject> asset = FieldDetail::ReadAsset(typeid(T), node, reader);
            handle = asset.template As<T>();
            // There are three outcomes. An asset of class `T` gives true; one of another class
            // leaves the handle empty and goes to `WrongAsset`; no asset at all gives false
            // without that call.
            return handle || (asset && FieldDetail::WrongAsset(typeid(T), node, reader));
        } else {
            // Fills a new record rather than the present one, which other handles may share and
            // which stays in place if the read fails.
            auto record = MakeShared<T>();
            if (!FieldCodec<T>::Read(*record, node, reader)) return false;
            handle = std::move(record);
            return true;
        }
    }
    static DataNode Write(const Shared<T>& handle) {
        if (!handle) return {};
        if constexpr (IS_ASSET) {
            // The cast picks the `Address` of the base, even if `T` has a member of that name
            // which would hide it.
            return static_cast<const AssetObject&>(*handle).Address();
        } else {
            return FieldCodec<T>::Write(*handle);
        }
    }
    static void Tape(const Shared<T>& handle, DataTape& tape) {
        if (!handle) {
            tape.Null();
        } else if constexpr (IS_ASSET) {
            tape.String(static_cast<const AssetObject&>(*handle).Address());
        } else {
            FieldCodec<T>::Tape(*handle, tape);
        }
    }
    static void Copy(Shared<T>& to, const Shared<T>& from, const Cloner& cloner) {
        to = from;
        if constexpr (!IS_ASSET) {
            // The assignment above has already emptied `to`.
            if (!from) return;
            // Each handle gets a record of its own, so two handles to one record in the original
            // lead to two separate records in the clone.
            to = MakeShared<T>();
            FieldCodec<T>::Copy(*to, *from, cloner);
        }
    }
    static void Save(const Shared<T>& handle, TemplateWriter& out) {
        if constexpr (IS_ASSET) {
            // An empty handle is passed on as null, without the count that marks a record as
            // present.
            out.Asset(handle.Get());
        } else {
            out.Count(handle ? 1 : 0);
            if (handle) FieldCodec<T>::Save(*handle, out);
        }
    }
    static void Load(Shared<T>& handle, TemplateReader& in) {
        handle = nullptr;
        if constexpr (IS_ASSET) {
            const Shared<AssetObject> asset = in.Asset();
            handle = asset.template As<T>();
            // No asset is a valid empty handle. Only one that was there and did not convert to `T`
            // is a failure.
            if (asset && !handle) in.Fail("an asset of another class");
        } else {
            std::uint64_t present = 0;
            if (!in.Count(present) || !present) return;
            auto record = MakeShared<T>();
            FieldCodec<T>::Load(*record, in);
            handle = std::move(record);
        }
    }
    // Asked for a field that content leaves out. An asset is not looked up by the field's name, so
    // the answer is whether the handle already holds one; a shared record counts as bound even
    // when it is empty.
    static bool Bind(Shared<T>& handle, std::string_view, bool, Reader&) { return !IS_ASSET || handle; }
};

/// A node of the same tree, or a component on it, by name.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& ref, const DataNode& node, Reader& reader) {
        // Assigned in any case, so a name that finds nothing clears the earlier reference. Only a
        // null node makes an empty result count as success.
        ref = EntityAs<T>(FieldDetail::ReadEntity(IsEntity<T>, typeid(T), node, reader));
        return ref || node.IsNull();
    }
    /// A list of references may be given as "all" or "all in NODE".
    template <class List>
    static bool ReadAll(List& list, const DataNode& node, Reader& reader) {
        // Replaces the whole list and answers true even if no entity fits.
        list.clear();
        for (SceneEntity* entity : FieldDetail::ReadAllEntities(IsEntity<T>, node, reader)) {
            list.push_back(EntityAs<T>(entity));
        }
        return true;
    }
    static DataNode Write(const Ref<T>& ref) {
        // Casts at run time, so it also works where `T` does not itself derive from `Tracked`; an
        // empty reference gives null.
        return FieldDetail::WriteEntity(dynamic_cast<const Tracked*>(ref.Get()));
    }
    static void Tape(const Ref<T>& ref, DataTape& tape) { tape.Node(Write(ref)); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner) {
        // A reference to an entity that was cloned along moves to the copy; one the cloner does
        // not find, such as a node outside the cloned tree, stays on the original.
        SceneEntity* copy = cloner.Find(from.GetLifetime());
        to = copy ? EntityAs<T>(copy) : from;
    }
    static void Save(const Ref<T>& ref, TemplateWriter& out) {
        out.Entity(ref.GetLifetime(), dynamic_cast<const SceneEntity*>(ref.Get()), IsEntity<T>);
    }
    static void Load(Ref<T>& ref, TemplateReader& in) {
        // Null stands for an empty reference and is no failure; an entity that is no `T` is one.
        SceneEntity* entity = in.Entity(IsEntity<T>);
        ref = entity ? EntityAs<T>(entity) : Ref<T>();
        if (entity && !ref) in.Fail("a reference to an entity of another class");
    }
    static bool Bind(Ref<T>& ref, std::string_view name, bool required, Reader& reader) {
        // A reference that is already set is kept, and the field's own name is looked up only for
        // an empty one. `BindOmitted` reports a required field for which this still answers false.
        if (!ref) ref = EntityAs<T>(FieldDetail::DefaultEntity(IsEntity<T>, name, required, reader));
        return static_cast<bool>(ref);
    }
};

/// A template by address, or a node of the same tree by name.
template <class T>
struct FieldCodec<Template<T>> : FieldCodec<Ref<T>> {
    // Only the reading of a single value differs from `Ref`. The other functions are inherited and
    // take a `Ref<T>&`, so a `Template<T>` has to bind to that, and a list of templates given as a
    // string goes through the same `ReadAll`.
    static bool Read(Template<T>& ref, const DataNode& node, Reader& reader) {
        ref = EntityAs<T>(FieldDetail::ReadTemplate(IsEntity<T>, typeid(T), node, reader));
        return ref || node.IsNull();
    }
};

// The inherited functions take a `WiredEvent&`, to which each event has to convert, and the
// argument types have no part in what is stored.
template <class... Args>
struct FieldCodec<SceneEvent<Args...>> : WiredEventCodec {};
