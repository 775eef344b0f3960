/*
 * Keeps a picture's pixels in memory, whether painted at first need, handed over already painted
 * or written in rectangles, and notes which rows changed for the graphics device. `Pixels` calls
 * `Ready`, runs the painter once and stores its picture through `SetPixels`; `SetPainted` takes
 * such a picture from elsewhere and drops the painter.
 */
#include "engine/render/texture.h"

#include <cstring>
#include <stdexcept>

Texture::Texture(int width, int height, Format format)
    : _width(Math::Max(width, 1)), _height(Math::Max(height, 1)), _format(format) {}

Texture::Texture(const Bitmap& picture) : Texture(picture.width, picture.height, [picture] { return picture; }, true) {}

Texture::Texture(int width, int height, std::function<Bitmap()> painter, bool paintsApart) : Texture(width, height) {
    _mipmapped = true;
    _paintsApart = paintsApart;
    _painter = std::move(painter);
}

Texture::Texture(int width, int height, std::function<void()> ready, std::function<Bitmap()> painter)
    : Texture(width, height, std::move(painter), true) {
    _ready = std::move(ready);
}

namespace {

std::function<void(Texture&)>& AheadPainter() {
    static std::function<void(Texture&)> painter;
    return painter;
}

}  // namespace

void Texture::Ready() {
    // The function is taken out before it runs, so a second call finds nothing to do.
    if (_ready) std::exchange(_ready, nullptr)();
}

void Texture::PaintAhead() {
    if (AheadPainter() && PaintsApart() && !_ahead) AheadPainter()(*this);
}

void Texture::SetAheadPainter(std::function<void(Texture&)> painter) {
    AheadPainter() = std::move(painter);
}

bool Texture::PaintingAhead() {
    return static_cast<bool>(AheadPainter());
}

void Texture::SetPainted(std::vector<std::uint8_t> pixels) {
    _ready = nullptr;
    _painter = nullptr;
    _pixels = std::move(pixels);
    _pixels.resize(static_cast<std::size_t>(_width) * _height * BytesPerPixel());
    _changedRows = {0, _height};
    _rowsWritten = _height;
}

int Texture::HeightOnDevice() const {
    // With a height of 1024 and 200 rows written this goes to 512, then 256, and stops, as 128
    // would not hold them. With 256 written it stops at 512, since 256 would leave no clear row
    // below.
    int height = _height;
    while (_fillsFromTop && !_mipmapped && height % 2 == 0 && height / 2 > _rowsWritten) height /= 2;
    return height;
}

void Texture::SetPixels(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x + width > _width || y + height > _height) {
        throw std::out_of_range("The pixels do not fit into the texture");
    }
    // Painted first, or a later painting would cover what is written here. `Pixels` has emptied
    // `_painter` by the time it calls back into this method, so the two do not go round in a
    // circle.
    if (_painter) Pixels();
    _rowsWritten = Math::Max(_rowsWritten, y + height);
    HoldRows(HeightOnDevice());
    std::size_t rowBytes = width * BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        std::memcpy(&_pixels[((y + row) * _width + x) * BytesPerPixel()], pixels + row * rowBytes, rowBytes);
    }
    // One span covers all changes: rows 10 to 20 and then 50 to 60 become 10 to 60, with the
    // untouched rows between.
    bool hadChanges = _changedRows.end > _changedRows.first;
    _changedRows = {hadChanges ? Math::Min(_changedRows.first, y) : y, Math::Max(_changedRows.end, y + height)};
}

void Texture::HoldRows(int rows) {
    // Only ever more: rows once held stay, whatever they hold.
    const std::size_t bytes = static_cast<std::size_t>(_width) * rows * BytesPerPixel();
    if (_pixels.size() < bytes) _pixels.resize(bytes);
}

std::span<const std::uint8_t> Texture::Pixels() {
    HoldRows(_height);
    if (_painter) {
        Ready();
        Bitmap picture = std::exchange(_painter, nullptr)();
        SetPixels(0, 0, picture.width, picture.height, reinterpret_cast<const std::uint8_t*>(picture.pixels.data()));
    }
    return _pixels;
}

std::span<const std::uint8_t> Texture::HeldPixels() {
    if (_painter) return Pixels();
    HoldRows(HeightOnDevice());
    return std::span<const std::uint8_t>(_pixels).first(static_cast<std::size_t>(_width) * HeightOnDevice() *
                                                        BytesPerPixel());
}
