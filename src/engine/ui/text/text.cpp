/*
 * Shows a string or a key's translation, and keeps the shaped form until the string differs.
 * Measuring, fitting, caret and mesh all go through Shaped and Frame, so they agree on the text
 * and its box. A change that can alter the preferred size goes through Invalidate, which marks
 * mesh and layout; alignment, auto size, material and sprite asset mark the mesh alone. The font
 * size is handed in at each measurement, so a new size needs no new shaping.
 */
#include "engine/ui/text/text.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/font_material.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text_mesh.h"
#include "engine/ui/text/translator.h"

REGISTER_COMPONENT(Text);

Text::Text() = default;

// Defined here because the header only declares TextLayout, and unique_ptr needs the full type to
// delete it.
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("key", key);
    fields("fontSize", fontSize);
    fields("autoSize", autoSize);
    fields("minFontScale", minFontScale);
    fields("wrap", wrap);
    fields("richText", richText);
    fields("upperCase", upperCase);
    fields("lineSpacing", lineSpacing);
    fields("alignment", alignment);
    fields.Optional("fontMaterial", fontMaterial);
    fields.Optional("spriteAsset", spriteAsset);
    fields.Method("SetText", &Text::SetTextFromContent);
    fields.Method("SetKey", &Text::SetKeyFromContent);
}

void Text::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // A clip that only fades the text comes through here in every frame.
    if (!ActiveAndEnabled() || (fontSize == _measuredFontSize && GetText() == _shapedText)) return;
    _measuredFontSize = fontSize;
    Invalidate();
}

void Text::Validate(std::vector<std::string>& problems) {
    if (!key.empty() && !Translator::Knows(key)) problems.push_back("unknown text key \"" + key + "\"");
}

const std::string& Text::GetText() const {
    if (key.empty()) return text;
    // Translated anew on each call, into a member that the returned reference points to; a caller
    // that wants to keep the string over a later call must copy it.
    _translation = upperCase ? ToUpper(Translator::Translate(key)) : Translator::Translate(key);
    return _translation;
}

void Text::SetText(std::string_view value) {
    // With a key set, an equal `text` is no reason to stop, since the key still has to go.
    if (key.empty() && text == value) return;
    text = value;
    key.clear();
    Invalidate();
}

void Text::SetKey(std::string_view value) {
    if (key == value) return;
    key = value;
    // Must come after the key is stored, as it does nothing while the key is empty.
    FollowLanguage();
    Invalidate();
}

std::string Text::PlainText() const {
    return Shaped().Source().ToPlainText();
}

void Text::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size) Invalidate();
}

void Text::SetAlignment(TextAlignment value) {
    alignment = value;
    MarkMeshDirty();
}

void Text::SetWrap(bool value) {
    wrap = value;
    Invalidate();
}

void Text::SetAutoSize(bool value) {
    autoSize = value;
    MarkMeshDirty();
}

void Text::SetRichText(bool value) {
    richText = value;
    // Shaped compares only the string, which is the same here, so the old layout has to be dropped
    // by hand.
    _shaped.reset();
    Invalidate();
}

void Text::SetFontMaterial(Asset<FontMaterial> value) {
    fontMaterial = std::move(value);
    MarkMeshDirty();
}

void Text::SetSpriteAsset(Asset<SpriteAsset> value) {
    spriteAsset = std::move(value);
    MarkMeshDirty();
}

float Text::PreferredWidth() const {
    return Shaped().Measure(fontSize, {.wrap = false}).x;
}

float Text::PreferredHeight() const {
    TextFrame frame = Frame();
    // In a box without width, wrapping would put each letter on a line of its own and report a
    // huge height, so the text is measured unwrapped there.
    frame.wrap &= frame.rect.width > 0;
    return Shaped().Measure(fontSize, frame).y;
}

float Text::FittedFontSize() const {
    // With the default values the size lies between 20.8 and 52.
    return autoSize ? Shaped().FitSize(fontSize * minFontScale, fontSize, Frame()) : fontSize;
}

bool Text::Overflows() const {
    const TextFrame frame = Frame();
    const Vector2 excess = Shaped().Measure(FittedFontSize(), frame) - frame.rect.Size();
    // One unit of slack on each axis, so that rounding doesn't count as overflow.
    return excess.x > 1 || excess.y > 1;
}

Vector2 Text::CaretPosition(int character) const {
    const TextFrame frame = Frame();
    // Where the caret stands in an empty text: the point of the box that the alignment names.
    Vector2 position = frame.rect.Min() + frame.rect.Size() * frame.alignment;
    for (const PlacedGlyph& glyph : Shaped().Place(FittedFontSize(), frame)) {
        position = glyph.pen + Vector2(0, TextLayout::MIDDLE * glyph.size);
        // Compares places in the text, not glyph numbers, since one glyph can stand for several
        // characters. If none is reached, the caret ends up behind the last glyph.
        if (glyph.character >= character) break;
        position.x += glyph.advance;
    }
    return position;
}

LayoutSizes Text::MeasureLayout(int axis) const {
    // The height depends on the rectangle's current width, so the width has to be settled before
    // axis 1 is asked for.
    return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

void Text::OnActivated() {
    FollowLanguage();
    Invalidate();
}

void Text::OnDeactivated() {
    Layout::MarkDirty(GetRectTransform());
}

bool Text::MeshOutdated() const {
    // A text that is not shaped yet or has no inline sprites isn't rebuilt when sprite assets are
    // registered.
    return _spriteGeneration != SpriteAsset::Generation() && _shaped && !_shaped->Source().sprites.empty();
}

void Text::BuildMesh(const Rect& rect, GraphicMesh& mesh) {
    static const FontMaterial PLAIN;
    const std::vector<PlacedGlyph> glyphs = Shaped().Place(FittedFontSize(), Frame());
    mesh = BuildTextMesh(Shaped().Source(), glyphs, fontMaterial ? *fontMaterial : PLAIN, spriteAsset.Get());
    // Taken after the build, so a registration made during it doesn't make this mesh look
    // outdated.
    _spriteGeneration = SpriteAsset::Generation();
}

const TextLayout& Text::Shaped() const {
    const std::string& current = GetText();
    if (!_shaped || _shapedText != current) {
        // Replaces the layout, so a reference from an earlier call must not be kept across a
        // change of text.
        _shaped = std::make_unique<TextLayout>(richText ? RichText::Parse(current) : RichText::Plain(current));
        _shapedText = current;
    }
    return *_shaped;
}

void Text::PaintSpritesAhead() const {
    // Only a text with inline sprites is shaped here, before it is drawn.
    if (!Texture::PaintingAhead() || !richText || GetText().find("<sprite") == std::string::npos) return;
    for (const InlineSprite& tag : Shaped().Source().sprites) {
        const Asset<Sprite> sprite = tag.atlas.empty() ? (spriteAsset ? spriteAsset->At(tag.index) : nullptr)
                                                       : SpriteAsset::FindSprite(tag.atlas, tag.index);
        if (sprite && sprite->texture) sprite->texture->PaintAhead();
    }
}

TextFrame Text::Frame() const {
    const int cell = static_cast<int>(alignment);
    // The nine alignments count row by row from the top left, while 1 means top in a frame, so the
    // row is turned over. TopRight is 2 and gives (1, 1); BottomLeft is 6 and gives (0, 0).
    return {GetRectTransform()->GetRect(), Vector2(cell % 3, 2 - cell / 3) / 2, wrap, lineSpacing};
}

void Text::FollowLanguage() {
    // The flag is set only when there is a key, and keeps a text from subscribing twice, as SetKey
    // and OnActivated both come here.
    if (key.empty() || std::exchange(_followsLanguage, true)) return;
    Translator::OnLanguageChanged().Add(this, &Text::Invalidate);
}

void Text::Invalidate() {
    MarkMeshDirty();
    Layout::MarkDirty(GetRectTransform());
    // A text that is off skips this; OnActivated invalidates again when it comes on.
    if (ActiveAndEnabled()) PaintSpritesAhead();
}
