#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"

/// Turns pointer reports, which arrive at any time, into one touch per finger and frame.
class TouchTracker {
public:
    void Down(InputFeed::PointerId pointer, Vector2 position, bool fromWheel = false);
    void Move(InputFeed::PointerId pointer, Vector2 position);
    void Up(InputFeed::PointerId pointer, Vector2 position);
    void Cancel(InputFeed::PointerId pointer);
    void CancelAll();

    void BeginFrame();
    const std::vector<Touch>& Touches() const { return _touches; }

private:
    /// One press of a pointer, from its report until its last phase was shown.
    struct Contact {
        InputFeed::PointerId pointer;
        Touch touch;
        Vector2 latestPosition;
        std::optional<TouchPhase> ending;
        bool published = false;
    };

    Contact* FindDown(InputFeed::PointerId pointer);
    bool MustWait(const Contact& contact) const;
    int FreeFingerId() const;
    static void Advance(Contact& contact);

    std::vector<Contact> _contacts;
    std::vector<Touch> _touches;
};
