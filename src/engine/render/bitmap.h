#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/color.h"

/// A colour in four bytes, with straight alpha.
struct Color32 {
    Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 255, g = 255, b = 255, a = 255;

private:
    static std::uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(Math::Min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

/// A picture in main memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// Reads a PNG or an SVG file.
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    bool SavePng(const std::filesystem::path& file) const;

    Color32& At(int x, int y) { return pixels[y * width + x]; }
    Color32 At(int x, int y) const { return pixels[y * width + x]; }
    /// Averaged down to half the width and height.
    Bitmap Halved() const;
    /// Lays another picture over this one, its top left corner at (x, y).
    void Draw(const Bitmap& picture, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};
