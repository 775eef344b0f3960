/*
 * Converts colours between float channels, hex text, packed bytes and hue, saturation and value.
 * Parse tries names and hex digits and reports failure as an empty optional. Packed and the hex
 * writers share ToByte, so channels outside 0 to 1 are clamped there instead of spilling into a
 * neighbouring byte.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/core/text.h"

namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::WHITE},
    {"black", Color::BLACK},
    {"clear", Color::CLEAR},
    {"gray", Color::GRAY},
    {"grey", Color::GRAY},
    {"red", Color::RED},
    {"green", Color::GREEN},
    {"blue", Color::BLUE},
    {"yellow", Color::YELLOW},
    {"cyan", Color::CYAN},
    {"magenta", Color::MAGENTA},
    {"orange", Color::FromRgb(0xFFA500)},
    {"purple", Color::FromRgb(0xA020F0)},
};

std::uint32_t ToByte(float channel) {
    return Math::RoundToInt(Math::Clamp01(channel) * 255);
}

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const std::size_t width = count > 4 ? 2 : 1;
    // Alpha starts at 255, so the forms with three or six digits come out opaque.
    int channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count / width; ++i) {
        const char* start = digits.data() + i * width;
        std::uint8_t value = 0;
        // from_chars stops at the first character that is no hex digit, so comparing the end
        // pointer rejects "1G", which would otherwise read as 1.
        if (std::from_chars(start, start + width, value, 16).ptr != start + width) return std::nullopt;
        // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, which is 0x88, and F
        // reaches the full 255.
        channels[i] = width == 1 ? value * 17 : value;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    // Each channel is the same trapezoid over the six hue sectors, shifted. For hue 0 at full
    // saturation and value, red has sector 5, clamps to 0 and stays 1; green (3) and blue (1)
    // clamp to 1 and drop to 0.
    const auto channel = [&](float shift) {
        const float sector = Math::Repeat(shift + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(Math::Min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const std::string lowered = ToLower(text);
    // Names go before bare hex digits; after a "#" they are not tried.
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == lowered) return color;
    }
    return ParseHex(text);
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}
std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

Vector3 Color::ToHsv() const {
    const float value = Math::Max(r, Math::Max(g, b));
    const float chroma = value - Math::Min(r, Math::Min(g, b));
    // Greys and black have no hue, and leaving here avoids dividing by a zero chroma or value.
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // Repeat wraps the negative sectors between magenta and red: magenta gives -1, so its hue is
    // 5/6.
    return {Math::Repeat(sector / 6, 1), chroma / value, value};
}

std::uint32_t Color::Packed() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}
