#pragma once

#include "engine/scene/component.h"

/// Shows its content from the moment the device is found full until a save succeeds, but not while the can't-save
/// popup says the same over it.
class CantSaveNotification : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreated() override;
    void OnLateFrame() override;
    Routine Listen();

    Ref<SceneObject> contentObject;
    bool _full = false;
};
