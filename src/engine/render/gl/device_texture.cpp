#include "engine/render/gl/device_texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

namespace Gl {
namespace {

/// A device texture that the sending thread made of a picture painted ahead, with the fence after which the drawing
/// context may use it. Until a frame takes it on, it is its own: one left is handed back to the sending thread, which
/// deletes it in its context, or goes with the context that it was made in.
class SentTexture {
public:
    SentTexture() = default;
    SentTexture(GLuint id, GLsync fence, int run) : _id(id), _fence(fence), _run(run) {}
    SentTexture(SentTexture&& other) noexcept
        : _id(std::exchange(other._id, 0)), _fence(std::exchange(other._fence, nullptr)), _run(other._run) {}
    SentTexture& operator=(SentTexture&& other) noexcept {
        if (this != &other) {
            Leave();
            _id = std::exchange(other._id, 0);
            _fence = std::exchange(other._fence, nullptr);
            _run = other._run;
        }
        return *this;
    }
    ~SentTexture() { Leave(); }

    /// Whether there is one, made in the context that the sending thread still shares with the drawing one.
    bool Usable() const;
    /// The texture, once the drawing context waits for what sent it; the fence is gone then.
    GLuint TakeOn();

private:
    void Leave();

    GLuint _id = 0;
    GLsync _fence = nullptr;
    int _run = 0;  ///< Which of the sending thread's runs made it: each window's context is another.
};

/// What the device is given of a texture: the rows of its picture that changed, their alpha multiplied in so that
/// filtering leaves no dark fringes, and for a mipmapped one every smaller level, made from the whole picture. Making
/// it needs no device, so that the pictures of a frame may be made side by side.
struct DeviceBytes {
    Texture::Rows rows;
    std::vector<std::vector<std::uint8_t>> levels;
    /// The rows as the texture holds them, where the device takes them as they are (an alpha-only picture without
    /// levels), in place of `levels`. They stay as they are until they are sent.
    std::span<const std::uint8_t> asHeld;
    /// The device's texture of them, where the sending thread made it from these.
    SentTexture sent;

    std::span<const std::uint8_t> First() const { return levels.empty() ? asHeld : std::span(levels[0]); }
};

/// What `Prepare` reads of a texture, which stays as it was made.
struct Shape {
    explicit Shape(const Texture& texture)
        : size(texture.Width(), texture.Height()),
          alphaOnly(texture.GetFormat() == Texture::Format::Alpha),
          mipmapped(texture.Mipmapped()) {}

    Vector2Int size;
    bool alphaOnly;
    bool mipmapped;
};

DeviceBytes Prepare(std::span<const std::uint8_t> all, Shape shape, Texture::Rows rows) {
    // `all` may hold only the rows from the top that the device holds.
    const std::size_t rowBytes = static_cast<std::size_t>(shape.size.x) * (shape.alphaOnly ? 1 : 4);
    // The smaller levels are made from the whole picture, so a mipmapped one is taken whole.
    Texture::Rows taken = shape.mipmapped ? Texture::Rows{0, shape.size.y} : rows;
    DeviceBytes made{rows, {}, {}, {}};
    if (shape.alphaOnly && !shape.mipmapped) {
        made.asHeld = all.subspan(rows.first * rowBytes, (rows.end - rows.first) * rowBytes);
        return made;
    }
    std::vector<std::uint8_t>& bytes =
        made.levels.emplace_back(all.begin() + taken.first * rowBytes, all.begin() + taken.end * rowBytes);
    for (std::size_t i = 0; i < bytes.size() && !shape.alphaOnly; i += 4) {
        for (int channel = 0; channel < 3; ++channel)
            bytes[i + channel] = (bytes[i + channel] * bytes[i + 3] + 127) / 255;
    }
    // The device's own generation of the levels would compile a program of its own for each kind of picture, which
    // takes the software renderer longer than all of the levels take here.
    if (shape.mipmapped) {
        for (Vector2Int size = shape.size; size.x > 1 || size.y > 1;) {
            made.levels.push_back(NextMipLevel(made.levels.back(), size));
            size = {Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
        }
    }
    return made;
}

}  // namespace

/// A picture painted on a painting thread before a frame asked for it: its rows as its painter gave them, and what the
/// device is given of them; while a window's thread sends pictures ahead, also the device's texture made there. A frame
/// that asks for it before a thread began it paints it itself, and waits for nothing; one that asks for it before the
/// sending thread began it sends it itself.
struct PaintedAhead {
    struct Painted {
        std::vector<std::uint8_t> pixels;
        DeviceBytes bytes;
    };
    /// Whether the sending thread makes the device's texture: it still may, it is at it, the frame that shows the
    /// picture took it first, or it did.
    enum class Sending { Open, Under, Refused, Sent };

    PaintedAhead(std::function<Painted()> job, Shape shape) : job(std::move(job)), shape(shape) {}

    /// Runs the painting here unless another thread began it; answers whether it ran here.
    bool Begin() {
        if (begun.exchange(true)) return false;
        Painted made;
        std::exception_ptr failed;
        try {
            made = job();
        } catch (...) {
            failed = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            painted = std::move(made);
            failure = failed;
            done = true;
        }
        changed.notify_all();
        return true;
    }

    /// What was painted, once it is, with the device's texture where the sending thread made it; rethrows what the
    /// painter threw.
    Painted Take() {
        Begin();
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return done && sending != Sending::Under; });
        if (sending == Sending::Open) sending = Sending::Refused;
        if (failure) std::rethrow_exception(failure);
        Painted taken = std::move(painted);
        taken.bytes.sent = std::move(sent);
        return taken;
    }

    /// On the sending thread, with its context current: makes the device's texture of what was painted, unless the
    /// picture's frame took it first or its painter failed.
    void Send(int run);

    std::function<Painted()> job;
    const Shape shape;
    std::atomic<bool> begun = false;

    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    Painted painted;
    std::exception_ptr failure;
    Sending sending = Sending::Open;
    SentTexture sent;
};

namespace {

/// The frames being drawn (`SendingHeld`), numbered as each begins, so that a texture knows whether draws of the frame
/// under way read it.
class DrawnFrames {
public:
    void Begin() {
        const std::lock_guard lock(_mutex);
        ++_open;
        _current = ++_begun;
    }
    void End() {
        const std::lock_guard lock(_mutex);
        if (--_open == 0) _current = 0;
    }
    /// The number of the frame being drawn, or 0 while none is.
    int Current() {
        const std::lock_guard lock(_mutex);
        return _current;
    }

private:
    std::mutex _mutex;
    int _begun = 0;
    int _open = 0;
    int _current = 0;
};

/// The pictures painted ahead, in the order in which they were painted, for a window's thread to send to the device
/// with a context of its own, which shares its objects with the drawing one, while the window is open. Those painted
/// while none sends wait for the next that does; and the textures that no frame took on are handed back here, to be
/// deleted in the context that made them.
class AheadSender {
public:
    void Add(const std::shared_ptr<PaintedAhead>& painted) {
        {
            std::lock_guard lock(_mutex);
            // Without a window's thread to send them, those that a frame took, or whose texture went, are let go.
            if (!_running && _painted.size() >= _pruneAt) {
                std::erase_if(_painted, [](const std::weak_ptr<PaintedAhead>& each) { return each.expired(); });
                _pruneAt = std::max(PRUNED_FROM, 2 * _painted.size());
            }
            _painted.push_back(painted);
        }
        _changed.notify_all();
    }

    void Run(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        const int run = ++_run;
        _running = true;
        for (;;) {
            _changed.wait(lock, stop,
                          [this] { return _held == 0 && (!_work.empty() || !_painted.empty() || !_left.empty()); });
            // Read once, under the lock: what is handed back after this run has stopped goes with its context, and a
            // stop asked for while a picture is sent ends the next turn, which takes what was handed back meanwhile.
            const bool stopping = stop.stop_requested();
            _running = !stopping;
            // The last turn too waits for the frame: the device is the frame's until it is drawn.
            _changed.wait(lock, [this] { return _held == 0; });
            std::vector<Left> left = std::exchange(_left, {});
            std::vector<std::function<void()>> work = std::exchange(_work, {});
            if (stopping) work.clear();
            std::weak_ptr<PaintedAhead> next;
            if (!stopping && work.empty() && !_painted.empty()) {
                next = std::move(_painted.front());
                _painted.pop_front();
            }
            _usingDevice = true;
            lock.unlock();
            for (const auto& [id, fence] : left) {
                glDeleteSync(fence);
                glDeleteTextures(1, &id);
            }
            for (const std::function<void()>& each : work) each();
            if (std::shared_ptr<PaintedAhead> painted = next.lock()) painted->Send(run);
            // Every texture sent is complete before the context that made it goes.
            if (stopping) glFinish();
            lock.lock();
            _usingDevice = false;
            _changed.notify_all();
            if (stopping) return;
        }
    }

    void AddWork(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _work.push_back(std::move(work));
        }
        _changed.notify_all();
    }

    /// A frame that begins while a picture is sent waits until it is sent.
    void Hold(bool held) {
        {
            std::unique_lock lock(_mutex);
            _held += held ? 1 : -1;
            if (held) _changed.wait(lock, [this] { return !_usingDevice; });
        }
        _changed.notify_all();
    }

    /// Whether the run that made a texture still sends: its context is then the one that the drawing one shares.
    bool Runs(int run) {
        std::lock_guard lock(_mutex);
        return _running && run == _run;
    }

    /// A texture that no frame took on, to be deleted by the run that made it; one of a run that stopped went with
    /// its context.
    void Leave(GLuint id, GLsync fence, int run) {
        {
            std::lock_guard lock(_mutex);
            if (!_running || run != _run) return;
            _left.push_back({id, fence});
        }
        _changed.notify_all();
    }

private:
    struct Left {
        GLuint id;
        GLsync fence;
    };
    static constexpr std::size_t PRUNED_FROM = 64;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::weak_ptr<PaintedAhead>> _painted;
    std::size_t _pruneAt = PRUNED_FROM;
    std::vector<Left> _left;
    std::vector<std::function<void()>> _work;
    int _run = 0;
    bool _running = false;
    int _held = 0;  ///< Frames being drawn.
    /// The sending thread is calling the device: it sends a picture, deletes those handed back or finishes. The
    /// software renderer's upload looks through the pending drawing of every context, the drawing one's as well,
    /// unguarded, so that it must never overlap a frame.
    bool _usingDevice = false;
};

/// The threads that paint pictures ahead, in the order in which they were asked for. They run while a window does; a
/// picture asked for and not begun when they end is left to the frame that asks for it, which paints it itself.
class AheadPainters {
public:
    void Start() {
        const std::lock_guard lock(_mutex);
        if (!_threads.empty()) return;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MOST_THREADS);
        for (unsigned i = 0; i < threads; ++i)
            _threads.emplace_back([this, generation = _generation] { Work(generation); });
    }

    /// Ends the threads once they have finished what they began.
    void Stop() {
        std::vector<std::thread> ending;
        {
            const std::lock_guard lock(_mutex);
            _jobs.clear();
            ending = std::exchange(_threads, {});
            ++_generation;
        }
        _added.notify_all();
        for (std::thread& thread : ending) thread.join();
    }

    void Add(std::shared_ptr<PaintedAhead> painting) {
        Start();
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(painting));
        }
        _added.notify_one();
    }

private:
    static constexpr unsigned MOST_THREADS = 4;

    void Work(int generation) {
        for (;;) {
            std::unique_lock lock(_mutex);
            _added.wait(lock, [&] { return !_jobs.empty() || generation != _generation; });
            if (generation != _generation) return;
            std::shared_ptr<PaintedAhead> painting = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            if (painting->Begin()) ProcessWide<AheadSender>().Add(painting);
        }
    }

    std::mutex _mutex;
    std::condition_variable _added;
    std::deque<std::shared_ptr<PaintedAhead>> _jobs;
    std::vector<std::thread> _threads;
    int _generation = 0;
};

}  // namespace

bool SentTexture::Usable() const {
    return _id != 0 && ProcessWide<AheadSender>().Runs(_run);
}

GLuint SentTexture::TakeOn() {
    glWaitSync(_fence, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(std::exchange(_fence, nullptr));
    return std::exchange(_id, 0);
}

void SentTexture::Leave() {
    if (_id) ProcessWide<AheadSender>().Leave(std::exchange(_id, 0), std::exchange(_fence, nullptr), _run);
}

namespace {

/// Rows of the texture's size from the top with the picture in the corner, as `Texture::SetPixels` lays it there.
std::vector<std::uint8_t> Laid(const Bitmap& picture, Shape shape) {
    if (picture.width > shape.size.x || picture.height > shape.size.y) {
        throw std::out_of_range("The pixels do not fit into the texture");
    }
    const auto* painted = reinterpret_cast<const std::uint8_t*>(picture.pixels.data());
    // A picture of the texture's size, as nearly every one is, is its rows as they are: copied once, not cleared first.
    if (picture.width == shape.size.x && picture.height == shape.size.y)
        return std::vector<std::uint8_t>(painted, painted + picture.pixels.size() * sizeof(Color32));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(shape.size.x) * shape.size.y * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    for (int row = 0; row < picture.height; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row) * shape.size.x * 4], painted + row * rowBytes, rowBytes);
    }
    return pixels;
}

/// What the device is given of a texture's rows. One painted ahead gives what its painting thread made; one that
/// failed there is left clear, and fails here.
DeviceBytes Prepare(Texture& texture, Texture::Rows rows) {
    if (std::shared_ptr<PaintedAhead> ahead = std::exchange(texture.Ahead(), nullptr); ahead && texture.Unpainted()) {
        PaintedAhead::Painted painted;
        try {
            painted = ahead->Take();
        } catch (...) {
            texture.SetPainted({});
            throw;
        }
        texture.SetPainted(std::move(painted.pixels));
        return std::move(painted.bytes);
    }
    return Prepare(texture.HeldPixels(), Shape(texture), rows);
}

/// Sends what was made to the bound texture.
void Send(Shape shape, const DeviceBytes& made) {
    std::size_t rowBytes = static_cast<std::size_t>(shape.size.x) * (shape.alphaOnly ? 1 : 4);
    Texture::Rows rows = made.rows;
    int taken = shape.mipmapped ? 0 : rows.first;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, shape.size.x, rows.end - rows.first,
                    shape.alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    made.First().data() + (rows.first - taken) * rowBytes);
    Vector2Int size = shape.size;
    for (std::size_t index = 1; index < made.levels.size(); ++index) {
        size = {Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        made.levels[index].data());
    }
}

}  // namespace

void PaintedAhead::Send(int run) {
    {
        std::lock_guard lock(mutex);
        if (!done || failure || sending != Sending::Open) return;
        sending = Sending::Under;
    }
    // What was painted stays as it is while the sending is under way: the frame that takes it waits for that.
    const unsigned longestSide = Math::Max(shape.size.x, shape.size.y);
    const GLuint id = CreateTexture(shape.size, GL_RGBA8, shape.mipmapped ? std::bit_width(longestSide) : 1);
    Gl::Send(shape, painted.bytes);
    // The device holds them now, so what was made for it goes here, and not once a frame takes the texture on, which
    // for a picture that no frame shows may be never. A frame that cannot take it on makes them again from the pixels.
    painted.bytes.levels = {};
    glBindTexture(GL_TEXTURE_2D, 0);
    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    {
        std::lock_guard lock(mutex);
        sent = SentTexture(id, fence, run);
        sending = Sending::Sent;
    }
    changed.notify_all();
}

namespace {

class DeviceTexture : public Resource {
public:
    explicit DeviceTexture(Texture& texture)
        : DeviceTexture(texture, Prepare(texture, {0, texture.HeightOnDevice()})) {}

    DeviceTexture(Texture& texture, DeviceBytes made) { Make(texture, made); }

    ~DeviceTexture() override {
        if (Valid()) glDeleteTextures(1, &_id);
    }

    void Bind(Texture& texture) {
        const int frame = ProcessWide<DrawnFrames>().Current();
        const Texture::Rows rows = texture.TakeChangedRows();
        const bool changed = rows.end > rows.first;
        // One filled from the top that now needs more rows is made anew, from every row that it holds down to there.
        // So is one that changed after draws of the frame being drawn read it: the software renderer changes a texture
        // in place only once every draw that reads it has been rasterised, and the frame would wait for those.
        if (texture.HeightOnDevice() > _height || (changed && frame != 0 && _readIn == frame)) {
            glDeleteTextures(1, &_id);
            DeviceBytes made = Prepare(texture, {0, texture.HeightOnDevice()});
            Make(texture, made);
        } else {
            glBindTexture(GL_TEXTURE_2D, _id);
            if (changed) Send(Shape(texture), Prepare(texture, rows));
        }
        _readIn = frame;
    }

private:
    /// Makes the device's texture of the rows that it holds, and sends them, or takes on the one that the sending
    /// thread made of them; it is left bound.
    void Make(Texture& texture, DeviceBytes& made) {
        _height = texture.HeightOnDevice();
        if (made.sent.Usable()) {
            _id = made.sent.TakeOn();
            glBindTexture(GL_TEXTURE_2D, _id);
        } else {
            // What the sending thread made of it, and let go, for a context that this one no longer shares.
            if (made.First().empty()) made = Prepare(texture.HeldPixels(), Shape(texture), {0, _height});
            bool alphaOnly = texture.GetFormat() == Texture::Format::Alpha;
            unsigned longestSide = Math::Max(texture.Width(), texture.Height());
            _id = CreateTexture({texture.Width(), _height}, alphaOnly ? GL_R8 : GL_RGBA8,
                                texture.Mipmapped() ? std::bit_width(longestSide) : 1);
            if (alphaOnly) {
                for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
                }
            }
            Send(Shape(texture), made);
        }
        if (texture.Repeats()) {
            for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
        }
        texture.TakeChangedRows();
    }

    GLuint _id = 0;
    int _height = 0;  ///< The rows from the top that it holds.
    int _readIn = 0;  ///< The frame being drawn when it was last bound, or 0 for none.
};

/// What a draw without a picture samples. It is two texels square, with a level of one below, so that the software
/// renderer samples it as it samples a picture of a power-of-two size with smaller levels (the icons, the night sky)
/// and draws both with the same code: one texel without levels takes code of its own, built as it is first drawn.
/// Every texel of every level is white, however it is filtered.
struct White {
    Texture texture{Bitmap(2, 2, Color::WHITE)};
};

}  // namespace

std::vector<std::uint8_t> NextMipLevel(std::span<const std::uint8_t> pixels, Vector2Int size) {
    const Vector2Int next{Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
    // Where each texel of the next level samples along one side: the two texels above it, and the weight of the second
    // in 256ths. The centre is found in single precision and rounded to the nearest 256th, ties to even.
    struct Tap {
        int first, second, weight;
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> found(to);
        for (int i = 0; i < to; ++i) {
            const float centre = (static_cast<float>(i) + 0.5f) * (1.0f / static_cast<float>(to));
            const int fixed = static_cast<int>(std::lrint(centre * static_cast<float>(from) * 256.0f)) - 128;
            const int first = Math::Clamp(fixed >> 8, 0, from - 1);
            found[i] = {first, Math::Min(first + 1, from - 1), fixed & 255};
        }
        return found;
    };
    const std::vector<Tap> across = taps(size.x, next.x), down = taps(size.y, next.y);
    const auto blend = [](int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); };
    std::vector<std::uint8_t> level(static_cast<std::size_t>(next.x) * next.y * 4);
    std::uint8_t* out = level.data();
    for (const Tap& row : down) {
        const std::uint8_t* upper = pixels.data() + static_cast<std::size_t>(row.first) * size.x * 4;
        const std::uint8_t* lower = pixels.data() + static_cast<std::size_t>(row.second) * size.x * 4;
        for (const Tap& column : across) {
            for (int channel = 0; channel < 4; ++channel) {
                const int left = column.first * 4 + channel, right = column.second * 4 + channel;
                *out++ = static_cast<std::uint8_t>(blend(blend(upper[left], upper[right], column.weight),
                                                         blend(lower[left], lower[right], column.weight), row.weight));
            }
        }
    }
    return level;
}

void PaintAhead(Texture& texture) {
    if (!texture.PaintsApart() || texture.Ahead() || texture.GetFormat() != Texture::Format::Rgba) return;
    texture.Ready();
    const Shape shape(texture);
    std::function<PaintedAhead::Painted()> job = [painter = texture.Painter(), shape] {
        std::vector<std::uint8_t> pixels = Laid(painter(), shape);
        DeviceBytes bytes = Prepare(pixels, shape, {0, shape.size.y});
        return PaintedAhead::Painted{std::move(pixels), std::move(bytes)};
    };
    texture.Ahead() = std::make_shared<PaintedAhead>(std::move(job), shape);
    ProcessWide<AheadPainters>().Add(texture.Ahead());
}

void StartPaintingAhead() {
    ProcessWide<AheadPainters>().Start();
}

void StopPaintingAhead() {
    ProcessWide<AheadPainters>().Stop();
}

void SendAhead(std::stop_token stop) {
    ProcessWide<AheadSender>().Run(std::move(stop));
}

void DoAhead(std::function<void()> work) {
    ProcessWide<AheadSender>().AddWork(std::move(work));
}

SendingHeld::SendingHeld() {
    ProcessWide<AheadSender>().Hold(true);
    ProcessWide<DrawnFrames>().Begin();
}

SendingHeld::~SendingHeld() {
    ProcessWide<DrawnFrames>().End();
    ProcessWide<AheadSender>().Hold(false);
}

bool SentAhead(Texture& texture) {
    const std::shared_ptr<PaintedAhead>& ahead = texture.Ahead();
    if (!ahead) return false;
    std::lock_guard lock(ahead->mutex);
    return ahead->sending == PaintedAhead::Sending::Sent && ahead->sent.Usable();
}

GLuint CreateTexture(Vector2Int size, GLenum format, int levels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return id;
}

void PrepareTextures(std::span<Texture* const> textures) {
    // Those that may paint on other threads, and those that paint on this one meanwhile.
    std::vector<Texture*> apart, here;
    for (Texture* texture : textures) {
        const std::shared_ptr<Resource>& copy = texture ? texture->DeviceCopy() : nullptr;
        if (!texture || !texture->Unpainted() || (copy && copy->Valid())) continue;
        std::vector<Texture*>& list = texture->PaintsApart() ? apart : here;
        if (std::ranges::find(list, texture) == list.end()) list.push_back(texture);
    }
    if (apart.empty() || apart.size() + here.size() < 2) return;
    for (Texture* texture : apart) texture->Ready();
    // The largest first, so that no thread is left with a large one at the end.
    std::ranges::stable_sort(apart, std::greater(),
                             [](const Texture* texture) { return texture->Width() * texture->Height(); });
    // A picture that a painting thread began ahead is only waited for: threads are started only as many as there are
    // others, and none when every picture was begun; they and this thread take the pictures in turn all the same.
    const auto toBegin = static_cast<std::size_t>(
        std::ranges::count_if(apart, [](Texture* texture) { return !texture->Ahead() || !texture->Ahead()->begun; }));
    constexpr std::size_t MOST_THREADS = 8;
    const std::size_t threads =
        toBegin == 0 ? 0
                     : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::min(MOST_THREADS, toBegin));
    std::vector<DeviceBytes> made(apart.size());
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i; (i = next++) < apart.size();) made[i] = Prepare(*apart[i], {0, apart[i]->Height()});
    };
    std::vector<std::future<void>> done;
    for (std::size_t thread = 0; thread < threads; ++thread) done.push_back(std::async(std::launch::async, takeTurns));
    // This thread paints its own, then helps with the rest.
    for (Texture* texture : here) texture->DeviceCopy() = std::make_shared<DeviceTexture>(*texture);
    takeTurns();
    for (std::future<void>& each : done) each.get();
    for (std::size_t i = 0; i < apart.size(); ++i)
        apart[i]->DeviceCopy() = std::make_shared<DeviceTexture>(*apart[i], std::move(made[i]));
}

Vector2 CoordinateScale(const Texture* texture) {
    if (!texture) return {1, 1};
    return {1, static_cast<float>(texture->Height()) / static_cast<float>(texture->HeightOnDevice())};
}

void BindTexture(Texture* texture) {
    if (!texture) texture = &ProcessWide<White>().texture;
    std::shared_ptr<Resource>& copy = texture->DeviceCopy();
    if (!copy || !copy->Valid()) copy = std::make_shared<DeviceTexture>(*texture);

    if (auto* target = dynamic_cast<Framebuffer*>(copy.get())) {
        glBindTexture(GL_TEXTURE_2D, target->TextureId());
    } else {
        static_cast<DeviceTexture&>(*copy).Bind(*texture);
    }
}

Framebuffer& TargetOf(RenderTexture& texture) {
    std::shared_ptr<Resource>& copy = texture.DeviceCopy();
    if (!dynamic_cast<Framebuffer*>(copy.get()) || !copy->Valid()) {
        copy = std::make_shared<Framebuffer>(Vector2Int(texture.Width(), texture.Height()));
    }
    return static_cast<Framebuffer&>(*copy);
}

}  // namespace Gl
