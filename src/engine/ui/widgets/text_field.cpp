/*
 * Edits a line of text through a caret counted in characters, while the string itself is stored as
 * UTF-8. One file-wide reference names the field that has the keys, so focusing a field first ends
 * the edit in the one before. Each frame the focused field takes typed text, then key strokes,
 * then looks for touches outside it. Edits decode the text, change it and go back through SetText,
 * which filters, limits, redraws and raises the event.
 */
#include "engine/ui/widgets/text_field.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/ui/events/pointers.h"
#include "engine/ui/text/text.h"

REGISTER_COMPONENT(TextField);

namespace {

Ref<TextField> focused;

}  // namespace

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", text);
    fields("characterLimit", characterLimit);
    fields("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Optional("caret", caret);
    fields("onValueChanged", onValueChanged);
    fields("onEndEdit", onEndEdit);
    fields("onFocus", onFocus);
    fields.Method("Focus", &TextField::Focus);
}

void TextField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compares the filtered text, so a value that differs by nothing but dropped or cut characters
    // raises no event.
    if (text != before) onValueChanged.Raise(text);
}

void TextField::SetTextWithoutNotify(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    // Drops line breaks, tabs and other control characters. This comes before the limit so that
    // they take up no room in it.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    if (characterLimit > 0) characters = characters.substr(0, characterLimit);
    text = EncodeUtf8(characters);
    // A shorter text may end before the caret, so the caret is clamped again; this also redraws
    // the label.
    SetCaretPosition(_caret);
}

void TextField::SetCaretPosition(int position) {
    _caret = Math::Clamp(position, 0, CharacterCount(text));
    ShowText();
}

Ref<TextField> TextField::Focused() {
    return focused;
}

void TextField::Focus() {
    if (focused == this || !AcceptsInput()) return;
    if (focused) focused->Unfocus();
    focused = this;
    SetCaretPosition(CharacterCount(text));
    onFocus.Raise();
}

void TextField::Unfocus() {
    if (focused != this) return;
    // Cleared before the event, so that a listener finds no field focused and may focus another
    // one; a nested call to Unfocus returns at once.
    focused = nullptr;
    ShowText();
    onEndEdit.Raise(text);
}

void TextField::OnPointerClick(const PointerEvent& event) {
    Focus();
    const auto point = event.LocalPoint(*label->GetRectTransform());
    if (focused != this || !point) return;
    const auto gap = [&](int position) { return std::abs(label->CaretPosition(position).x - point->x); };
    // Walks right while the next caret place is no farther from the finger. With places at 0, 10
    // and 22 and a tap at 12, the gaps are 12, 2 and 10, so it stops at 1.
    int nearest = 0;
    while (nearest < CharacterCount(text) && gap(nearest + 1) <= gap(nearest)) ++nearest;
    SetCaretPosition(nearest);
}

void TextField::OnActivated() {
    Control::OnActivated();
    label->SetRichText(false);
    ShowText();
}

void TextField::OnDeactivated() {
    Control::OnDeactivated();
    Unfocus();
}

void TextField::OnFrame() {
    if (focused != this) return;
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    for (Key key : Input::KeyStrokes()) Strike(key);
    if (TouchedElsewhere()) Unfocus();
    ShowText();
}

void TextField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text);
    std::u32string added = DecodeUtf8(typed);
    // The room left is held at 0 because a negative count would turn into a huge unsigned one and
    // let everything in.
    if (characterLimit > 0) added = added.substr(0, Math::Max(0, characterLimit - std::ssize(characters)));
    characters.insert(_caret, added);
    // Moves before SetText, which clamps the caret against the new length: "xy" typed at 1 in
    // "abc" gives "axybc" with the caret at 3.
    _caret += static_cast<int>(added.size());
    SetText(EncodeUtf8(characters));
}

void TextField::Erase(int position) {
    std::u32string characters = DecodeUtf8(text);
    // Makes Backspace at the start and Delete at the end do nothing.
    if (position < 0 || position >= std::ssize(characters)) return;
    _caret = position;
    SetText(EncodeUtf8(characters.erase(position, 1)));
}

void TextField::Strike(Key key) {
    switch (key) {
        case Key::Backspace: return Erase(_caret - 1);
        case Key::Delete: return Erase(_caret);
        case Key::LeftArrow: return SetCaretPosition(_caret - 1);
        case Key::RightArrow: return SetCaretPosition(_caret + 1);
        case Key::Home: return SetCaretPosition(0);
        case Key::End: return SetCaretPosition(CharacterCount(text));
        case Key::Return:
        case Key::Escape: return Unfocus();
        default: return;
    }
}

bool TextField::TouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        // Looks at new touches alone, so a finger that starts inside and slides out keeps the
        // focus.
        return touch.phase == TouchPhase::Began && !Pointers::RectContains(*GetRectTransform(), touch.position);
    });
}

void TextField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (!caret) return;
    // Blinks once a second, shown for the first 0.6 of it, on unscaled time. The label already has
    // the new text here, which the caret's place is measured from.
    caret->SetActive(focused == this && Math::Repeat(Time::Unscaled(), 1) < 0.6f);
    if (caret->IsActive()) caret->SetLocalPosition(ToVector3(label->CaretPosition(_caret)));
}
