/*
 * Appends each node and text to a buffer shared by the tape, and leaves in its token the place to
 * find it again.
 */
#include "engine/data/data_tape.h"

DataTape DataTape::Of(DataNode node) {
    DataTape tape;
    tape.Node(std::move(node));
    return tape;
}

void DataTape::Clear() {
    _tokens.clear();
    _texts.clear();
    _nodes.clear();
}

void DataTape::Node(DataNode node) {
    Push(Kind::Node).integer = static_cast<std::int64_t>(_nodes.size());
    _nodes.push_back(std::move(node));
}

void DataTape::PushText(Kind kind, std::string_view text) {
    Token& token = Push(kind);
    // Taken before the append, while the buffer's size is still this text's start.
    token.integer = static_cast<std::int64_t>(_texts.size());
    token.size = static_cast<std::uint32_t>(text.size());
    _texts.append(text);
}
