#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"

/// Something that ends on a later frame.
class Operation : public Tracked, public std::enable_shared_from_this<Operation> {
public:
    bool Done() const { return _done; }
    bool Failed() const { return _failed; }
    /// 0 to 1.
    float Progress() const { return _progress; }

    /// Calls back when the operation ends in any way; at once when it already has.
    void OnCompleted(Action<> callback);
    /// For `co_yield operation->Completion();`.
    Wait Completion();

    void SetProgress(float progress) { _progress = progress; }
    void Finish(bool succeeded);

private:
    bool _done = false;
    bool _failed = false;
    float _progress = 0;
    std::vector<Action<>> _callbacks;
};
