/*
 * Declares the bubble component, whose short Show forwards to the full one with a zero offset.
 */
#pragma once

#include <string>

#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"

class Animator;
class Text;

namespace Qivra::Prestige {

/// The text bubble of a locked or claimed reward.
class PrestigeContextMenu : public UiComponent {
public:
    void Show(const std::string& text, Ref<RectTransform> parent, float pivotOffset) {
        Show(text, parent, Vec2::ZERO, pivotOffset);
    }
    void Show(const std::string& text, Ref<RectTransform> parent, Vector2 offset, float pivotOffset);
    void Hide();
    bool Active() const { return _active; }

    void Describe(Fields& fields) override;

private:
    Routine SizeContent();

    Ref<RectTransform> contentRect;
    Ref<Animator> animator;
    Ref<Text> label;
    // Limits the text alone; the bubble itself may be wider by its padding.
    float maxContentWidth = 550;

    // Set by Show and cleared by Hide, which does nothing while this is false.
    bool _active = false;
    ProcessHandle _sizingProcess{"PrestigeContextMenu/Size"};
};

}  // namespace Qivra::Prestige
