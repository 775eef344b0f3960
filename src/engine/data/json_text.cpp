/*
 * Turns JSON text into a DataNode tree, and writes JSON from either such a tree or a flat
 * DataTape. Parsing feeds the JSON library's events straight into a TreeAssembler, so no
 * intermediate JSON document is built. Writing a node first copies it into the library's ordered
 * value and dumps that, while writing a tape appends token by token to one string. Both writers
 * share the handling of non-finite numbers and escape text to ASCII.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/data_node.h"
#include "engine/data/data_tape.h"
#include "engine/data/tree_assembler.h"

namespace {

using JsonValue = nlohmann::ordered_json;

// A handler that returns false stops the parse, and `sax_parse` then returns false as well.
class JsonEvents final : public nlohmann::json_sax<JsonValue> {
public:
    explicit JsonEvents(std::string_view file) : tree(file) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The parser reports integers without a minus sign here. One above 9223372036854775807
        // becomes a real and may lose its last digits.
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return tree.Open(DataNode::Map()); }
    bool start_array(std::size_t) override { return tree.Open(DataNode::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        tree.SetKey(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        error = failure.what();
        return false;
    }

    TreeAssembler tree;
    // Stands when a handler stops the parse, as `tree.Open` can, because `parse_error` is not
    // called then; a syntax error overwrites it.
    std::string error = "The text is nested too deeply";

private:
    bool Add(DataNode value) {
        tree.Add(std::move(value));
        return true;
    }
    bool Close() {
        tree.Close();
        return true;
    }
};

/// JSON has no NaN and no infinity.
double Finite(double value) {
    // The limit is that of a float, about 3.4e38, with the sign kept; a finite double beyond it,
    // such as 1e300, passes unchanged.
    if (std::isinf(value)) return std::copysign(std::numeric_limits<float>::max(), value);
    return std::isnan(value) ? 0 : value;
}

JsonValue ToJsonValue(const DataNode& node) {
    switch (node.GetKind()) {
        case DataNode::Kind::Null: break;
        case DataNode::Kind::Bool: return node.Bool();
        case DataNode::Kind::Integer: return node.Int64();
        case DataNode::Kind::Real: return Finite(node.Double());
        case DataNode::Kind::String: return node.Text();
        case DataNode::Kind::List: {
            // Made an array up front, since an empty list would otherwise stay null; the map below
            // likewise.
            JsonValue list = JsonValue::array();
            for (const DataNode& item : node.Items()) list.push_back(ToJsonValue(item));
            return list;
        }
        case DataNode::Kind::Map: {
            JsonValue map = JsonValue::object();
            for (const auto& [key, value] : node.Entries()) map[key] = ToJsonValue(value);
            return map;
        }
    }
    return nullptr;
}

}  // namespace

Parsed<DataNode> ParseJson(std::string_view text, std::string_view file) {
    JsonEvents events(file);
    // Anything but whitespace after the first value is an error too.
    if (!JsonValue::sax_parse(text.begin(), text.end(), &events)) return {std::nullopt, events.error};
    return {events.tree.TakeRoot(), {}};
}

std::string WriteJson(const DataNode& node, bool pretty) {
    // An indent of -1 gives a single line. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    return ToJsonValue(node).dump(pretty ? 4 : -1, ' ', true, JsonValue::error_handler_t::replace);
}

namespace {

/// A text as the serializer writes it, quoted and escaped to ASCII: plain printable ASCII is written as it is, and any
/// other text through the serializer itself.
void AppendQuoted(std::string& out, std::string_view text) {
    // Bytes from 0x80 up fail this test whether `char` is signed or not. An empty text passes and
    // gives `""`.
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out.append(text);
        out += '"';
    } else {
        out += JsonValue(std::string(text)).dump(-1, ' ', true, JsonValue::error_handler_t::replace);
    }
}

void AppendReal(std::string& out, double value) {
    value = Finite(value);
    char text[64];
    // The library's own conversion, which keeps a whole number recognisable as a real: 1 becomes
    // `1.0`. It needs a finite value and adds no terminator.
    char* end = nlohmann::detail::to_chars(text, text + sizeof(text), value);
    out.append(text, end);
}

}  // namespace

std::string WriteJson(const DataTape& tape) {
    std::string out;
    out.reserve(tape.Tokens().size() * 8);
    // Whether the next key or item follows another in its list or map.
    bool follows = false;
    for (const DataTape::Token& token : tape.Tokens()) {
        using Kind = DataTape::Kind;
        const bool closes = token.kind == Kind::EndList || token.kind == Kind::EndMap;
        // For `{"a":[1,2]}` the opening brackets and the key clear `follows`, so only the 2 gets a
        // comma. After `]` it is true again, ready for a next key.
        if (follows && !closes) out += ',';
        follows = true;
        switch (token.kind) {
            case Kind::Null: out += "null"; break;
            case Kind::Bool: out += token.integer != 0 ? "true" : "false"; break;
            case Kind::Integer: {
                char text[24];
                out.append(text, std::to_chars(text, text + sizeof(text), token.integer).ptr);
                break;
            }
            case Kind::Real: AppendReal(out, token.real); break;
            // Widened by DataNode, so that a float gets the same digits as one held in a node.
            case Kind::Float: AppendReal(out, DataNode(token.single).Double()); break;
            case Kind::String: AppendQuoted(out, tape.Text(token)); break;
            case Kind::Key:
                AppendQuoted(out, tape.Text(token));
                out += ':';
                follows = false;
                break;
            // A whole subtree goes in as a single value.
            case Kind::Node: out += WriteJson(tape.NodeOf(token)); break;
            case Kind::BeginList:
                out += '[';
                follows = false;
                break;
            case Kind::BeginMap:
                out += '{';
                follows = false;
                break;
            case Kind::EndList: out += ']'; break;
            case Kind::EndMap: out += '}'; break;
        }
    }
    return out;
}
