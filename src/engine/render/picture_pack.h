#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

/// The SVG pictures of the content as rasterised, which the content build writes so that a picture is read in place of
/// rasterised when it is first drawn. The SVG files stay the source: a picture is read only while its file holds the
/// very text that was rasterised (its size and a hash of its bytes are compared as it is painted), and any other is
/// rasterised as before. Opening a pack reads its index alone; each picture is read when it is painted.
class PicturePack {
public:
    /// The size at which an SVG text is drawn, when its `<svg>` element gives it in whole pixels.
    static std::optional<Vector2Int> SvgSize(std::string_view text);
    /// Rasterises a content file at the size that it was announced at: what does not fit is left out, what is missing
    /// clear.
    static Bitmap Rasterize(const std::string& file, Vector2Int size);
    /// The same of the file at `path`, which `file` names in the content.
    static Bitmap Rasterize(const std::string& file, Vector2Int size, const std::string& path);
    /// A pack of every SVG file of the mounted content that gives its size, each rasterised.
    static std::string Build();
    /// The same of some of them.
    static std::string Build(const std::vector<std::string>& files);

    /// The pack that pictures are read from; until one is used, or while it is missing or damaged, every picture is
    /// rasterised.
    static bool Use(const std::filesystem::path& file);
    static const PicturePack& InUse();

    /// Reads a pack's index. A missing or damaged pack, or one of another version, leaves this empty and answers
    /// false.
    bool Open(const std::filesystem::path& file);
    /// The paths of the packed files, sorted.
    std::vector<std::string> Paths() const;
    /// The picture of `file` at `size` while `text` is the text that was packed; none otherwise, or when its pixels
    /// cannot be read. It may be asked from any thread.
    std::optional<Bitmap> Find(std::string_view file, std::string_view text, Vector2Int size) const;

private:
    struct Entry {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        Vector2Int pixels;
        std::uint64_t offset = 0;  ///< Of its pixels in the pack's file.
        std::uint64_t pixelsHash = 0;
    };

    std::shared_ptr<const Files::OpenFile> _file;
    std::map<std::string, Entry, std::less<>> _entries;
};
