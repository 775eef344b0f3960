/*
 * Turns pointer reports into the list of touches for a frame. Reports only change contacts;
 * BeginFrame drops those already shown as lifted, advances the others and rebuilds the list. A
 * press is thus shown as Began even if the pointer lifted before the frame, and its end follows a
 * frame later.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

void TouchTracker::Down(InputFeed::PointerId pointer, Vector2 position, bool fromWheel) {
    Cancel(pointer);  // Its release was lost.
    _contacts.push_back({pointer, {.position = position, .fromWheel = fromWheel}, position, std::nullopt});
}

void TouchTracker::Move(InputFeed::PointerId pointer, Vector2 position) {
    if (Contact* contact = FindDown(pointer)) contact->latestPosition = position;
}

void TouchTracker::Up(InputFeed::PointerId pointer, Vector2 position) {
    if (Contact* contact = FindDown(pointer)) {
        contact->latestPosition = position;
        contact->ending = TouchPhase::Ended;
    }
}

void TouchTracker::Cancel(InputFeed::PointerId pointer) {
    if (Contact* contact = FindDown(pointer)) contact->ending = TouchPhase::Canceled;
}

void TouchTracker::CancelAll() {
    for (Contact& contact : _contacts) {
        if (!contact.ending) contact.ending = TouchPhase::Canceled;
    }
}

void TouchTracker::BeginFrame() {
    // Comes first, since these touches have had their one frame as lifted. It also frees their
    // finger ids and lets a waiting contact of the same pointer in.
    std::erase_if(_contacts, [](const Contact& contact) { return contact.touch.Lifted(); });
    _touches.clear();
    for (Contact& contact : _contacts) {
        if (contact.published) {
            Advance(contact);
        } else if (MustWait(contact)) {
            // For a press, release and press between two frames, the first contact shows Began,
            // then Ended, and the second one Began in the third frame.
            continue;
        } else {
            contact.touch.fingerId = FreeFingerId();
            contact.published = true;
        }
        _touches.push_back(contact.touch);
    }
}

// Skips ended contacts, so a late move can't change them. As Down cancels first, at most one
// contact matches.
TouchTracker::Contact* TouchTracker::FindDown(InputFeed::PointerId pointer) {
    const auto found = std::ranges::find_if(
        _contacts, [&](const Contact& contact) { return contact.pointer == pointer && !contact.ending; });
    return found == _contacts.end() ? nullptr : &*found;
}

/// A second click within a long frame follows the first one instead of looking like a second finger.
bool TouchTracker::MustWait(const Contact& contact) const {
    return std::ranges::any_of(
        _contacts, [&](const Contact& other) { return other.published && other.pointer == contact.pointer; });
}

int TouchTracker::FreeFingerId() const {
    int id = 0;
    // Waiting contacts hold no id yet. With 0 and 2 taken, the result is 1.
    const auto holdsId = [&](const Contact& contact) { return contact.published && contact.touch.fingerId == id; };
    while (std::ranges::any_of(_contacts, holdsId)) ++id;
    return id;
}

void TouchTracker::Advance(Contact& contact) {
    Touch& touch = contact.touch;
    // Measured from the position last shown, so moves from 100 to 104 and 110 within one frame
    // give 10.
    touch.deltaPosition = contact.latestPosition - touch.position;
    touch.position = contact.latestPosition;
    const bool moved = touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0;
    // An ending outranks movement, but the last delta is still set.
    touch.phase = contact.ending.value_or(moved ? TouchPhase::Moved : TouchPhase::Stationary);
}
