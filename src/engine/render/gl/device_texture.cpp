#include "engine/render/gl/device_texture.h"

#include <bit>
#include <cmath>

#include "engine/core/immortal.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

namespace Gl {
namespace {

/// The pixels of a texture with their alpha multiplied in, so that filtering leaves no dark fringes.
class DeviceTexture : public Resource {
public:
    explicit DeviceTexture(Texture& texture) {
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
        Upload(texture, {0, texture.Height()});
        texture.TakeChangedRows();
    }

    ~DeviceTexture() override {
        if (Valid()) glDeleteTextures(1, &_id);
    }

    void Bind(Texture& texture) const {
        glBindTexture(GL_TEXTURE_2D, _id);
        if (Texture::Rows rows = texture.TakeChangedRows(); rows.end > rows.first) Upload(texture, rows);
    }

private:
    static void Upload(Texture& texture, Texture::Rows rows) {
        bool alphaOnly = texture.GetFormat() == Texture::Format::Alpha;
        std::span<const std::uint8_t> all = texture.Pixels();
        std::size_t rowBytes = all.size() / texture.Height();
        // The smaller levels are made from the whole picture, so a mipmapped one is taken whole.
        Texture::Rows taken = texture.Mipmapped() ? Texture::Rows{0, texture.Height()} : rows;
        std::vector<std::uint8_t> bytes(all.begin() + taken.first * rowBytes, all.begin() + taken.end * rowBytes);
        for (std::size_t i = 0; i < bytes.size() && !alphaOnly; i += 4) {
            for (int channel = 0; channel < 3; ++channel)
                bytes[i + channel] = (bytes[i + channel] * bytes[i + 3] + 127) / 255;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first,
                        alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        bytes.data() + (rows.first - taken.first) * rowBytes);
        if (texture.Mipmapped()) UploadSmallerLevels(std::move(bytes), {texture.Width(), texture.Height()});
    }

    /// The device's own generation of the levels would compile a program of its own for each kind of picture, which
    /// takes the software renderer longer than all of the levels take here.
    static void UploadSmallerLevels(std::vector<std::uint8_t> level, Vector2Int size) {
        for (int index = 1; size.x > 1 || size.y > 1; ++index) {
            level = NextMipLevel(level, size);
            size = {Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
    }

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
