#include "engine/render/gl/device_texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

#include "engine/core/immortal.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

namespace Gl {
namespace {

/// What the device is given of a texture: the rows of its picture that changed, their alpha multiplied in so that
/// filtering leaves no dark fringes, and for a mipmapped one every smaller level, made from the whole picture. Making
/// it needs no device, so that the pictures of a frame may be made side by side.
struct DeviceBytes {
    Texture::Rows rows;
    std::vector<std::vector<std::uint8_t>> levels;
};

DeviceBytes Prepare(Texture& texture, Texture::Rows rows) {
    bool alphaOnly = texture.GetFormat() == Texture::Format::Alpha;
    std::span<const std::uint8_t> all = texture.Pixels();
    std::size_t rowBytes = all.size() / texture.Height();
    // The smaller levels are made from the whole picture, so a mipmapped one is taken whole.
    Texture::Rows taken = texture.Mipmapped() ? Texture::Rows{0, texture.Height()} : rows;
    DeviceBytes made{rows, {}};
    std::vector<std::uint8_t>& bytes =
        made.levels.emplace_back(all.begin() + taken.first * rowBytes, all.begin() + taken.end * rowBytes);
    for (std::size_t i = 0; i < bytes.size() && !alphaOnly; i += 4) {
        for (int channel = 0; channel < 3; ++channel)
            bytes[i + channel] = (bytes[i + channel] * bytes[i + 3] + 127) / 255;
    }
    // The device's own generation of the levels would compile a program of its own for each kind of picture, which
    // takes the software renderer longer than all of the levels take here.
    if (texture.Mipmapped()) {
        for (Vector2Int size{texture.Width(), texture.Height()}; size.x > 1 || size.y > 1;) {
            made.levels.push_back(NextMipLevel(made.levels.back(), size));
            size = {Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
        }
    }
    return made;
}

/// Sends what was made to the bound texture.
void Send(const Texture& texture, const DeviceBytes& made) {
    bool alphaOnly = texture.GetFormat() == Texture::Format::Alpha;
    std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * (alphaOnly ? 1 : 4);
    Texture::Rows rows = made.rows;
    int taken = texture.Mipmapped() ? 0 : rows.first;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first,
                    alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    made.levels[0].data() + (rows.first - taken) * rowBytes);
    Vector2Int size{texture.Width(), texture.Height()};
    for (std::size_t index = 1; index < made.levels.size(); ++index) {
        size = {Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        made.levels[index].data());
    }
}

class DeviceTexture : public Resource {
public:
    explicit DeviceTexture(Texture& texture) : DeviceTexture(texture, Prepare(texture, {0, texture.Height()})) {}

    DeviceTexture(Texture& texture, const DeviceBytes& made) {
        bool alphaOnly = texture.GetFormat() == Texture::Format::Alpha;
        unsigned longestSide = Math::Max(texture.Width(), texture.Height());
        _id = CreateTexture({texture.Width(), texture.Height()}, alphaOnly ? GL_R8 : GL_RGBA8,
                            texture.Mipmapped() ? std::bit_width(longestSide) : 1);
        if (alphaOnly) {
            for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
        if (texture.Repeats()) {
            for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
        }
        Send(texture, made);
        texture.TakeChangedRows();
    }

    ~DeviceTexture() override {
        if (Valid()) glDeleteTextures(1, &_id);
    }

    void Bind(Texture& texture) const {
        glBindTexture(GL_TEXTURE_2D, _id);
        if (Texture::Rows rows = texture.TakeChangedRows(); rows.end > rows.first)
            Send(texture, Prepare(texture, rows));
    }

private:
    GLuint _id = 0;
};

struct White {
    Texture texture{Bitmap(1, 1, Color::WHITE)};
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
    constexpr std::size_t MOST_THREADS = 8;
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::min(MOST_THREADS, apart.size()));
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
        apart[i]->DeviceCopy() = std::make_shared<DeviceTexture>(*apart[i], made[i]);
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
