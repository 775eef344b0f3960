#pragma once

#include <string>

#include "engine/ui/widgets/control.h"

class Text;
enum class Key;

/// One line of editable text. It takes the keys from a tap until Return, Escape or a touch elsewhere.
class TextField : public Control, public ClickHandler {
public:
    const std::string& GetText() const { return text; }
    /// Raises the event when the text changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    /// In characters.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);

    /// The field that has the keys, if any.
    static Ref<TextField> Focused();
    void Focus();
    void Unfocus();

    SceneEvent<std::string>& OnValueChanged() { return onValueChanged; }
    SceneEvent<std::string>& OnEndEdit() { return onEndEdit; }
    /// Raised when the field takes the keys.
    SceneEvent<>& OnFocus() { return onFocus; }

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFrame() override;
    void Insert(std::string_view typed);
    void Erase(int position);
    void Strike(Key key);
    bool TouchedElsewhere() const;
    void ShowText();

    std::string text;
    int characterLimit = 0;  ///< 0 for none.
    Ref<Text> label;
    Ref<SceneObject> placeholder;
    Ref<RectTransform> caret;  ///< A child of the label.
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;
    SceneEvent<> onFocus;

    int _caret = 0;
};
