#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/sprite.h"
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

    std::vector<std::uint8_t> Pixels(const Asset<Sprite>& sprite) {
        const std::span<const std::uint8_t> pixels = sprite->texture->Pixels();
        return {pixels.begin(), pixels.end()};
    }

    TestScene scene;
    TemporaryFolder folder;
};

TEST_F(PictureFiles, AnSvgIsDrawnAtTheSizeItGivesAsOnceItWasReadWhole) {
    const struct {
        std::string size;
        int width, height;
    } cases[] = {{R"(width="20" height="10")", 20, 10}, {R"(width="40px" height="20px")", 40, 20}, {"", 20, 10}};
    const auto fileOf = [](std::size_t i) { return "sprites/test/square" + std::to_string(i) + ".svg"; };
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
    Add({{"sprites/test/late.svg", Svg(R"(width="20" height="10")")}});
    const Asset<Sprite> sprite = Assets::Get<Sprite>("sprites/test/late");
    folder.Write("sprites/test/late.svg", Svg(R"(width="20" height="10")", "#0000ff"));
    EXPECT_EQ(Pixels(sprite)[2], 255);
    EXPECT_EQ(Pixels(sprite)[0], 0);
}

TEST_F(PictureFiles, AFileThatCannotBeRasterisedIsAnErrorAndAClearPictureOfItsSize) {
    Add({{"sprites/test/text.svg", "not a picture"}, {"sprites/test/grown.svg", Svg(R"(width="20" height="10")")}});
    EXPECT_FALSE(Assets::Find("sprites/test/text"));
    EXPECT_EQ(scene.TakeErrors().size(), 1);

    // A file that changed its size since it was read.
    const Asset<Sprite> sprite = Assets::Get<Sprite>("sprites/test/grown");
    folder.Write("sprites/test/grown.svg", Svg(R"(width="40" height="20")"));
    EXPECT_EQ(Pixels(sprite).size(), 20u * 10 * 4);
    EXPECT_EQ(Pixels(sprite)[0], 255);
    EXPECT_EQ(scene.TakeErrors().size(), 1);
}

}  // namespace
