/*
 * Converts between data nodes and the basic field types: numbers, texts, vectors, colours, curves,
 * gradients, asset references and enumerations. The `ReadValue` overloads follow the reader's
 * dialect and report what does not fit, building larger types from the readers of their parts.
 * `WriteValue` makes nodes and `TapeValue` sends the same shapes of vectors, colours and
 * rectangles to a tape, both in forms that the readers accept.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/data/field_codec.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"

namespace {

// Null until `SetNamedColors` is called. The null is set before any dynamic initialisation, so a
// call made while statics are initialised is not overwritten.
std::optional<Color> (*findNamedColor)(std::string_view name) = nullptr;

/// General JSON may spell a number as a text.
DataNode Unquoted(const DataNode& node, const Reader& reader) {
    return reader.dialect == Dialect::GeneralJson && node.IsString() ? DataNode::Scalar(node.Text()) : node;
}

// The value is changed only on success. Errors are reported against the original node, not the
// unquoted one.
template <class Number>
bool ReadNumber(Number& value, const DataNode& node, Reader& reader, Number (DataNode::*get)(Number) const) {
    const DataNode number = Unquoted(node, reader);
    if (!number.IsNumber()) return reader.Expected(node, "a number");
    const Number read = (number.*get)(0);
    // In content, 2.5 for an integer field reads as a whole number that differs from 2.5 and is
    // refused, while 2.0 passes. The other dialects take whatever the getter gives.
    if (std::is_integral_v<Number> && reader.dialect == Dialect::Content && read != number.Double()) {
        return reader.Expected(node, "a whole number");
    }
    value = read;
    return true;
}

/// Reads a list of `names.size()` numbers, or a map with those one-letter keys.
template <class Number>
bool ReadComponents(std::initializer_list<Number*> parts, std::string_view names, const DataNode& node,
                    Reader& reader) {
    // In content one number stands for all parts: 2 for a `Vector3` gives (2, 2, 2).
    const bool uniform = node.IsNumber() && reader.dialect == Dialect::Content;
    // A list must have the exact length, but a map may leave out keys.
    if (!uniform && !node.IsMap() && node.Items().size() != parts.size()) {
        return reader.Expected(node, "a list of " + std::to_string(parts.size()) + " numbers");
    }
    std::size_t index = 0;
    for (Number* part : parts) {
        const DataNode& item = uniform ? node : node.IsMap() ? node[names.substr(index, 1)] : node[index];
        // A missing or null part keeps the value it had, so {y: 3} changes only y. A part that
        // does not read is reported by its own call and the rest are still read, so true does not
        // mean that every part was set.
        if (!item.IsNull()) ReadValue(*part, item, reader);
        ++index;
    }
    return true;
}

// The letters in `names` belong to the parts by position and must match those used for reading the
// type.
template <class Number>
DataNode WriteComponents(std::initializer_list<Number> parts, std::string_view names) {
    DataNode node = DataNode::Map();
    std::size_t index = 0;
    for (Number part : parts) node.Set(names.substr(index++, 1), part);
    return node;
}

// Reads 'NAME' or 'NAME/ALPHA', where 'red/0.5' is red with an alpha of 0.5. An alpha that is not
// a number makes the whole text fail.
std::optional<Color> ParseColor(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '/');
    // Named colours are asked first, so they take precedence over what `Color::Parse` would make
    // of the same text.
    std::optional<Color> color = findNamedColor ? findNamedColor(parts[0]) : std::nullopt;
    if (!color) color = Color::Parse(parts[0]);
    if (!color || parts.size() == 1) return color;
    const std::optional<float> alpha = ParseFloat(parts[1]);
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

}  // namespace

// The result is constant, so that the call can initialise a static. A later call replaces the
// earlier function.
bool SetNamedColors(std::optional<Color> (*find)(std::string_view name)) {
    findNamedColor = find;
    return true;
}

bool ReadValue(bool& value, const DataNode& node, Reader& reader) {
    const DataNode flag = Unquoted(node, reader);
    // Only general JSON takes numbers as flags, with 0 as false and anything else as true; content
    // that writes 1 is refused.
    const bool numeric = flag.IsNumber() && reader.dialect == Dialect::GeneralJson;
    if (!flag.IsBool() && !numeric) return reader.Expected(node, "true or false");
    value = numeric ? flag.Double() != 0 : flag.Bool();
    return true;
}

bool ReadValue(int& value, const DataNode& node, Reader& reader) {
    return ReadNumber(value, node, reader, &DataNode::Int);
}

bool ReadValue(std::int64_t& value, const DataNode& node, Reader& reader) {
    return ReadNumber(value, node, reader, &DataNode::Int64);
}

bool ReadValue(float& value, const DataNode& node, Reader& reader) {
    return ReadNumber(value, node, reader, &DataNode::Float);
}

bool ReadValue(double& value, const DataNode& node, Reader& reader) {
    return ReadNumber(value, node, reader, &DataNode::Double);
}

bool ReadValue(std::string& value, const DataNode& node, Reader& reader) {
    if (node.IsString() || node.IsNull()) {
        value = node.Text();
    } else if (node.IsNumber() || (node.IsBool() && reader.dialect != Dialect::FieldJson)) {
        // A number or flag keeps the node's own text when it has one, and is written out as JSON
        // otherwise. Save records accept a number here but not a flag.
        value = node.Text().empty() ? WriteJson(node) : node.Text();
    } else {
        return reader.Expected(node, "a text");
    }
    return true;
}

bool ReadValue(DataNode& value, const DataNode& node, Reader& reader) {
    value = node;
    return true;
}

bool ReadValue(Vector2& value, const DataNode& node, Reader& reader) {
    return ReadComponents({&value.x, &value.y}, "xy", node, reader);
}

bool ReadValue(Vector3& value, const DataNode& node, Reader& reader) {
    return ReadComponents({&value.x, &value.y, &value.z}, "xyz", node, reader);
}

bool ReadValue(Vector4& value, const DataNode& node, Reader& reader) {
    return ReadComponents({&value.x, &value.y, &value.z, &value.w}, "xyzw", node, reader);
}

bool ReadValue(Vector2Int& value, const DataNode& node, Reader& reader) {
    return ReadComponents({&value.x, &value.y}, "xy", node, reader);
}

bool ReadValue(Vector3Int& value, const DataNode& node, Reader& reader) {
    return ReadComponents({&value.x, &value.y, &value.z}, "xyz", node, reader);
}

bool ReadValue(Quaternion& value, const DataNode& node, Reader& reader) {
    // A map or four numbers are the raw components, and they are not normalised here.
    if (node.IsMap() || node.Items().size() == 4) {
        return ReadComponents({&value.x, &value.y, &value.z, &value.w}, "xyzw", node, reader);
    }
    // Anything else is read as angles in degrees about the three axes; in content a single number
    // then sets all three.
    Vector3 degrees;
    if (!ReadValue(degrees, node, reader)) return false;
    value = Quat::Euler(degrees);
    return true;
}

bool ReadValue(Color& value, const DataNode& node, Reader& reader) {
    if (node.Items().size() == 3) {
        // Three numbers say nothing of alpha, so it is made opaque instead of keeping the field's
        // old value.
        value.a = 1;
        return ReadComponents({&value.r, &value.g, &value.b}, "rgb", node, reader);
    }
    // Lists of other lengths and maps go by component; a map without 'a' leaves the alpha as it
    // was.
    if (!node.IsScalar()) return ReadComponents({&value.r, &value.g, &value.b, &value.a}, "rgba", node, reader);
    const std::optional<Color> color = ParseColor(node.Text());
    if (!color) return reader.Expected(node, "a colour");
    value = *color;
    return true;
}

bool ReadValue(Rect& value, const DataNode& node, Reader& reader) {
    return ReadComponents({&value.x, &value.y, &value.width, &value.height}, "xywh", node, reader);
}

// Takes a number for a constant curve, the word 'linear' or 'smooth', or a list of keys, each
// being time, value and up to two tangents.
bool ReadValue(Curve& value, const DataNode& node, Reader& reader) {
    if (node.IsNumber()) {
        value = Curve::Constant(node.Float());
        return true;
    }
    if (node.Text() == "linear" || node.Text() == "smooth") {
        value = node.Text() == "linear" ? Curve::Linear() : Curve::EaseInOut();
        return true;
    }
    // An empty list passes this check and gives a curve without keys.
    const auto isKey = [](const DataNode& key) { return key.Items().size() >= 2 && key[0].IsNumber(); };
    if (!node.IsList() || !std::ranges::all_of(node.Items(), isKey)) return reader.Expected(node, "a curve");

    value.keys.clear();
    for (const DataNode& key : node.Items()) value.keys.push_back({key[0].Float(), key[1].Float()});
    // Keys are not sorted here, only checked; two keys at the same time are allowed. By now the
    // old keys have been replaced, even if the check fails.
    if (!std::ranges::is_sorted(value.keys, {}, &CurveKey::time)) return reader.Expected(node, "keys in time order");
    // Must come before the loop, as the smoothed tangents are the defaults that written ones
    // override.
    value.SmoothTangents();
    for (std::size_t i = 0; i < value.keys.size(); ++i) {
        CurveKey& key = value.keys[i];
        key.inTangent = node[i][2].Float(key.inTangent);
        // One tangent serves both sides: [0, 1, 2] gives 2 in and 2 out, [0, 1, 2, 3] gives 2 in
        // and 3 out, and [0, 1] keeps the smoothed pair.
        key.outTangent = node[i][3].Float(node[i][2].Float(key.outTangent));
    }
    return true;
}

bool ReadValue(Gradient& value, const DataNode& node, Reader& reader) {
    // The first item decides the form: [1, 0, 0] is one colour, held by a single key, while a list
    // of lists is read as pairs of time and colour.
    if (!node[0].IsList()) {
        value.keys.assign(1, {});
        return ReadValue(value.keys[0].color, node, reader);
    }
    value.keys.clear();
    for (const DataNode& item : node.Items()) {
        GradientKey& key = value.keys.emplace_back();
        // Stops at the first bad key; the keys up to and including it stay in the value.
        if (!ReadValue(key.time, item[0], reader) || !ReadValue(key.color, item[1], reader)) return false;
    }
    return true;
}

bool ReadValue(AssetReference& value, const DataNode& node, Reader& reader) {
    if (!ReadValue(value.address, node, reader)) return false;
    if (value && reader.dialect == Dialect::Content && !Assets::Exists(value.address)) {
        // An unknown address is reported, but the value keeps it and the read still counts as
        // done.
        reader.Fail(node, "unknown address '" + value.address + "'");
    }
    return true;
}

namespace {

// Sends the same map as `WriteComponents` makes, without building a node. The two must keep the
// same keys, or the output would depend on which path wrote it.
template <class Number>
void TapeComponents(std::initializer_list<Number> parts, std::string_view names, DataTape& tape) {
    tape.BeginMap();
    std::size_t index = 0;
    for (Number part : parts) {
        tape.Key(names.substr(index++, 1));
        // Decided at compile time, as integer vectors share this code and go to the tape as
        // integers.
        if constexpr (std::is_same_v<Number, float>) {
            tape.Float(part);
        } else {
            tape.Integer(part);
        }
    }
    tape.EndMap();
}

}  // namespace

void TapeValue(const Vector2& value, DataTape& tape) {
    TapeComponents({value.x, value.y}, "xy", tape);
}

void TapeValue(const Vector3& value, DataTape& tape) {
    TapeComponents({value.x, value.y, value.z}, "xyz", tape);
}

void TapeValue(const Vector4& value, DataTape& tape) {
    TapeComponents({value.x, value.y, value.z, value.w}, "xyzw", tape);
}

void TapeValue(const Vector2Int& value, DataTape& tape) {
    TapeComponents({value.x, value.y}, "xy", tape);
}

void TapeValue(const Vector3Int& value, DataTape& tape) {
    TapeComponents({value.x, value.y, value.z}, "xyz", tape);
}

// All four components are sent, so reading takes them as they are and does not go through angles.
void TapeValue(const Quaternion& value, DataTape& tape) {
    TapeComponents({value.x, value.y, value.z, value.w}, "xyzw", tape);
}

void TapeValue(const Color& value, DataTape& tape) {
    TapeComponents({value.r, value.g, value.b, value.a}, "rgba", tape);
}

void TapeValue(const Rect& value, DataTape& tape) {
    TapeComponents({value.x, value.y, value.width, value.height}, "xywh", tape);
}

DataNode WriteValue(const Vector2& value) {
    return WriteComponents({value.x, value.y}, "xy");
}

DataNode WriteValue(const Vector3& value) {
    return WriteComponents({value.x, value.y, value.z}, "xyz");
}

DataNode WriteValue(const Vector4& value) {
    return WriteComponents({value.x, value.y, value.z, value.w}, "xyzw");
}

DataNode WriteValue(const Vector2Int& value) {
    return WriteComponents({value.x, value.y}, "xy");
}

DataNode WriteValue(const Vector3Int& value) {
    return WriteComponents({value.x, value.y, value.z}, "xyz");
}

DataNode WriteValue(const Quaternion& value) {
    return WriteComponents({value.x, value.y, value.z, value.w}, "xyzw");
}

// Alpha is always written, so a read restores it instead of falling back to an earlier value.
DataNode WriteValue(const Color& value) {
    return WriteComponents({value.r, value.g, value.b, value.a}, "rgba");
}

DataNode WriteValue(const Rect& value) {
    return WriteComponents({value.x, value.y, value.width, value.height}, "xywh");
}

DataNode WriteValue(const Curve& value) {
    DataNode node = DataNode::List();
    for (const CurveKey& key : value.keys) {
        // Both tangents are written for each key, so a curve read back does not depend on the
        // smoothing.
        node.Append(DataNode::List({key.time, key.value, key.inTangent, key.outTangent}));
    }
    return node;
}

DataNode WriteValue(const Gradient& value) {
    DataNode node = DataNode::List();
    // Each key is a list of its time and a map of its colour, and the outer list then starts with
    // a list, by which the reader knows keys from a single colour.
    for (const GradientKey& key : value.keys) node.Append(DataNode::List({key.time, WriteValue(key.color)}));
    return node;
}

DataNode WriteValue(const AssetReference& value) {
    return value.address;
}

bool FieldDetail::ReadEnum(int& value, const EnumTable* table, const DataNode& node, Reader& reader) {
    const DataNode member = Unquoted(node, reader);
    // A number is taken as it is, without a check that the table has such a member, so combined
    // flags can be read in this form too.
    if (member.IsNumber()) {
        value = member.Int();
        return true;
    }
    // Without a table there are no names to look up, and save records hold numbers only.
    if (!table || reader.dialect == Dialect::FieldJson) return reader.Expected(node, "a number");
    if (node.IsList() && reader.dialect == Dialect::Content) {
        // A list joins flags: members worth 1 and 4 give 5, and an empty list gives 0. If an item
        // fails, the value keeps the flags joined before it.
        value = 0;
        for (const DataNode& item : node.Items()) {
            int flag = 0;
            if (!ReadEnum(flag, table, item, reader)) return false;
            value |= flag;
        }
        return true;
    }
    const std::optional<int> found = table->Find(node.Text(), reader.dialect == Dialect::GeneralJson);
    // The message names the table's last member as an example, so a table must have at least one.
    if (!found) return reader.Expected(node, "a member such as '" + table->Members().back().name + "'");
    value = *found;
    return true;
}
