#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/resource.h"

class RenderTexture;
class Texture;

namespace Gl {

class Framebuffer;

/// An empty, filtered, clamped texture, left bound.
GLuint CreateTexture(Vector2Int size, GLenum format, int levels = 1);
/// Binds the device's copy of a texture to the active unit, and brings it up to date. Null is plain white.
void BindTexture(Texture* texture);
/// What a sampler's coordinates of a texture are multiplied by, for the rows that the device holds of it once it is
/// bound (`Texture::HeightOnDevice`). Null is plain white, held whole.
Vector2 CoordinateScale(const Texture* texture);
/// Paints the textures that have no copy on the device yet side by side, those that may on other threads and the
/// others on this one meanwhile, and gives them their copies; the last of them is left bound.
void PrepareTextures(std::span<Texture* const> textures);
/// Paints a texture that may paint apart on a painting thread now, with what the device is given of it, which the
/// frame that first shows it takes in place of painting it. What its painter reads is made ready here first.
void PaintAhead(Texture& texture);
/// Starts the threads that paint ahead, unless they run already. A thread started while another loads a library waits
/// until the library is loaded, as both take the loader's lock: a window starts them before its device's libraries
/// load, so that the game's start, going on meanwhile, does not wait for those as it first paints ahead.
void StartPaintingAhead();
/// Ends those threads once they have finished the pictures that they began; what they did not begin is painted where it
/// is asked for.
void StopPaintingAhead();
/// Sends the pictures painted ahead to the device as each is painted, those painted before first, until `stop` is
/// asked for: on a thread whose context is current and shares its objects with the drawing one, so that the frame that
/// first shows a picture only binds it, once the device has it. A frame that asks for a picture before this began it
/// sends it itself; one painted while nothing sends waits for the next that does.
void SendAhead(std::stop_token stop);
/// While one lives, a frame is being drawn and the device is its own: the sending thread calls it for nothing, since
/// the software renderer's upload of a picture reads the frame's pending drawing as the frame frees it, and it would
/// slow the frame's rasterising threads besides. One taken while a picture is sent waits until it is sent; the frame's
/// own pictures that the thread did not send are sent by the frame.
class SendingHeld {
public:
    SendingHeld();
    SendingHeld(const SendingHeld&) = delete;
    SendingHeld& operator=(const SendingHeld&) = delete;
    ~SendingHeld();
};
/// Runs `work` on the thread that sends pictures ahead, with its context current, as it would send one: before the
/// pictures that wait to be sent, and never while a frame is drawn. Work given while nothing sends waits for the next
/// window's thread that does; that of a window that closes first is dropped.
void DoAhead(std::function<void()> work);
/// Whether the sending thread made the device's texture of a picture painted ahead, in the context that it still shares
/// with the drawing one, so that its first frame takes it on.
bool SentAhead(Texture& texture);
/// What a camera draws into to fill a render texture.
Framebuffer& TargetOf(RenderTexture& texture);

/// The next smaller level of a mipmap of four bytes a texel, half the size rounded down and at least one: each texel
/// is the bilinear sample of `pixels` at its centre, with weights in 256ths, as the software
/// renderer's own generation of the levels gives them.
std::vector<std::uint8_t> NextMipLevel(std::span<const std::uint8_t> pixels, Vector2Int size);

}  // namespace Gl
