#pragma once

#include "engine/data/fields.h"

/// Described records, and lists of them, to and from JSON text. See `Dialect` for the two sets of reading rules.
namespace Json {

/// Keys in declaration order, base first; enumerations as numbers; never a NaN.
template <class T>
std::string Write(const T& value, bool pretty = false) {
    return WriteJson(WriteData(value), pretty);
}

/// Lays a text over an existing value; missing keys keep what they have. Gives the error, or none.
template <class T>
std::optional<std::string> Overwrite(T& value, std::string_view text, Dialect dialect = Dialect::FieldJson) {
    const Parsed<DataNode> node = ParseJson(text);
    if (!node) return node.error;
    Reader reader(dialect);
    const bool read = ReadData(value, *node, reader);
    if (read && (dialect == Dialect::FieldJson || reader.firstError.empty())) return std::nullopt;
    return reader.firstError;
}

template <class T>
Parsed<T> Read(std::string_view text, Dialect dialect = Dialect::FieldJson) {
    T value{};
    if (auto error = Overwrite(value, text, dialect)) return {std::nullopt, std::move(*error)};
    return {std::move(value), {}};
}

template <class T>
Parsed<T> ReadGeneral(std::string_view text) {
    return Read<T>(text, Dialect::GeneralJson);
}

}  // namespace Json
