// Serves the PNG and SVG files of the content as sprites and textures.

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/picture_pack.h"
#include "engine/render/sprite.h"

namespace {

constexpr std::string_view ENDINGS[] = {".svg", ".png"};

std::optional<std::string> FileOf(const std::string& address) {
    for (std::string_view ending : ENDINGS) {
        if (std::string file = address + std::string(ending); Content::FullPath(file)) return file;
    }
    return std::nullopt;
}

/// What painting an SVG picture reads of the content: its file's text and where the file lies.
struct SvgSource {
    std::string text;
    std::string path;
};

/// An SVG picture as the content build rasterised it, while its file is the one rasterised; otherwise rasterised here.
Bitmap Paint(const std::string& file, const SvgSource& source, Vector2Int size) {
    if (std::optional<Bitmap> packed = PicturePack::InUse().Find(file, source.text, size)) return std::move(*packed);
    return PicturePack::Rasterize(file, size, source.path);
}

/// An SVG file that gives its size is rasterised only once it is first drawn, or with a window open once something that
/// shows it comes on: most pictures that a screen refers to show in some of its states alone, and a start loads many
/// screens before it shows one. Its file is read on the thread that makes it ready, and nothing else, so that it
/// paints on any thread.
Asset<Texture> ReadTexture(const std::string& file, const std::string& text) {
    if (const std::optional<Vector2Int> size = file.ends_with(".svg") ? PicturePack::SvgSize(text) : std::nullopt) {
        auto source = std::make_shared<SvgSource>();
        return MakeShared<Texture>(
            size->x, size->y,
            [file, source] { *source = {Content::ReadFile(file).value_or(""), Content::FullPath(file).value_or("")}; },
            [file, source, size = *size] { return Paint(file, *source, size); });
    }
    std::optional<Bitmap> picture = Bitmap::Load(*Content::FullPath(file));
    if (!picture) {
        Log::Error("{}: not a readable picture", file);
        return nullptr;
    }
    return MakeShared<Texture>(*picture);
}

Vector4 ReadBorder(const std::string& text) {
    constexpr std::string_view ATTRIBUTE = "data-border=\"";
    Vector4 border;
    if (std::size_t start = text.find(ATTRIBUTE); start != std::string::npos) {
        std::istringstream(text.substr(start + ATTRIBUTE.size())) >> border.x >> border.y >> border.z >> border.w;
    }
    return border;
}

/// The text of an SVG file; nothing is read of a PNG.
std::string SvgText(const std::string& file) {
    return file.ends_with(".svg") ? Content::ReadFile(file).value_or("") : "";
}

Asset<AssetObject> LoadTexture(const std::string& address) {
    std::optional<std::string> file = FileOf(address);
    Asset<Texture> texture = file ? ReadTexture(*file, SvgText(*file)) : nullptr;
    if (texture) texture->SetRepeats(true);
    return texture;
}

Asset<AssetObject> LoadSprite(const std::string& address) {
    std::optional<std::string> file = FileOf(address);
    if (!file) return nullptr;
    const std::string text = SvgText(*file);
    Asset<Texture> texture = ReadTexture(*file, text);
    if (!texture) return nullptr;
    auto sprite = MakeShared<Sprite>(texture);
    sprite->border = ReadBorder(text);
    return sprite;
}

std::vector<std::string> ListPictures(std::string_view folder) {
    std::vector<std::string> addresses;
    for (const std::string& file : Content::ListFiles(folder)) {
        for (std::string_view ending : ENDINGS) {
            if (file.ends_with(ending)) addresses.push_back(file.substr(0, file.size() - ending.size()));
        }
    }
    return addresses;
}

const AssetProvider TEXTURES("textures/", LoadTexture, [] { return ListPictures("textures/"); });
const AssetProvider SPRITES("sprites/", LoadSprite, [] { return ListPictures("sprites/"); });
const AssetProvider GLYPHS("glyphs/", LoadSprite, [] { return ListPictures("glyphs/"); });
const AssetProvider KIT_SHAPES("kit/shapes/", LoadSprite, [] { return ListPictures("kit/shapes/"); });

}  // namespace
