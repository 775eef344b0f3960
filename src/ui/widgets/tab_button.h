#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"

class CustomButton;
class Graphic;
class Image;
class RectTransform;
class Text;

/// The fades of a tab's look, each over `TabButton::FadeDuration` of unscaled time.
namespace TabFades {
Routine Tint(Ref<Graphic> graphic, Color color);
Routine MoveToHeight(Ref<RectTransform> rect, float y);
Routine Resize(Ref<RectTransform> rect, float height);
}  // namespace TabFades

class RectTransform;

/// Lines the shown rectangles up along an axis (0 across, 1 up) from the content's start, each taking its own length,
/// and gives the content their total length. Down a column the last comes first, so that the first stands at the top.
void LayOutTabBar(const std::vector<Ref<RectTransform>>& buttons, RectTransform& content, int axis);

/// A tab of a screen's tab bar: while selected it is taller and brighter and cannot be pressed. The looks fade over
/// `FadeDuration` of unscaled time; the screens' own tab classes add what the tab shows and what its press does.
class TabButton : public UiComponent {
public:
    static constexpr float FadeDuration = 0.1f;  ///< Seconds of unscaled time.

    /// Nothing when already selected. Always fades in.
    void Select(bool animate = true);
    /// Nothing when not selected; without animation the idle look is set at once.
    void Deselect(bool animate);
    bool Selected() const { return _selected; }

    void Describe(Fields& fields) override;

protected:
    explicit TabButton(std::string fadeProcessName) : _fadeProcess(std::move(fadeProcessName)) {}

    /// Takes the look as it stands for the idle one.
    void RememberInitialLook() {
        _initialLook = CurrentLook();
        _lookKnown = true;
    }
    void OnActivated() override;
    void OnDeactivated() override;
    /// For a bar whose selected title stands elsewhere in the other orientation; the next look change takes it.
    void SetSelectedTitlePosition(float y) { selectedTitlePosition = y; }

    /// Only moves and resizes: no recolouring, and the button stays pressable while selected.
    bool movesOnly = false;
    Ref<CustomButton> button;
    Ref<Image> outlineImage;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Text> titleText;

private:
    struct Look {
        Color outline, background, icon, title;
        float backgroundHeight = 0;
        float iconY = 0;
        float titleY = 0;
    };

    Look CurrentLook() const;
    Look TargetLook() const;
    void Show(bool animate);
    void FadeTo(const Look& look);
    void Apply(const Look& look);

    Color selectedBackgroundColor;
    float selectedBackgroundHeight = 0;
    float selectedIconPosition = 0;
    float selectedTitlePosition = 0;

    bool _selected = false;
    bool _lookKnown = false;
    Look _initialLook;
    ProcessHandle _fadeProcess;
};
