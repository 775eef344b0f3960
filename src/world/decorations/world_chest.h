#pragma once

#include "engine/scene/component.h"

class Animator;
class AnimatorEventHandler;

/// The pooled chest that reward popups stand in the world while they open one.
class WorldChest : public Component {
public:
    /// Closes the chest, which then returns to the pool of this template.
    void Hide(Template<WorldChest> poolTemplate);
    void DisableObject();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnCreated() override;

    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;

    Template<WorldChest> _template;
};
