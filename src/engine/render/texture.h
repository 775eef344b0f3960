#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace Gl {
class Resource;
struct PaintedAhead;
}  // namespace Gl

/// A picture for drawing. It needs no graphics device until it is first drawn. "textures/NAME" is a PNG or SVG file.
class Texture : public AssetObject {
public:
    /// `Alpha` has one byte a pixel and draws as white; `Rgba` has four, with straight alpha.
    enum class Format { Rgba, Alpha };

    /// Transparent, to be filled through `SetPixels`.
    explicit Texture(int width = 1, int height = 1, Format format = Format::Rgba);
    /// A finished picture, which also looks good when it is drawn small.
    explicit Texture(const Bitmap& picture);
    /// The same, painted only when it is first needed. A painter that reads nothing that the game changes may paint on
    /// another thread, beside the others of a frame that first draws many pictures.
    Texture(int width, int height, std::function<Bitmap()> painter, bool paintsApart = false);
    /// The same, where what the painter reads of the game is first made ready on the drawing thread, after which it
    /// may paint on another.
    Texture(int width, int height, std::function<void()> ready, std::function<Bitmap()> painter);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format GetFormat() const { return _format; }
    bool Mipmapped() const { return _mipmapped; }
    bool Repeats() const { return _repeats; }
    /// Whether it is still to be painted; and that by a painter that may run on another thread.
    bool Unpainted() const { return static_cast<bool>(_painter); }
    bool PaintsApart() const { return _painter && _paintsApart; }
    /// Makes ready what its painter reads, on the drawing thread, before it paints on another.
    void Ready();
    /// While a window is open, one that may paint apart is painted now on a painting thread, with what the device is
    /// given of it, so that the frame that first shows it finds that done: for pictures of what comes on, often long
    /// before a frame draws it. Elsewhere, and without a window, nothing happens.
    void PaintAhead();
    /// What the window paints ahead with, or nothing; for the window alone.
    static void SetAheadPainter(std::function<void(Texture&)> painter);
    /// Whether pictures are painted ahead now: what only looks for pictures to paint ahead asks first.
    static bool PaintingAhead();
    /// What paints it, while it is unpainted.
    const std::function<Bitmap()>& Painter() const { return _painter; }
    /// Takes the picture that was painted elsewhere with its painter in place of painting it: rows from the top, of
    /// its size. Empty leaves it clear, as a painter that failed does.
    void SetPainted(std::vector<std::uint8_t> pixels);
    void SetRepeats(bool repeats) { _repeats = repeats; }

    /// Marks one without smaller levels that is filled from the top down, as a page of glyphs is, and is clear below
    /// the rows written: the device holds only its upper rows (`HeightOnDevice`), and more of them as rows further down
    /// are written. Where it is sampled, its coordinates are multiplied by `Height() / HeightOnDevice()`, as the
    /// overlays do; nothing else draws such a texture.
    void FillFromTop() { _fillsFromTop = true; }
    /// The rows from the top that the device holds: all of them, or for one filled from the top its height halved as
    /// often as leaves a clear row below those written, which filtering reaches. The whole height over it is then a
    /// power of two, so that the scaled coordinates sample the very texels that they would in the whole.
    int HeightOnDevice() const;

    /// Replaces a rectangle with tightly packed rows; y counts from the top. Throws when it does not fit.
    void SetPixels(int x, int y, int width, int height, const std::uint8_t* pixels);
    /// All rows, from the top.
    std::span<const std::uint8_t> Pixels();
    /// The rows from the top that the device holds (`HeightOnDevice`), painted if need be. Of one filled from the top
    /// only these are kept in memory, until all are asked for: the rest are clear.
    std::span<const std::uint8_t> HeldPixels();

    /// The rows from `first` up to `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// For the graphics device: what changed since it last asked, and where it keeps its copy.
    Rows TakeChangedRows() { return std::exchange(_changedRows, {}); }
    std::shared_ptr<Gl::Resource>& DeviceCopy() { return _deviceCopy; }
    /// The device's painting of it ahead of its first frame, while that is to be taken.
    std::shared_ptr<Gl::PaintedAhead>& Ahead() { return _ahead; }

private:
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }
    /// Keeps at least that many rows from the top in memory, those added clear.
    void HoldRows(int rows);

    int _width;
    int _height;
    Format _format = Format::Rgba;
    bool _mipmapped = false;
    bool _repeats = false;
    bool _paintsApart = false;
    bool _fillsFromTop = false;
    int _rowsWritten = 0;  ///< Down to the lowest row written.
    std::function<void()> _ready;
    std::function<Bitmap()> _painter;
    std::vector<std::uint8_t> _pixels;
    Rows _changedRows;
    std::shared_ptr<Gl::Resource> _deviceCopy;
    std::shared_ptr<Gl::PaintedAhead> _ahead;
};

/// A texture that a camera draws into, with depth and stencil.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// Gives the device's memory back. It is taken again when the texture is next used.
    void Release() { DeviceCopy().reset(); }
};
