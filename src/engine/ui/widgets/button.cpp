/*
 * Raises `onClick` for clicks that come while the control accepts input, and holds the class name
 * that a `DefaultButtonClass` constant puts in place of "Button".
 */
#include "engine/ui/widgets/button.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(Button);

namespace {

// Set at compile time, so a static `DefaultButtonClass` in another file can replace it in whatever
// order the statics are built. The view copies nothing: the name given must stay alive.
constinit std::string_view defaultClassName = "Button";

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (AcceptsInput()) onClick.Raise();
}

DefaultButtonClass::DefaultButtonClass(const char* className) {
    defaultClassName = className;
}

std::string_view DefaultButtonClass::Name() {
    return defaultClassName;
}
