#pragma once

#include "engine/scene/component.h"
#include "ui/orientation/rect_transform_data.h"

/// Shows its content from the moment the device is found full until a save succeeds.
class CantSaveNotification : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreated() override;
    void OnLateFrame() override;
    Routine Listen();
    /// Sideways on the home planet, its Edit and Blueprints buttons hold the bottom edge's middle.
    static bool AtHomeSideways();

    Ref<SceneObject> contentObject;
    /// Where the content stands sideways on the home planet; elsewhere its orientation's place holds.
    RectTransformData homePlanetLandscapeData;
    /// Its place upright and sideways when it is placed alike in both.
    RectTransformData _ownPlace;
};
