/*
 * Reads the short text notation of a clip into settings, channels of tracks, and events. A key
 * with a dot is a track, written as nodes, property and optional axis; other keys are settings.
 * Settings are read before tracks and events, because those depend on the clip's length and
 * default ease. Times are stored as shares of the clip from 0 to 1. The list of animated
 * properties belongs to the caller and only grows, and channels refer to it by index.
 */
#include "engine/animation/notation/clip_reader.h"

#include <algorithm>

#include "engine/animation/notation/words.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/math/color.h"

namespace {

using Kind = AnimatedProperty::Kind;

constexpr unsigned ALL_AXES = 0b1111;
// Lengths read from data are raised to this, so that dividing by them never divides by zero.
constexpr float SHORTEST_CLIP = 0.001f;

bool IsTrack(const DataNode::Entry& entry) {
    return entry.key.find('.') != std::string::npos;
}

bool TakeSuffix(std::string& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.pop_back();
    return true;
}

unsigned ReadAxis(const std::string& name) {
    const std::size_t index = std::string_view("xyzwrgba").find(name);
    // The size test also rejects an empty name, which find would report at index 0. Colour letters
    // fold onto the same bits: "g" is at index 5, and 5 % 4 gives 1, the bit of "y".
    if (name.size() != 1 || index == std::string_view::npos) throw NotationError("unknown axis '" + name + "'");
    return 1u << index % 4;
}

Ease ReadEase(const std::string& name) {
    const auto ease = ParseEnum<Ease>(name);
    if (!ease) throw NotationError("unknown ease '" + name + "'");
    return *ease;
}

/// One number for all axes, several numbers with `neutral` for the rest, or a colour.
Vector4 ReadVector(Words& words, float neutral, const SourceLocation& location) {
    if (!words.AtNumber()) {
        DataNode name(words.Take());
        name.location = location;
        return ReadContent<Color>(name).ToVector();
    }
    const float first = words.TakeNumber();
    // With neutral 0, "2" gives 2 on all axes, but "2 3" gives (2, 3, 0, 1): the fourth axis
    // defaults to 1, not to neutral.
    if (!words.AtNumber()) return Vector4(first);
    Vector4 value(first, neutral, neutral, 1);
    for (int axis = 1; axis < 4 && words.AtNumber(); ++axis) value[axis] = words.TakeNumber();
    return value;
}

AnimationWave ReadWave(Words words, float neutral, const SourceLocation& location) {
    AnimationWave wave{.middle = Vector4(neutral), .hops = words.Take() == "hop"};
    // Axes left out of the amplitude get 0 and so stay still, whatever the property's neutral
    // value is. The options after it may come in any order.
    wave.amplitude = ReadVector(words, 0, location);
    while (!words.Done()) {
        if (words.Take("cycles")) {
            wave.cycles = words.TakeNumber();
        } else if (words.Take("phase")) {
            wave.phase = words.TakeNumber();
        } else if (words.Take("around")) {
            wave.middle = ReadVector(words, neutral, location);
        } else {
            // Words are left over here, so this rejects an unknown option.
            words.ExpectEnd();
        }
    }
    return wave;
}

AnimationTrack Negated(AnimationTrack track, float neutral) {
    // Mirrors around the neutral value rather than just flipping the sign: a position of 3 becomes
    // -3, while a scale of 1.2 becomes 0.8.
    for (AnimationKey& key : track.keys) key.value = 2 * neutral - key.value;
    if (track.wave) {
        track.wave->amplitude = -track.wave->amplitude;
        track.wave->middle = 2 * neutral - track.wave->middle;
    }
    return track;
}

float NeutralOf(const AnimatedProperty& property) {
    return property.kind == Kind::Scale ? 1 : 0;
}

template <class Timed>
void InsertByTime(std::vector<Timed>& list, Timed item) {
    // Needs a list already in time order. The upper bound puts an item after those of equal time,
    // so they keep the order in which they were written.
    const auto place = std::ranges::upper_bound(list, item.time, {}, &Timed::time);
    list.insert(place, std::move(item));
}

}  // namespace

AnimationClip ClipReader::Read(std::string name, const DataNode& data, std::vector<AnimatedProperty>& properties,
                               Times times) {
    ClipReader reader(properties, times);
    reader._clip.name = std::move(name);
    // Two passes let the length and ease stand anywhere in the data, even below the tracks that
    // use them.
    for (const DataNode::Entry& entry : data.Entries()) {
        if (!IsTrack(entry)) ReadEntry(entry, [&] { reader.ReadSetting(entry); });
    }
    for (const DataNode::Entry& entry : data.Entries()) {
        if (IsTrack(entry)) ReadEntry(entry, [&] { reader.ReadTracks(entry); });
        if (entry.key == "events") ReadEntry(entry, [&] { reader.ReadEvents(entry.value); });
    }
    return std::move(reader._clip);
}

void ClipReader::ReadSetting(const DataNode::Entry& entry) {
    if (entry.key == "length") {
        _clip.length = Math::Max(ReadContent<float>(entry.value), SHORTEST_CLIP);
    } else if (entry.key == "loop") {
        _clip.loops = ReadContent<bool>(entry.value);
    } else if (entry.key == "reverse") {
        _clip.reversed = ReadContent<bool>(entry.value);
    } else if (entry.key == "ease") {
        // Becomes the default for keys that name no ease of their own.
        _ease = ReadEase(entry.value.Text());
    } else if (entry.key != "events") {
        throw NotationError("neither a setting of a clip nor a track (node.property)");
    }
}

float ClipReader::ReadTime(std::string_view text) const {
    std::string number(text);
    // The suffix is tested first so that it is removed even when plain numbers already mean
    // seconds. In a clip of 2 seconds "0.5s" becomes 0.25; where plain numbers are shares, "0.5"
    // stays 0.5.
    const bool seconds = TakeSuffix(number, 's') || _times == Times::Seconds;
    const float share = Words(number).TakeNumber() / (seconds ? _clip.length : 1);
    if (share < 0 || share > 1) throw NotationError(Format("the time {0} lies outside the clip", text));
    return share;
}

void ClipReader::ReadEvents(const DataNode& events) {
    if (!events.IsMap()) throw NotationError("expected {time: event}");
    for (const auto& [time, value] : events.Entries()) {
        // A time holds either one event or a list of them, and events at the same time stay in
        // written order.
        if (value.IsScalar()) InsertByTime(_clip.events, {ReadTime(time), value.Text()});
        for (const DataNode& item : value.Items()) InsertByTime(_clip.events, {ReadTime(time), item.Text()});
    }
}

ClipReader::Target ClipReader::ReadTarget(std::string path) {
    // The marks stand at the very end of the key, after any axis, and must go before the path is
    // split into words.
    const bool absolute = TakeSuffix(path, '=');
    const bool added = TakeSuffix(path, '+');
    Words parts(ReplaceAll(path, ".", " "));
    AnimatedProperty property;
    if (parts.Take("position")) {
        property.kind = Kind::Position;
    } else if (parts.Take("rotation")) {
        property.kind = Kind::Rotation;
    } else if (parts.Take("scale")) {
        property.kind = Kind::Scale;
    } else if (parts.Take("active")) {
        property.kind = Kind::Active;
    } else if (parts.Take("alpha")) {
        property = {.kind = Kind::Field, .component = "CanvasGroup", .field = "alpha"};
    } else {
        property = {.kind = Kind::Field, .component = parts.Take()};
        // A single word that is none of the short names above lacks a field, so it is reported as
        // an unknown property.
        if (parts.Done()) throw NotationError("unknown property '" + property.component + "'");
        property.field = parts.Take();
    }
    property.axes = parts.Done() ? ALL_AXES : ReadAxis(parts.Take());
    parts.ExpectEnd();
    const bool pose = property.kind != Kind::Active && property.kind != Kind::Field;
    // Position, rotation and scale are relative unless "=" is written; active and component fields
    // are absolute unless "+" is. So "position.x" is relative and "position.x=" is not.
    return {property, pose ? !absolute : added};
}

void ClipReader::ReadTracks(const DataNode::Entry& entry) {
    const std::size_t dot = entry.key.find('.');
    Target target = ReadTarget(entry.key.substr(dot + 1));
    // The value is read once, before the node is known, and then copied to each node. In
    // "left|-right.rotation.z" a key of 30 gives left 30 and right -30.
    const AnimationTrack track = ReadTrack(entry.value, target);
    // A single track that is not constant clears this for the whole clip.
    _clip.constant &= track.Constant();
    for (const std::string& node : Split(entry.key.substr(0, dot), '|')) {
        const bool negated = node.starts_with('-');
        target.property.node = negated ? node.substr(1) : node;
        ChannelOf(target).tracks.push_back(negated ? Negated(track, NeutralOf(target.property)) : track);
    }
}

AnimationTrack ClipReader::ReadTrack(const DataNode& value, const Target& target) const {
    const float neutral = NeutralOf(target.property);
    AnimationTrack track{.axes = target.property.axes};
    if (value.IsMap()) {
        for (const auto& [time, key] : value.Entries()) {
            // A null key is skipped, so its time adds nothing to the track.
            if (!key.IsNull()) InsertByTime(track.keys, ReadKey(ReadTime(time), key, neutral));
        }
    } else if (value.IsList()) {
        // List keys are spread evenly: three fall at 0, 0.5 and 1. The minimum of 1 avoids
        // dividing by zero for a single key, which lands at 0.
        const auto gaps = static_cast<float>(Math::Max(1, std::ssize(value.Items()) - 1));
        for (const DataNode& key : value.Items()) {
            track.keys.push_back(ReadKey(static_cast<float>(track.keys.size()) / gaps, key, neutral));
        }
    } else if (const Words words = Words::Of(value); words.Peek() == "wave" || words.Peek() == "hop") {
        track.wave = ReadWave(words, neutral, value.location);
    } else {
        track.keys.push_back(ReadKey(0, value, neutral));
    }
    // Catches empty maps and lists, and maps with nothing but nulls.
    if (track.keys.empty() && !track.wave) throw NotationError("a track needs a key");
    if (target.property.kind == Kind::Active || target.property.field == "enabled") {
        // An on/off value has nothing in between, so this overrides even an ease written on the
        // key.
        for (AnimationKey& key : track.keys) key.ease = Ease::Step;
    }
    return track;
}

AnimationKey ClipReader::ReadKey(float time, const DataNode& value, float neutral) const {
    Words words = Words::Of(value);
    // Looks at the first word before ReadVector takes it. A true or false steps by default, but an
    // ease named after the value still replaces that.
    const bool flag = ParseBool(words.Peek()).has_value();
    AnimationKey key{time, ReadVector(words, neutral, value.location), flag ? Ease::Step : _ease};
    if (!words.Done()) key.ease = ReadEase(words.Take());
    words.ExpectEnd();
    return key;
}

AnimationChannel& ClipReader::ChannelOf(const Target& target) {
    auto property = std::ranges::find(_properties, target.property);
    // New properties go at the end, so the indices held by channels read earlier stay valid.
    if (property == _properties.end()) property = _properties.insert(property, target.property);
    // Separate tracks for x and y of one property thus add up to both axes.
    property->axes |= target.property.axes;

    const int index = static_cast<int>(property - _properties.begin());
    // The returned reference lasts only until another channel is added, as the list may then move.
    const auto channel = std::ranges::find(_clip.channels, index, &AnimationChannel::property);
    if (channel == _clip.channels.end())
        return _clip.channels.emplace_back(AnimationChannel{index, target.relative, {}});
    // The relative flag belongs to the channel, so all its tracks must agree on it.
    if (channel->relative != target.relative) throw NotationError("mixes absolute and relative tracks of one property");
    return *channel;
}
