// Serves the PNG and SVG files of the content as sprites and textures.

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"

namespace {

constexpr std::string_view ENDINGS[] = {".svg", ".png"};

std::optional<std::string> FileOf(const std::string& address) {
    for (std::string_view ending : ENDINGS) {
        if (std::string file = address + std::string(ending); Content::FullPath(file)) return file;
    }
    return std::nullopt;
}

/// An attribute of the `<svg>` element that is a whole number of pixels, such as `width="256"`.
std::optional<int> PixelAttribute(std::string_view element, std::string_view name) {
    const std::string opening = " " + std::string(name) + "=\"";
    const std::size_t start = element.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view value = element.substr(start + opening.size());
    value = value.substr(0, value.find('"'));
    if (value.ends_with("px")) value.remove_suffix(2);
    const std::optional<int> pixels = ParseInt(value);
    return pixels && *pixels > 0 ? pixels : std::nullopt;
}

/// The size at which an SVG file is drawn, when its `<svg>` element gives it in whole pixels.
std::optional<Vector2Int> SvgSize(std::string_view text) {
    const std::size_t start = text.find("<svg");
    const std::size_t end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view element = text.substr(start, end - start);
    const std::optional<int> width = PixelAttribute(element, "width");
    const std::optional<int> height = PixelAttribute(element, "height");
    if (!width || !height) return std::nullopt;
    return Vector2Int{*width, *height};
}

/// Rasterises the file, at the size that it was announced at: what does not fit is left out, what is missing clear.
Bitmap Paint(const std::string& file, Vector2Int size) {
    std::optional<Bitmap> picture = Bitmap::Load(*Content::FullPath(file));
    if (!picture) {
        Log::Error("{}: not a readable picture", file);
        return Bitmap(size.x, size.y);
    }
    if (picture->width == size.x && picture->height == size.y) return std::move(*picture);
    Log::Error("{}: drawn at {} x {} where it gives {} x {}", file, picture->width, picture->height, size.x, size.y);
    Bitmap fitted(size.x, size.y);
    fitted.Draw(*picture, 0, 0);
    return fitted;
}

/// An SVG file that gives its size is rasterised only once it is first drawn: most pictures that a screen refers to
/// show in some of its states alone, and a start loads many screens before it shows one. It reads only its file, so
/// the pictures that a frame first shows are rasterised side by side.
Asset<Texture> ReadTexture(const std::string& file, const std::string& text) {
    if (const std::optional<Vector2Int> size = file.ends_with(".svg") ? SvgSize(text) : std::nullopt) {
        return MakeShared<Texture>(
            size->x, size->y, [file, size = *size] { return Paint(file, size); }, true);
    }
    std::optional<Bitmap> picture = Bitmap::Load(*Content::FullPath(file));
    if (picture) return MakeShared<Texture>(*picture);
    Log::Error("{}: not a readable picture", file);
    return nullptr;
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
