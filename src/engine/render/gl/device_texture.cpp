#include "engine/render/gl/device_texture.h"

#include <bit>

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
        std::vector<std::uint8_t> bytes(all.begin() + rows.first * rowBytes, all.begin() + rows.end * rowBytes);
        for (std::size_t i = 0; i < bytes.size() && !alphaOnly; i += 4) {
            for (int channel = 0; channel < 3; ++channel)
                bytes[i + channel] = (bytes[i + channel] * bytes[i + 3] + 127) / 255;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first,
                        alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        if (texture.Mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
    }

    GLuint _id = 0;
};

struct White {
    Texture texture{Bitmap(1, 1, Color::WHITE)};
};

}  // namespace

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
