/*
 * Rasterises SVG pictures ahead of time into one string of bytes, and later gives them back from a
 * file of those bytes. Build writes an index and then the pixels; Open reads the index and works
 * out where each picture's pixels start; Find compares a request with its entry before it reads
 * them. Use and InUse share one pack across the process. Open changes the entries without a lock,
 * so it has to be done before other threads call Find.
 */
#include "engine/render/picture_pack.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "engine/assets/content.h"
#include "engine/assets/content_pack.h"
#include "engine/core/files.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/data_bytes.h"

namespace {

// A pack: the mark, the index as a checked part (the version, the count of pictures, then each picture's path, the
// size and hash of its text, its width and height and the hash of its pixels), then the pixels of each picture in
// turn, four bytes to a pixel with straight alpha, rows from the top.
constexpr std::string_view MARK = "oravine picture pack\n";
/// Goes up whenever the form of the bytes or of what rasterising gives changes.
constexpr std::uint64_t VERSION = 2;

// The view points into the bitmap's own pixels, so it holds only while the bitmap lives and its
// pixels are not resized.
std::string_view PixelBytes(const Bitmap& picture) {
    return {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Color32)};
}

/// An attribute of the `<svg>` element that is a whole number of pixels, such as `width="256"`.
std::optional<int> PixelAttribute(std::string_view element, std::string_view name) {
    // The space in front keeps a search for width from matching the end of stroke-width.
    const std::string opening = " " + std::string(name) + "=\"";
    const std::size_t start = element.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view value = element.substr(start + opening.size());
    value = value.substr(0, value.find('"'));
    if (value.ends_with("px")) value.remove_suffix(2);
    const std::optional<int> pixels = ParseInt(value);
    // Zero and negative sizes count as not given, so no bitmap is made from them.
    return pixels && *pixels > 0 ? pixels : std::nullopt;
}

// The path is kept beside the pack so that Use can tell a repeated request from a new one.
struct PackInUse {
    std::filesystem::path file;
    PicturePack pack;
};

}  // namespace

std::optional<Vector2Int> PicturePack::SvgSize(std::string_view text) {
    const std::size_t start = text.find("<svg");
    // Without an opening tag the end is npos as well, so the one check below covers both cases. An
    // element with width="64" height="32px" gives 64 x 32.
    const std::size_t end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view element = text.substr(start, end - start);
    const std::optional<int> width = PixelAttribute(element, "width");
    const std::optional<int> height = PixelAttribute(element, "height");
    if (!width || !height) return std::nullopt;
    return Vector2Int{*width, *height};
}

Bitmap PicturePack::Rasterize(const std::string& file, Vector2Int size) {
    return Rasterize(file, size, Content::FullPath(file).value_or(""));
}

Bitmap PicturePack::Rasterize(const std::string& file, Vector2Int size, const std::string& path) {
    std::optional<Bitmap> picture = Bitmap::Load(path);
    if (!picture) {
        Log::Error("{}: not a readable picture", file);
        // The result has the announced size even on failure: Build writes that size into the
        // index, and a bitmap of another size would shift the pixels of the pictures after it.
        return Bitmap(size.x, size.y);
    }
    if (picture->width == size.x && picture->height == size.y) return std::move(*picture);
    Log::Error("{}: drawn at {} x {} where it gives {} x {}", file, picture->width, picture->height, size.x, size.y);
    Bitmap fitted(size.x, size.y);
    fitted.Draw(*picture, 0, 0);
    return fitted;
}

std::string PicturePack::Build() {
    std::vector<std::string> files;
    for (const std::string& file : Content::ListFiles("")) {
        if (file.ends_with(".svg")) files.push_back(file);
    }
    return Build(files);
}

std::string PicturePack::Build(const std::vector<std::string>& files) {
    struct Picture {
        std::string file;
        std::string text;
        Vector2Int size;
        Bitmap pixels;
    };
    std::vector<Picture> pictures;
    for (const std::string& file : files) {
        std::string text = Content::ReadFile(file).value_or("");
        // The size is a value and not a view of the text, so the text can be moved away here.
        // Files that give no size are left out of the pack.
        if (const std::optional<Vector2Int> size = SvgSize(text))
            pictures.push_back({file, std::move(text), *size, {}});
    }
    // Side by side: each reads its own file alone.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> done;
    constexpr unsigned MOST_THREADS = 8;
    // hardware_concurrency may answer 0 when the number is unknown; the clamp then still starts
    // one thread.
    for (unsigned thread = 0; thread < std::clamp(std::thread::hardware_concurrency(), 1u, MOST_THREADS); ++thread) {
        done.push_back(std::async(std::launch::async, [&] {
            // The atomic counter hands each index to one thread alone, and the vector no longer
            // grows, so the threads write to separate elements without a lock.
            for (std::size_t i; (i = next++) < pictures.size();) {
                pictures[i].pixels = Rasterize(pictures[i].file, pictures[i].size);
            }
        }));
    }
    // Waits until the pixels are complete before they are hashed below, and passes on an exception
    // thrown in a thread.
    for (std::future<void>& each : done) each.get();

    std::string index;
    DataNodeBytes::WriteCount(index, VERSION);
    DataNodeBytes::WriteCount(index, pictures.size());
    // Gathered in the same order as the index entries. The index stores no offsets, so Open relies
    // on this order to find them.
    std::string pixels;
    for (const Picture& picture : pictures) {
        DataNodeBytes::WriteText(index, picture.file);
        DataNodeBytes::WriteCount(index, picture.text.size());
        DataNodeBytes::WriteCount(index, ContentPack::Hash(picture.text));
        DataNodeBytes::WriteCount(index, picture.size.x);
        DataNodeBytes::WriteCount(index, picture.size.y);
        DataNodeBytes::WriteCount(index, ContentPack::Hash(PixelBytes(picture.pixels)));
        pixels.append(PixelBytes(picture.pixels));
    }
    std::string pack(MARK);
    ContentPack::WriteChecked(pack, index);
    return pack + pixels;
}

bool PicturePack::Use(const std::filesystem::path& file) {
    PackInUse& inUse = ProcessWide<PackInUse>();
    if (inUse.file == file) return !inUse.pack._entries.empty();
    // Remembered even if opening fails, so a missing pack is not tried again on each call with the
    // same path.
    inUse.file = file;
    return inUse.pack.Open(file);
}

const PicturePack& PicturePack::InUse() {
    return ProcessWide<PackInUse>().pack;
}

bool PicturePack::Open(const std::filesystem::path& file) {
    _entries.clear();
    // Held open, so that the pixels are read from the pack that the index was read from, even when the build replaces
    // it meanwhile.
    _file = std::make_shared<const Files::OpenFile>(file);
    const ContentPack::ReadAt read = [&](std::uint64_t offset, std::uint64_t size) {
        return _file->Read(offset, size);
    };
    // Starts after the mark; once the index is read it stands at the first pixel, and the loop
    // below moves it on from picture to picture.
    std::uint64_t offset = MARK.size();
    const std::optional<std::string> index =
        read(0, MARK.size()).value_or("") == MARK ? ContentPack::ReadChecked(read, offset) : std::nullopt;
    if (!index) {
        _file.reset();
        return false;
    }
    const std::uint64_t fileSize = _file->Size();

    std::size_t position = 0;
    std::uint64_t version = 0, count = 0;
    if (!DataNodeBytes::ReadCount(*index, position, version) || version != VERSION ||
        !DataNodeBytes::ReadCount(*index, position, count)) {
        _file.reset();
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view path;
        Entry entry;
        std::uint64_t width = 0, height = 0;
        // With both sides at most INT32_MAX the product fits in 64 bits, and holding it to the
        // file's size keeps a damaged entry from asking Find for a huge bitmap.
        if (!DataNodeBytes::ReadText(*index, position, path) ||
            !DataNodeBytes::ReadCount(*index, position, entry.size) ||
            !DataNodeBytes::ReadCount(*index, position, entry.hash) ||
            !DataNodeBytes::ReadCount(*index, position, width) || !DataNodeBytes::ReadCount(*index, position, height) ||
            !DataNodeBytes::ReadCount(*index, position, entry.pixelsHash) || width > INT32_MAX || height > INT32_MAX ||
            width * height > fileSize) {
            _entries.clear();
            _file.reset();
            return false;
        }
        entry.pixels = {static_cast<int>(width), static_cast<int>(height)};
        // If the pixels begin at 1000 and the first picture is 2 x 3, it takes 24 bytes and the
        // next one starts at 1024.
        entry.offset = offset;
        offset += width * height * sizeof(Color32);
        // The path is a view into the index, which ends with this function; the map's key is a
        // string of its own.
        _entries.emplace(path, entry);
    }
    // The index must be used up and the pixels must end exactly where the file does, so a pack cut
    // short or with bytes added is refused whole.
    if (position != index->size() || offset != fileSize) {
        _entries.clear();
        _file.reset();
        return false;
    }
    return true;
}

std::vector<std::string> PicturePack::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _entries) paths.push_back(path);
    return paths;
}

std::optional<Bitmap> PicturePack::Find(std::string_view file, std::string_view text, Vector2Int size) const {
    // The map's transparent comparison takes the view as it is, without building a string for the
    // search.
    const auto found = _entries.find(file);
    if (found == _entries.end()) return std::nullopt;
    const Entry& entry = found->second;
    // The cheap comparisons come first, so the text is hashed only when its length and the
    // picture's size already agree.
    if (entry.size != text.size() || entry.pixels != size || entry.hash != ContentPack::Hash(text)) return std::nullopt;
    Bitmap picture(size.x, size.y);
    const std::uint64_t bytes = picture.pixels.size() * sizeof(Color32);
    const std::optional<std::string> pixels = _file ? _file->Read(entry.offset, bytes) : std::nullopt;
    // Open does not look at the pixels, so they are checked here, as they are read. Any mismatch
    // answers none, and the caller can rasterise instead.
    if (!pixels || pixels->size() != bytes || ContentPack::Hash(*pixels) != entry.pixelsHash) return std::nullopt;
    // The byte count was compared above, so the copy fills the bitmap exactly.
    std::memcpy(static_cast<void*>(picture.pixels.data()), pixels->data(), bytes);
    return picture;
}
