/*
 * Declares a label that holds the buttons of both UI types but a single visibility state for them.
 */
#pragma once

#include "ui/core/ui_type.h"
#include "ui/world/world_ui.h"

class Animator;
class BasePortal;

/// The label of a portal that is entered by a button.
class PortalUI : public WorldUI {
public:
    void InitializeFor(Ref<Level> level, Ref<BasePortal> portal);
    // Returns early when the state would not change, unless `force` is set.
    void ToggleButtons(bool enable, bool force = false);
    // With `teleport` false the portal is not used, and at most the button hides.
    void TravelButton(bool teleport = true);

    void Describe(Fields& fields) override;

private:
    UIType GetUIType() const;
    Ref<SceneObject> TravelButtonObject() const;
    Ref<Animator> TravelButtonAnimator() const;
    void OnTravelPressed() { TravelButton(); }

    Ref<SceneObject> travelButton;
    Ref<SceneObject> travelButtonNew;
    Ref<Animator> travelButtonAnimator;
    Ref<Animator> travelButtonAnimatorNew;
    bool hideOnOpen = true;

    Ref<BasePortal> _portal;
    bool _buttonsEnabled = false;
};
