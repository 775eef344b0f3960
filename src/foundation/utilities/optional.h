#pragma once

#include <utility>

#include "engine/data/data_tape.h"

class Cloner;
class Reader;
class TemplateReader;
class TemplateWriter;
template <class T>
struct FieldCodec;

/// An authored value with an on/off switch. An absent reference is never enabled.
template <class T>
class Optional {
public:
    Optional() = default;
    explicit Optional(T initialValue, bool enabled = true) { Init(std::move(initialValue), enabled); }

    void Init(T initialValue, bool enabled) {
        _value = std::move(initialValue);
        _enabled = enabled && Present();
    }

    bool Enabled() const { return _enabled; }
    /// Whether or not it is enabled.
    const T& Value() const { return _value; }
    T& Value() { return _value; }

    bool operator==(const Optional&) const = default;

private:
    friend struct FieldCodec<Optional>;

    bool Present() const {
        if constexpr (requires { _value.Get(); }) {
            return static_cast<bool>(_value);
        } else {
            return true;
        }
    }

    bool _enabled = false;
    T _value{};
};

/// In data: the bare value to switch it on, `null` for off, or `{enabled: .., value: ..}`, which is how it is written.
/// A reference that the data omits binds to a descendant of the field's name, if there is one.
template <class T>
struct FieldCodec<Optional<T>> {
    static bool Read(Optional<T>& optional, const DataNode& node, Reader& reader) {
        const DataNode* enabled = node.Find("enabled");
        const DataNode& value = enabled ? node["value"] : node;
        if (!value.IsNull() && !FieldCodec<T>::Read(optional._value, value, reader)) return false;
        optional._enabled = (enabled ? enabled->Bool() : !node.IsNull()) && optional.Present();
        return true;
    }
    static DataNode Write(const Optional<T>& optional) {
        return DataNode::Map({{"enabled", optional._enabled}, {"value", FieldCodec<T>::Write(optional._value)}});
    }
    static void Tape(const Optional<T>& optional, DataTape& tape) {
        tape.BeginMap();
        tape.Key("enabled");
        tape.Bool(optional._enabled);
        tape.Key("value");
        FieldCodec<T>::Tape(optional._value, tape);
        tape.EndMap();
    }
    static void Copy(Optional<T>& to, const Optional<T>& from, const Cloner& cloner) {
        to._enabled = from._enabled;
        FieldCodec<T>::Copy(to._value, from._value, cloner);
    }
    template <class Writer = TemplateWriter>
    static void Save(const Optional<T>& optional, Writer& out) {
        out.Raw(&optional._enabled, sizeof(bool));
        FieldCodec<T>::Save(optional._value, out);
    }
    template <class Reader = TemplateReader>
    static void Load(Optional<T>& optional, Reader& in) {
        in.Raw(&optional._enabled, sizeof(bool));
        FieldCodec<T>::Load(optional._value, in);
    }
    static bool Bind(Optional<T>& optional, std::string_view name, bool /*required*/, Reader& reader) {
        if constexpr (requires { optional._value.GetLifetime().Alive() && optional._value.Get(); }) {
            if (!optional._value) optional._enabled = FieldCodec<T>::Bind(optional._value, name, false, reader);
        }
        return true;
    }
};
