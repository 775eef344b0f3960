#pragma once

#include "engine/ui/widgets/control.h"

/// The plain button.
class Button : public Control, public ClickHandler {
public:
    SceneEvent<>& OnClick() { return onClick; }

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    SceneEvent<> onClick;
};

/// Names the component that `tap:`, and so every button of the kit, is made with in place of `Button`. It must describe
/// an `onClick` event. Define one as a static constant.
struct DefaultButtonClass {
    explicit DefaultButtonClass(const char* className);

    static std::string_view Name();
};
