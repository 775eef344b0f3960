/*
 * Checks text from markup to mesh: parsing tags into styles and sprites, breaking lines, turning
 * glyphs into fields, storing those fields in a pack, and showing the result in a label. The glyph
 * tests take the field that the default font makes for one glyph as the reference, and hold the
 * threaded path, the pack and the atlas to it. The pack in use and the installed translator are
 * set through static calls, so a test that changes them sets them back.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/assets/content.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/glyph_pack.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/translator.h"
#include "ui_fixture.h"

TEST(RichText, KeepsWhatIsNoTag) {
    // A tag is dropped only if it can be read: an unknown name, a bad value or a missing bracket
    // leaves the characters in the text. In `a <<b>b` the first bracket is text and the second
    // opens a tag. A closing tag of a known kind disappears even if nothing was open, as in
    // `<blink>a</size>`.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><br>b", "a\nb"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"a <<b>b", "a <b"},
        {"<size=big>a", "<size=big>a"},
        {"<blink>a</size>", "<blink>a"},
        {"<rotate=\"-45\"><line-height=50%><margin-right=25><voffset=-5>a", "a"},
        {"a<color=#fff", "a<color=#fff"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).ToPlainText(), plain);
}

TEST(RichText, ClosingTagsUndoOnlyTheirOwnKind) {
    // The five styles belong to a, b, c, d and e. The first closing size returns from 20 to 150
    // percent and the second to the base of 100, while the red lasts through d because only its
    // own tag ends it.
    const RichText text = RichText::Parse("<size=150%>a<color=#f00><size=20>b</size>c</size>d</color>e");
    std::vector<float> sizes;
    for (const TextStyle& style : text.styles) sizes.push_back(style.size.At(100));
    EXPECT_EQ(sizes, std::vector<float>({150, 20, 150, 100, 100}));
    EXPECT_EQ(text.styles[3].color, Color::RED);
    EXPECT_FALSE(text.styles[4].color);
}

TEST(RichText, ReadsEveryFormOfSprite) {
    const auto sprites =
        RichText::Parse(R"(<sprite="Two words" index="1"><sprite=2><sprite index=3 color=#0000ff>)").sprites;
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].atlas, "Two words");
    EXPECT_EQ(sprites[0].index, 1);
    // A bare number is the index, and the atlas name stays empty.
    EXPECT_EQ(sprites[1].atlas, "");
    EXPECT_EQ(sprites[1].index, 2);
    EXPECT_EQ(sprites[2].index, 3);
    EXPECT_EQ(sprites[2].tint, Color::BLUE);
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    // At font size 50 a line is 60 high, so the height gives the number of lines. An empty text
    // has none, the gap between two breaks counts as one, Chinese breaks without spaces, and a
    // single word wider than 200 is split.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"ab cd", 1}, {"abcde abcde abcde", 3}, {"a<br><br>b", 3}, {"你好世界你好世界", 3}, {"WWWWWW", 2},
    };
    for (const auto& [markup, lines] : cases) {
        const Vector2 size = TextLayout(RichText::Parse(markup)).Measure(50, {.rect = {0, 0, 200, 0}});
        EXPECT_NEAR(size.y, static_cast<float>(lines) * 60, 0.01f) << markup;
        EXPECT_LE(size.x, 200) << markup;
    }
}

TEST(Font, HasGlyphsForTheGamesScripts) {
    for (const ShapedGlyph& glyph : Font::Default().Shape(U"Añ¿ßğЖ你體あカ한×…")) {
        // Index 0 is the glyph a font shows for a character that it lacks.
        EXPECT_NE(glyph.id.index, 0) << "character " << glyph.character;
        EXPECT_FALSE(Font::Default().Rasterize(glyph.id).pixels.empty());
    }
}

TEST(Font, GlyphsMadeApartOnThreadsAreTheFieldsMadeOneByOne) {
    std::vector<GlyphId> glyphs;
    // Several faces, a blank, and more glyphs than threads.
    for (const ShapedGlyph& glyph : Font::Default().Shape(U"Oravine 0123456789 ЖğВ你あ한 xyzXYZ"))
        glyphs.push_back(glyph.id);
    // Fields come back in the order of the request, one for each glyph, so they can be compared by
    // index.
    const std::vector<GlyphField> apart = Font::RasterizeApart(glyphs);
    ASSERT_EQ(apart.size(), glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphField one = Font::Default().Rasterize(glyphs[i]);
        EXPECT_EQ(apart[i].pixels, one.pixels) << i;
        EXPECT_EQ(apart[i].width, one.width) << i;
        EXPECT_EQ(apart[i].height, one.height) << i;
        EXPECT_EQ(apart[i].bounds.Min(), one.bounds.Min()) << i;
        EXPECT_EQ(apart[i].bounds.Max(), one.bounds.Max()) << i;
    }
    // This makes sure that the set did include a blank, whose field has no pixels, or that case
    // would go untested without notice.
    EXPECT_TRUE(std::ranges::any_of(apart, [](const GlyphField& field) { return field.pixels.empty(); }));
}

// The pack gives back each field as the face makes it, bounds to the bit, and a blank; a pack of other glyphs, of
// another source or damaged anywhere gives none, so that the fields are made instead.
TEST(GlyphPack, HoldsTheFieldsOfItsGlyphsAndNothingOnceItFitsNoLonger) {
    std::vector<GlyphId> glyphs;
    for (const ShapedGlyph& glyph : Font::Default().Shape(U"Ab9 Ж")) glyphs.push_back(glyph.id);
    const std::string pack = GlyphPack::Build(glyphs);
    const std::optional<std::vector<GlyphField>> read = GlyphPack::Read(pack, glyphs);
    ASSERT_TRUE(read);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphField made = Font::Default().Rasterize(glyphs[i]);
        EXPECT_EQ((*read)[i].pixels, made.pixels) << i;
        EXPECT_EQ(std::tie((*read)[i].width, (*read)[i].height), std::tie(made.width, made.height)) << i;
        // Comparing bytes is stricter than comparing numbers: 0 and -0 are equal as floats but
        // differ here.
        EXPECT_EQ(std::memcmp(&(*read)[i].bounds, &made.bounds, sizeof(Rect)), 0) << i;
    }

    std::vector<GlyphId> others = glyphs;
    // The same glyphs in another order are another request, because fields are matched to glyphs
    // by position.
    std::swap(others[0], others[1]);
    EXPECT_FALSE(GlyphPack::Read(pack, others));
    EXPECT_FALSE(GlyphPack::Read(pack, {glyphs.begin(), glyphs.end() - 1}));
    const std::string source = Font::FieldSource(glyphs);
    // The source text stands in the pack as it is, so changing its last character imitates a pack
    // made from a different source.
    ASSERT_NE(pack.find(source), std::string::npos);
    std::string otherSource = pack;
    otherSource[pack.find(source) + source.size() - 1] ^= 1;
    EXPECT_FALSE(GlyphPack::Read(otherSource, glyphs));
    // The cuts leave nothing, a few bytes, half the pack, and all but the last byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, pack.size() / 2, pack.size() - 1}) {
        EXPECT_FALSE(GlyphPack::Read(pack.substr(0, cut), glyphs)) << cut;
    }
    EXPECT_FALSE(GlyphPack::Read(pack + "x", glyphs));
    // Any byte changed in one bit, where the counts still hold.
    for (std::size_t at = 0; at < pack.size(); ++at) {
        std::string damaged = pack;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        const std::optional<std::vector<GlyphField>> fields = GlyphPack::Read(damaged, glyphs);
        // Damage may go unnoticed only where it leaves every field as it was; a pack that is
        // accepted with different fields fails the test.
        EXPECT_TRUE(!fields || std::ranges::equal(*fields, *read, [](const GlyphField& a, const GlyphField& b) {
            return a.pixels == b.pixels && a.width == b.width && a.height == b.height &&
                   std::memcmp(&a.bounds, &b.bounds, sizeof(Rect)) == 0;
        })) << at;
    }
}

// An atlas that reads the pack, the letters and digits at once and the marks as they are first drawn, lays out and
// holds the very pages that one making every field lays out.
TEST(GlyphPack, AnAtlasThatReadsItIsTheAtlasThatMakesEveryField) {
    TemporaryFolder folder;
    const std::filesystem::path pack = folder.Write("glyphs.pack", GlyphPack::Build(GlyphPack::PackedGlyphs()));
    // The order matters: `read` is constructed while the pack is in use and `made` only after it
    // has been put away, so that the two atlases differ in where their fields come from and in
    // nothing else.
    GlyphPack::Use(pack);
    GlyphAtlas read;
    GlyphPack::Use({});
    GlyphAtlas made;
    for (const ShapedGlyph& glyph : Font::Default().Shape(U"Small worlds, big adventures! 3/4 (Ж)")) {
        // Both atlases are asked for the same glyphs in the same order, so that the places they
        // give out can be compared.
        const GlyphAtlas::Entry &fromPack = read.Get(glyph.id), &fromFace = made.Get(glyph.id);
        // The atlases own separate textures, so only the presence of one is compared here. The
        // pixels follow below, for the whole texture that holds the letter a.
        EXPECT_EQ(fromPack.texture == nullptr, fromFace.texture == nullptr);
        EXPECT_EQ(std::memcmp(&fromPack.uv, &fromFace.uv, sizeof(Rect)), 0) << glyph.character;
        EXPECT_EQ(std::memcmp(&fromPack.bounds, &fromFace.bounds, sizeof(Rect)), 0) << glyph.character;
    }
    const GlyphAtlas::Entry& first = read.Get(Font::Default().Shape(U"a").front().id);
    const GlyphAtlas::Entry& again = made.Get(Font::Default().Shape(U"a").front().id);
    const std::span<const std::uint8_t> a = first.texture->Pixels(), b = again.texture->Pixels();
    EXPECT_TRUE(std::ranges::equal(a, b));
}

using UiText = UiFixture;

TEST_F(UiText, ShrinksRatherThanSplitAWord) {
    Show("{name: label, text: Extraordinary, fontSize: 60, size: [300, 400]}");
    const auto label = Get<Text>("label");
    // The size shrinks in proportion to the width: a word 400 wide at size 60 would come down to
    // 60 * 300 / 400 = 45 to fit the 300 units.
    EXPECT_NEAR(label->FittedFontSize(), 60 * 300 / label->PreferredWidth(), 1);
    EXPECT_FALSE(label->Overflows());
}

TEST_F(UiText, AKeyFollowsTheLanguageUntilATextIsSet) {
    Translator::Install({.translate = [](std::string_view) { return "Hi"; }});
    Show("{name: keyed, key: greeting, size: auto}, {name: replaced, key: greeting}");
    const float width = Get<RectTransform>("keyed")->Size().x;
    Get<Text>("replaced")->SetText("Mine");

    Translator::Install({.translate = [](std::string_view) { return "Buenos días"; }});
    // The new text is longer, and the step lets the automatic size follow it before the width is
    // read.
    scene.Step();
    EXPECT_EQ(Get<Text>("keyed")->GetText(), "Buenos días");
    EXPECT_GT(Get<RectTransform>("keyed")->Size().x, 2 * width);
    EXPECT_EQ(Get<Text>("replaced")->GetText(), "Mine");
    // The translator would otherwise outlive this test and answer for the labels of later ones.
    Translator::Install({});
}

TEST_F(UiText, ShowsASpriteWhoseAssetIsLoadedLater) {
    Show(R"({name: label, text: '<sprite="Latecomer" index=0>'})");
    EXPECT_TRUE(Get<Text>("label")->GetMesh().empty());
    Content::AddText("test/Latecomer.asset", "{asset: SpriteAsset, sprites: [glyphs/star]}");
    // Loading the asset is what changes the label: it is neither rebuilt nor stepped between the
    // two looks at its mesh. Index 0 picks the first sprite of the list, the star.
    Assets::Get<SpriteAsset>("test/Latecomer.asset");
    const GraphicMesh& mesh = Get<Text>("label")->GetMesh();
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_EQ(mesh[0].texture, Assets::Get<Sprite>("glyphs/star")->texture.Get());
}
