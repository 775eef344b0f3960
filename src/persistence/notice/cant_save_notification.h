#pragma once

#include "engine/scene/component.h"

/// Shows its content from the moment the device is found full until a save succeeds.
class CantSaveNotification : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreated() override;
    Routine Listen();

    Ref<SceneObject> contentObject;
};
