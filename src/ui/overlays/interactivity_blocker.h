#pragma once

#include "engine/scene/component.h"

class Animator;
class Canvas;
class Text;

/// Swallows all touches while the game waits for something, with a message if there is one.
class InteractivityBlocker : public Component {
public:
    void Show(const std::string& text, int orderInLayer);
    void Hide();

    void Describe(Fields& fields) override;

private:
    Ref<Canvas> canvas;
    Ref<Animator> animator;
    Ref<Text> blockerText;
    Ref<SceneObject> messagePanel;
};
