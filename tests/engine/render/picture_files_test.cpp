#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_pack.h"
#include "engine/core/temporary_folder.h"
#include "engine/data/data_bytes.h"
#include "engine/render/gl/device_texture.h"
#include "engine/render/picture_pack.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "support/test_scene.h"

namespace {

constexpr std::string_view RED_SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" {} viewBox="0 0 20 10" data-border="1 2 3 4">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
</svg>
)";

std::string Svg(std::string_view size, std::string_view colour = "#ff0000") {
    std::string text(RED_SQUARE);
    text.replace(text.find("{}"), 2, size);
    text.replace(text.find("#ff0000"), 7, colour);
    return text;
}

/// Pictures of a content folder of their own, beside the shipped one.
class PictureFiles : public testing::Test {
protected:
    /// Mounts the folder once the files are written.
    void Add(std::initializer_list<std::pair<std::string, std::string>> files) {
        for (const auto& [file, text] : files) folder.Write(file, text);
        Content::Mount(folder.Path().string());
    }

    /// A content path of this fixture's own: the content's files stay mounted for the whole process, and the first
    /// folder mounted with a path keeps it, so that no two fixtures, nor two runs of one test, may share one.
    std::string File(std::string_view name) const { return root + std::string(name); }

    std::vector<std::uint8_t> Pixels(const Asset<Sprite>& sprite) {
        const std::span<const std::uint8_t> pixels = sprite->texture->Pixels();
        return {pixels.begin(), pixels.end()};
    }

    TestScene scene;
    TemporaryFolder folder;

private:
    static inline int made = 0;
    const std::string root = fmt::format("sprites/test/{}/", ++made);
};

TEST_F(PictureFiles, AnSvgIsDrawnAtTheSizeItGivesAsOnceItWasReadWhole) {
    const struct {
        std::string size;
        int width, height;
    } cases[] = {{R"(width="20" height="10")", 20, 10}, {R"(width="40px" height="20px")", 40, 20}, {"", 20, 10}};
    const auto fileOf = [this](std::size_t i) { return File("square" + std::to_string(i) + ".svg"); };
    for (std::size_t i = 0; i < std::size(cases); ++i) folder.Write(fileOf(i), Svg(cases[i].size));
    Content::Mount(folder.Path().string());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = fileOf(i);
        const Asset<Sprite> sprite = Assets::Get<Sprite>(file.substr(0, file.size() - 4));
        EXPECT_EQ(sprite->texture->Width(), cases[i].width) << cases[i].size;
        EXPECT_EQ(sprite->texture->Height(), cases[i].height) << cases[i].size;
        EXPECT_EQ(sprite->border, Vector4(1, 2, 3, 4)) << cases[i].size;

        const std::optional<Bitmap> whole = Bitmap::Load(folder.Path() / file);
        ASSERT_TRUE(whole);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(whole->pixels.data());
        EXPECT_EQ(Pixels(sprite), std::vector<std::uint8_t>(bytes, bytes + whole->pixels.size() * 4)) << cases[i].size;
        EXPECT_EQ(whole->At(0, 0), Color32(255, 0, 0)) << cases[i].size;
    }
}

TEST_F(PictureFiles, AnSvgThatGivesItsSizeIsRasterisedWhenItIsFirstDrawn) {
    Add({{File("late.svg"), Svg(R"(width="20" height="10")")}});
    const Asset<Sprite> sprite = Assets::Get<Sprite>(File("late"));
    folder.Write(File("late.svg"), Svg(R"(width="20" height="10")", "#0000ff"));
    EXPECT_EQ(Pixels(sprite)[2], 255);
    EXPECT_EQ(Pixels(sprite)[0], 0);
}

// Loaded, it is not painted; painted ahead with a window open, it is painted from the text that its file held as it
// was asked for, and its first frame takes that painting: here the pack's red square, though the file is blue by the
// time it is drawn.
TEST_F(PictureFiles, WithAWindowOpenAnSvgPaintedAheadIsOfTheTextThatItsFileHeldThen) {
    Add({{File("early.svg"), Svg(R"(width="20" height="10")")}});
    ASSERT_TRUE(PicturePack::Use(folder.Write("pictures.pack", PicturePack::Build({File("early.svg")}))));
    {
        Window window({.offscreen = true});
        const Asset<Sprite> sprite = Assets::Get<Sprite>(File("early"));
        EXPECT_FALSE(sprite->texture->Ahead());
        sprite->texture->PaintAhead();
        EXPECT_TRUE(sprite->texture->Ahead());
        folder.Write(File("early.svg"), Svg(R"(width="20" height="10")", "#0000ff"));
        Gl::BindTexture(sprite->texture.Get());
        EXPECT_FALSE(sprite->texture->Ahead());
        EXPECT_EQ(Pixels(sprite)[0], 255);
        EXPECT_EQ(Pixels(sprite)[2], 0);
    }
    PicturePack::Use({});
}

TEST_F(PictureFiles, AFileThatCannotBeRasterisedIsAnErrorAndAClearPictureOfItsSize) {
    Add({{File("text.svg"), "not a picture"}, {File("grown.svg"), Svg(R"(width="20" height="10")")}});
    EXPECT_FALSE(Assets::Find(File("text")));
    EXPECT_EQ(scene.TakeErrors().size(), 1);

    // A file that changed its size since it was read.
    const Asset<Sprite> sprite = Assets::Get<Sprite>(File("grown"));
    folder.Write(File("grown.svg"), Svg(R"(width="40" height="20")"));
    EXPECT_EQ(Pixels(sprite).size(), 20u * 10 * 4);
    EXPECT_EQ(Pixels(sprite)[0], 255);
    EXPECT_EQ(scene.TakeErrors().size(), 1);
}

// A picture is read from the pack in use while its file holds the text that was packed, and rasterised once it holds
// another; the pack's own pixels here differ from the file's in one byte, sealed with their hash, so that it shows
// which was read.
TEST_F(PictureFiles, APictureIsReadFromThePackWhileItsFileIsTheOnePacked) {
    Add({{File("packed.svg"), Svg(R"(width="20" height="10")")},
         {File("edited.svg"), Svg(R"(width="8" height="8")", "#0000ff")}});
    const std::string bytes = PicturePack::Build({File("packed.svg"), File("edited.svg")});
    const std::size_t mark = std::string_view("oravine picture pack\n").size();
    std::size_t position = mark;
    std::string_view index;
    ASSERT_TRUE(ContentPack::ReadChecked(bytes, position, index));
    std::string pixels = bytes.substr(position, 20 * 10 * 4);
    ASSERT_EQ(static_cast<std::uint8_t>(pixels[0]), 255);
    std::string hashOfPacked;
    DataNodeBytes::WriteCount(hashOfPacked, ContentPack::Hash(pixels));
    pixels[0] = 7;
    std::string resealedHash;
    DataNodeBytes::WriteCount(resealedHash, ContentPack::Hash(pixels));
    std::string resealedIndex(index);
    ASSERT_NE(resealedIndex.find(hashOfPacked), std::string::npos);
    resealedIndex.replace(resealedIndex.find(hashOfPacked), hashOfPacked.size(), resealedHash);
    std::string resealed = bytes.substr(0, mark);
    ContentPack::WriteChecked(resealed, resealedIndex);
    resealed += pixels + bytes.substr(position + pixels.size());
    const std::filesystem::path pack = folder.Write("pictures.pack", resealed);
    ASSERT_TRUE(PicturePack::Use(pack));
    folder.Write(File("edited.svg"), Svg(R"(width="8" height="8")", "#00ff00"));

    EXPECT_EQ(Pixels(Assets::Get<Sprite>(File("packed")))[0], 7);
    const std::vector<std::uint8_t> edited = Pixels(Assets::Get<Sprite>(File("edited")));
    EXPECT_EQ(std::vector(edited.begin(), edited.begin() + 3), (std::vector<std::uint8_t>{0, 255, 0}));
    EXPECT_FALSE(PicturePack::InUse().Find(File("packed.svg"), Svg(R"(width="20" height="10")"), {10, 10}));
    PicturePack::Use({});
}

// A pack that is cut short, grown, of another kind or whose index runs past its end is not used.
TEST_F(PictureFiles, ADamagedPictureGoesUnused) {
    Add({{File("packed.svg"), Svg(R"(width="20" height="10")")}});
    const std::string bytes = PicturePack::Build({File("packed.svg")});
    std::string longIndex = bytes;
    longIndex[std::string_view("oravine picture pack\n").size() + 6] = 1;
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, 30), bytes.substr(0, bytes.size() - 1), bytes + "x", "x" + bytes, longIndex}) {
        PicturePack pack;
        EXPECT_FALSE(pack.Open(folder.Write("damaged.pack", damaged))) << damaged.size();
    }
    PicturePack whole;
    EXPECT_TRUE(whole.Open(folder.Write("whole.pack", bytes)));
    EXPECT_EQ(whole.Paths(), std::vector<std::string>{File("packed.svg")});
}

// Each byte of a pack in turn changed in one bit: the picture reads as packed or not at all. And a pack that the build
// replaces while it is in use keeps giving the pictures of the index that was read, not the bytes at their places in
// the new file.
TEST_F(PictureFiles, APictureIsReadAsPackedOrNotAtAll) {
    const std::string red = Svg(R"(width="4" height="2")");
    Add({{File("packed.svg"), red}, {File("other.svg"), Svg(R"(width="4" height="2")", "#0000ff")}});
    const std::string bytes = PicturePack::Build({File("packed.svg")});
    PicturePack whole;
    ASSERT_TRUE(whole.Open(folder.Write("whole.pack", bytes)));
    const std::optional<Bitmap> packed = whole.Find(File("packed.svg"), red, {4, 2});
    ASSERT_TRUE(packed);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        PicturePack pack;
        if (!pack.Open(folder.Write("damaged.pack", damaged))) continue;
        const std::optional<Bitmap> read = pack.Find(File("packed.svg"), red, {4, 2});
        EXPECT_TRUE(!read || read->pixels == packed->pixels) << at;
    }

    const std::string replaced = PicturePack::Build({File("other.svg"), File("packed.svg")});
    folder.Write("replaced.pack", replaced);
    std::filesystem::rename(folder.Path() / "replaced.pack", folder.Path() / "whole.pack");
    const std::optional<Bitmap> after = whole.Find(File("packed.svg"), red, {4, 2});
    EXPECT_TRUE(after && after->pixels == packed->pixels);
}

}  // namespace
