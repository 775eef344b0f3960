#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

/// A value written as a flat run of tokens, in the order of its text: what `WriteJson` would make of the `DataNode`
/// of the same value, but laid down without a node, a vector or a string of its own for each part. Its texts share one
/// buffer and its tokens another, so that a tape that is cleared and written again allocates nothing once it has
/// room. A part that has no token of its own is kept as a node.
class DataTape {
public:
    enum class Kind : std::uint8_t {
        Null,
        Bool,
        Integer,
        Real,
        Float,
        String,
        Key,
        Node,
        BeginList,
        EndList,
        BeginMap,
        EndMap
    };

    struct Token {
        Kind kind = Kind::Null;
        std::uint32_t size = 0;  ///< Of a text.
        union {
            std::int64_t integer = 0;  ///< Also a text's start and a node's index.
            double real;
            float single;
        };
    };

    DataTape() = default;
    /// A tape of one node.
    static DataTape Of(DataNode node);

    void Clear();
    bool Empty() const { return _tokens.empty(); }

    void Null() { Push(Kind::Null).integer = 0; }
    void Bool(bool value) { Push(Kind::Bool).integer = value; }
    void Integer(std::int64_t value) { Push(Kind::Integer).integer = value; }
    void Real(double value) { Push(Kind::Real).real = value; }
    /// Written as `DataNode(value)` writes it, widened to the double that is spelt like the float.
    void Float(float value) { Push(Kind::Float).single = value; }
    void String(std::string_view text) { PushText(Kind::String, text); }
    /// The key of the next value in a map.
    void Key(std::string_view name) { PushText(Kind::Key, name); }
    void Node(DataNode node);
    void BeginList() { Push(Kind::BeginList); }
    void EndList() { Push(Kind::EndList); }
    void BeginMap() { Push(Kind::BeginMap); }
    void EndMap() { Push(Kind::EndMap); }

    const std::vector<Token>& Tokens() const { return _tokens; }
    std::string_view Text(const Token& token) const { return {_texts.data() + token.integer, token.size}; }
    const DataNode& NodeOf(const Token& token) const { return _nodes[static_cast<std::size_t>(token.integer)]; }

private:
    Token& Push(Kind kind) {
        Token& token = _tokens.emplace_back();
        token.kind = kind;
        return token;
    }
    void PushText(Kind kind, std::string_view text);

    std::vector<Token> _tokens;
    std::string _texts;
    std::vector<DataNode> _nodes;
};

/// The JSON text of a tape, the same to the byte as `WriteJson` of the node of the same value (compact, in ASCII). The
/// keys of each map that was laid down as tokens must differ from each other, as those of a record and of a map do.
std::string WriteJson(const DataTape& tape);
