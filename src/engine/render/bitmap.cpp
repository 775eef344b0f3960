/*
 * Loads, saves, halves and overlays pictures of four-byte colours, with SDL surfaces between them
 * and the files. Pixels are stored with straight alpha, but averaging and blending use
 * premultiplied colours, so that the hidden colour of a clear pixel does not bleed into its
 * neighbours.
 */
#include "engine/render/bitmap.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

Color Straight(Color color) {
    // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    return color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : Color::CLEAR;
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted) return std::nullopt;

    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Copied row by row, because SDL may pad its rows beyond the width.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(converted->pixels) + y * converted->pitch,
                    bitmap.width * sizeof(Color32));
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the pixels without copying them, and saving only reads them.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                       width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2, and a width of 1 gives 0.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Color sum = Color::CLEAR;
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 are (0, 0), (1, 0), (0, 1) and (1, 1). One opaque red pixel among
                // three clear ones gives pure red with an alpha of 0.25.
                sum = sum + Premultiplied(At(2 * x + corner % 2, 2 * y + corner / 2).ToColor());
            }
            half.At(x, y) = Straight(sum * 0.25f);
        }
    }
    return half;
}

void Bitmap::Draw(const Bitmap& picture, int x, int y) {
    // The bounds clip the picture to this one: with y at -3, drawing starts at its row 3, which
    // lands on row 0.
    for (int row = Math::Max(0, -y); row < Math::Min(picture.height, height - y); ++row) {
        for (int column = Math::Max(0, -x); column < Math::Min(picture.width, width - x); ++column) {
            Color32 over = picture.At(column, row);
            Color32& under = At(x + column, y + row);
            if (over.a == 255) {
                under = over;
            } else if (over.a > 0) {
                Color top = Premultiplied(over.ToColor());
                under = Straight(top + Premultiplied(under.ToColor()) * (1 - top.a));
            }
        }
    }
}
