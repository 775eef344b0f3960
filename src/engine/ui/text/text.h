#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_source.h"

class FontMaterial;
class SpriteAsset;
class TextLayout;
struct TextFrame;

ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Rich text, given outright or by a localisation key. It wraps, and shrinks rather than overflow its rectangle.
class Text : public Graphic, public LayoutSource {
public:
    Text();
    ~Text() override;

    /// With its tags; the translation when it shows a key.
    const std::string& GetText() const;
    /// Costs nothing when the text is the same. Drops the key.
    void SetText(std::string_view value);
    const std::string& GetKey() const { return key; }
    /// Shows the key's translation and follows the language.
    void SetKey(std::string_view value);
    /// As the player reads it, without tags and sprites.
    std::string PlainText() const;

    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value);
    void SetWrap(bool value);
    void SetAutoSize(bool value);
    void SetRichText(bool value);
    Asset<FontMaterial> GetFontMaterial() const { return fontMaterial; }
    void SetFontMaterial(Asset<FontMaterial> value);
    /// The sprites of tags that name no asset.
    Asset<SpriteAsset> GetSpriteAsset() const { return spriteAsset; }
    void SetSpriteAsset(Asset<SpriteAsset> value);

    /// At the full font size: the width without wrapping, the height when wrapped at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The font size after shrinking.
    float FittedFontSize() const;
    /// Whether it reaches out of its rectangle even so.
    bool Overflows() const;
    /// The middle of the gap before a character, or after the last one, in its own space.
    Vector2 CaretPosition(int character) const;

    LayoutSizes MeasureLayout(int axis) const override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    bool MeshOutdated() const override;
    void BuildMesh(const Rect& rect, GraphicMesh& mesh) override;

private:
    const TextLayout& Shaped() const;
    /// A text that shows, as it comes on or changes, has the pictures of its inline sprites painted ahead of the frame
    /// that first draws them, while a window is open.
    void PaintSpritesAhead() const;
    TextFrame Frame() const;
    void FollowLanguage();
    void Invalidate();
    void SetTextFromContent(std::string value) { SetText(value); }
    void SetKeyFromContent(std::string value) { SetKey(value); }

    std::string text;
    std::string key;
    float fontSize = 52;
    bool autoSize = true;
    float minFontScale = 0.4f;  ///< How far it may shrink.
    bool wrap = true;
    bool richText = true;
    bool upperCase = false;  ///< For translations.
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::Center;
    Asset<FontMaterial> fontMaterial;
    Asset<SpriteAsset> spriteAsset;

    mutable std::string _translation;
    mutable std::string _shapedText;
    mutable std::unique_ptr<TextLayout> _shaped;
    float _measuredFontSize = 0;
    int _spriteGeneration = 0;
    bool _followsLanguage = false;
};
