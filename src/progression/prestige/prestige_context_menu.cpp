/*
 * Shows a text bubble beside a given element and fits it to its text a moment later. Show places
 * the bubble and starts the sizing routine, and Hide switches the object off.
 */
#include "progression/prestige/prestige_context_menu.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace Qivra::Prestige {

REGISTER_COMPONENT(PrestigeContextMenu);

namespace {

constexpr float CONTEXT_SIZING_DELAY = 0.2f;  ///< Unscaled seconds.
constexpr float CONTEXT_PADDING = 30;

std::string UpperFirst(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

void PrestigeContextMenu::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("contentRect", contentRect);
    fields("animator", animator);
    fields("label", label);
    fields("maxContentWidth", maxContentWidth);
    fields.Inspect("active", _active);
}

void PrestigeContextMenu::Show(const std::string& text, Ref<RectTransform> parent, Vector2 offset, float pivotOffset) {
    _active = true;
    label->SetText(UpperFirst(text));
    const Ref<Transform> formerParent = GetTransform()->Parent();
    // The offset is set while the bubble sits under the given parent, so it counts from there;
    // afterwards the bubble returns to its former parent.
    GetTransform()->SetParent(parent, false);
    contentRect->SetPivot({pivotOffset, contentRect->Pivot().y});
    contentRect->SetAnchoredPosition({0, contentRect->AnchoredPosition().y});
    GetRectTransform()->SetAnchoredPosition(offset);
    GetTransform()->SetParent(formerParent, true);
    _sizingProcess.Run(SizeContent());
    if (!IsActive()) SetActive(true);
    animator->SetTrigger("Show");
}

void PrestigeContextMenu::Hide() {
    if (!_active) return;
    _active = false;
    SetActive(false);
    animator->SetTrigger("Hide");
}

Routine PrestigeContextMenu::SizeContent() {
    co_yield Wait::UnscaledSeconds(CONTEXT_SIZING_DELAY);
    // The cap applies before the padding: a preferred width of 700 with a maximum of 550 gives
    // 580.
    const float width = std::min(label->PreferredWidth(), maxContentWidth) + CONTEXT_PADDING;
    contentRect->SetSize({width, contentRect->Size().y});
    // The height is read only after the new width has been set.
    contentRect->SetSize({width, label->PreferredHeight() + CONTEXT_PADDING});
}

}  // namespace Qivra::Prestige
