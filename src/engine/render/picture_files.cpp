// Serves the PNG and SVG files of the content as sprites and textures.

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace {

constexpr std::string_view ENDINGS[] = {".svg", ".png"};

std::optional<std::string> FileOf(const std::string& address) {
    for (std::string_view ending : ENDINGS) {
        if (std::string file = address + std::string(ending); Content::FullPath(file)) return file;
    }
    return std::nullopt;
}

Asset<Texture> ReadTexture(const std::string& file) {
    std::optional<Bitmap> picture = Bitmap::Load(*Content::FullPath(file));
    if (picture) return MakeShared<Texture>(*picture);
    Log::Error("{}: not a readable picture", file);
    return nullptr;
}

Vector4 ReadBorder(const std::string& file) {
    constexpr std::string_view ATTRIBUTE = "data-border=\"";
    Vector4 border;
    std::string text = file.ends_with(".svg") ? Content::ReadFile(file).value_or("") : "";
    if (std::size_t start = text.find(ATTRIBUTE); start != std::string::npos) {
        std::istringstream(text.substr(start + ATTRIBUTE.size())) >> border.x >> border.y >> border.z >> border.w;
    }
    return border;
}

Asset<AssetObject> LoadTexture(const std::string& address) {
    std::optional<std::string> file = FileOf(address);
    Asset<Texture> texture = file ? ReadTexture(*file) : nullptr;
    if (texture) texture->SetRepeats(true);
    return texture;
}

Asset<AssetObject> LoadSprite(const std::string& address) {
    std::optional<std::string> file = FileOf(address);
    Asset<Texture> texture = file ? ReadTexture(*file) : nullptr;
    if (!texture) return nullptr;
    auto sprite = MakeShared<Sprite>(texture);
    sprite->border = ReadBorder(*file);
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
