/*
 * Evaluates a clip at a point in time: `Place` turns a count of plays into a share of the clip,
 * `Sample` gives a track's value at such a share, and `CollectEvents` works on the unwrapped play
 * count.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

Vector4 AnimationTrack::Sample(float time) const {
    if (wave) {
        const float turns = time * wave->cycles + wave->phase;
        const float height = wave->hops ? std::abs(std::sin(turns * Math::PI)) : std::sin(turns * 2 * Math::PI);
        return wave->middle + wave->amplitude * height;
    }
    // Without a wave there must be at least one key. Times outside the keys hold the nearest end
    // value.
    const auto next = std::ranges::find_if(keys, [time](const AnimationKey& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey& previous = *(next - 1);
    const float share = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * share;
}

float AnimationClip::Place(double time) const {
    // Looping, 2.25 gives 0.25, or 0.75 when reversed.
    const auto place = static_cast<float>(loops ? time - std::floor(time) : Math::Clamp(time, 0, 1));
    return reversed ? 1 - place : place;
}

void AnimationClip::CollectEvents(double from, double to, std::vector<std::string>& raised) const {
    if (events.empty()) return;
    const double firstPlay = loops ? Math::Max(0, std::floor(from)) : 0;
    const double lastPlay = loops ? std::floor(to) : 0;
    // Looping from 0.9 to 2.1 visits plays 0 to 2; an event at 0.5 is raised once, at 1.5.
    for (double play = firstPlay; play <= lastPlay; ++play) {
        for (const AnimationEvent& event : events) {
            const double time = play + event.time;
            if (time > from && time <= to) raised.push_back(event.text);
        }
    }
}
