/*
 * Answers colour names from the documents under the palette folder, which are read into one shared
 * map at the first lookup. Registering at start-up reserves that folder and hands the lookup to
 * the colour code.
 */
#include "engine/render/models/palette.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/core/immortal.h"
#include "engine/data/field_codec.h"

namespace {

constexpr std::string_view FOLDER = "palette/";
constexpr Color SUNLIT{1, 1, 0.9f};
constexpr Color SHADED{0.78f, 0.8f, 0.87f};

[[maybe_unused]] const bool REGISTERED = Content::ReserveFolder(FOLDER) && SetNamedColors(Palette::Find);

struct NamedColors : std::map<std::string, Color, std::less<>> {};

// The first entry of a name wins; a later one is reported and dropped.
void AddColors(NamedColors& colors, const DataNode& document) {
    for (const auto& [name, value] : document.Entries()) {
        std::optional<Color> color = Color::Parse(value.Text());
        if (!color) {
            Content::ReportError(value.location, "'" + value.Text() + "' is no colour");
        } else if (!colors.emplace(name, *color).second) {
            Content::ReportError(value.location, "the palette already has '" + name + "'");
        }
    }
}

const NamedColors& Colors() {
    auto& colors = ProcessWide<NamedColors>();
    if (colors.empty()) {
        for (const std::string& file : Content::ListFiles(FOLDER)) {
            for (const DataNode& document : Content::ParseFile(file)) AddColors(colors, document);
        }
    }
    return colors;
}

}  // namespace

// Strips one sign from the end and resolves the rest first, so "stone+-" is lightened, then
// darkened. An unknown base gives nothing, whatever signs follow.
std::optional<Color> Palette::Find(std::string_view name) {
    if (name.ends_with('+') || name.ends_with('-')) {
        std::optional<Color> base = Find(name.substr(0, name.size() - 1));
        if (!base) return std::nullopt;
        // Blending towards the sunlit colour would shift alpha too, so the base's is put back.
        return name.ends_with('+') ? Lerp(*base * 1.06f, SUNLIT, 0.16f).WithAlpha(base->a) : *base * SHADED;
    }
    if (name.starts_with('#')) return Color::Parse(name);
    auto entry = Colors().find(name);
    return entry == Colors().end() ? std::nullopt : std::optional(entry->second);
}
