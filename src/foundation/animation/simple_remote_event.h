#pragma once

#include "engine/scene/component.h"

/// Raises a wired event when it is created, when it is activated, or on request.
class SimpleRemoteEvent : public Component {
public:
    void RemoteInvoke() { remoteEvent.Raise(); }
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;

    bool eventOnCreate = false;
    bool eventOnActivate = false;
    SceneEvent<> remoteEvent;
};
