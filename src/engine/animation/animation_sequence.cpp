/*
 * Turns authored data into a sequence: camera cuts and track states become cue lists sorted by
 * time, and the rest is read as one long clip timed in seconds.
 */
#include "engine/animation/animation_sequence.h"

#include <algorithm>

#include "engine/animation/notation/clip_reader.h"
#include "engine/animation/notation/words.h"

namespace {

std::vector<AnimationSequence::Cue> ReadCues(const DataNode& data) {
    std::vector<AnimationSequence::Cue> cues;
    for (const DataNode::Entry& entry : data.Entries()) {
        ReadEntry(entry, [&] { cues.push_back({Words(entry.key).TakeNumber(), entry.value.Text()}); });
    }
    std::ranges::sort(cues, {}, &AnimationSequence::Cue::time);
    return cues;
}

}  // namespace

AnimationSequence::AnimationSequence(DataNode data) {
    cameras = ReadCues(data.Take("cameras").value_or(DataNode()));
    const DataNode trackData = data.Take("tracks").value_or(DataNode());
    for (const auto& [name, states] : trackData.Entries()) tracks.push_back({name, ReadCues(states)});
    // The cues must be taken out first, since the clip reader rejects a dotless key it doesn't
    // know.
    clip = ClipReader::Read("sequence", data, properties, ClipReader::Times::Seconds);
}
