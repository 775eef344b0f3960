#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>

#include "engine/render/gl/device_texture.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace {

/// An offscreen window whose device is current on this thread, for the calls below that use the device directly: the
/// window makes its device on a thread of its own, which is current here only once a call that needs it has waited.
struct DeviceWindow {
    DeviceWindow() { window.DeviceName(); }

    Window window{{.offscreen = true}};
};

/// One level of the bound texture, read back through a framebuffer.
std::vector<std::uint8_t> ReadLevel(GLuint texture, int level, Vector2Int size) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

/// The device's copy of a texture, bound and brought up to date.
GLuint DeviceId(Texture& texture) {
    Gl::BindTexture(&texture);
    GLint id = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
    return static_cast<GLuint>(id);
}

/// A program that draws one triangle over the whole target in the first channel of the texture bound to unit 0, read
/// at the middle of its first row.
GLuint SampleProgram() {
    const auto stage = [](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        const char* texts[] = {"#version 300 es\n", source};
        glShaderSource(shader, 2, texts, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    const GLuint vertex = stage(GL_VERTEX_SHADER, R"(
        void main() { gl_Position = vec4(vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1), 0, 1); })");
    const GLuint fragment = stage(GL_FRAGMENT_SHADER, R"(
        precision mediump float;
        uniform sampler2D page;
        out vec4 colour;
        void main() { colour = vec4(texture(page, vec2(0.5, 0.0)).r); })");
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

/// A picture of random bytes, opaque and not, and of odd sides.
Bitmap Noise(int width, int height, int seed) {
    std::mt19937 random(seed);
    Bitmap picture(width, height);
    for (Color32& pixel : picture.pixels) {
        const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
        pixel = {byte(), byte(), byte(), random() % 2 ? std::uint8_t{255} : byte()};
    }
    return picture;
}

}  // namespace

// The levels are made in place of the device's generation, so on the software renderer they must be the very bytes
// that it makes: pictures square and not, of odd sides, thin, one texel wide, and large, each level made from the one
// above as the device made it.
TEST(Mipmaps, EveryLevelIsTheOneThatTheSoftwareRendererMakes) {
    Window window({.offscreen = true});
    if (window.DeviceName().find("llvmpipe") == std::string::npos) GTEST_SKIP() << "another device filters otherwise";
    std::mt19937 random(7);
    for (Vector2Int size : {Vector2Int{1024, 1024},
                            {1320, 440},
                            {132, 128},
                            {160, 160},
                            {8, 128},
                            {460, 280},
                            {72, 52},
                            {129, 3},
                            {7, 9},
                            {1, 5},
                            {255, 257},
                            {1242, 2688}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        std::vector<std::uint8_t> level(static_cast<std::size_t>(size.x) * size.y * 4);
        for (std::uint8_t& byte : level) byte = random() & 255;
        const int levels = std::bit_width(static_cast<unsigned>(Math::Max(size.x, size.y)));
        GLuint texture = Gl::CreateTexture(size, GL_RGBA8, levels);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        for (int index = 1; index < levels; ++index) {
            std::vector<std::uint8_t> made = Gl::NextMipLevel(level, size);
            size = {Math::Max(size.x / 2, 1), Math::Max(size.y / 2, 1)};
            level = ReadLevel(texture, index, size);
            ASSERT_EQ(made, level) << "level " << index;
        }
        glDeleteTextures(1, &texture);
    }
}

// Where a centre falls on a tie in single precision, the device may round it the other way: one texel of a 333 wide
// level, 166 wide below it. The level is still within one step of the device's everywhere.
TEST(Mipmaps, ALevelWhoseCentresTieStaysWithinAStepOfTheDevice) {
    Window window({.offscreen = true});
    if (window.DeviceName().find("llvmpipe") == std::string::npos) GTEST_SKIP() << "another device filters otherwise";
    std::mt19937 random(7);
    const Vector2Int size{333, 77};
    std::vector<std::uint8_t> level(static_cast<std::size_t>(size.x) * size.y * 4);
    for (std::uint8_t& byte : level) byte = random() & 255;
    GLuint texture = Gl::CreateTexture(size, GL_RGBA8, 9);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    std::vector<std::uint8_t> made = Gl::NextMipLevel(level, size), device = ReadLevel(texture, 1, {166, 38});
    ASSERT_EQ(made.size(), device.size());
    int apart = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_LE(std::abs(made[i] - device[i]), 1) << "byte " << i;
        apart += made[i] != device[i];
    }
    EXPECT_LT(apart, 38 * 4);
    glDeleteTextures(1, &texture);
}

// The pictures that a frame first shows are painted side by side; the device then holds what each gives when it is
// painted as it is bound, in every level. A painter that must stay on the drawing thread paints there meanwhile, and
// what a painter reads is made ready there first.
TEST(DeviceTextures, PicturesPaintedSideBySideAreTheOnesPaintedAlone) {
    const DeviceWindow window;
    std::deque<Texture> apart, alone;
    for (int seed = 0; seed < 5; ++seed) {
        const Vector2Int size{37 + 50 * seed, 129 - 20 * seed};
        const auto paint = [=] { return Noise(size.x, size.y, seed); };
        apart.emplace_back(size.x, size.y, paint, true);
        alone.emplace_back(size.x, size.y, paint, true);
    }
    std::optional<std::thread::id> paintedOn;
    Texture here(8, 8, [&] {
        paintedOn = std::this_thread::get_id();
        return Noise(8, 8, 9);
    });
    // One whose painter reads what is made ready for it on this thread.
    std::optional<std::thread::id> readiedOn;
    auto seed = std::make_shared<int>(0);
    apart.emplace_back(
        20, 30,
        [&, seed] {
            readiedOn = std::this_thread::get_id();
            *seed = 11;
        },
        [seed] { return Noise(20, 30, *seed); });
    alone.emplace_back(20, 30, [] { return Noise(20, 30, 11); }, true);
    std::vector<Texture*> drawn{&here, &apart[0]};
    for (Texture& texture : apart) drawn.push_back(&texture);
    Gl::PrepareTextures(drawn);
    EXPECT_EQ(paintedOn, std::this_thread::get_id());
    EXPECT_EQ(readiedOn, std::this_thread::get_id());
    EXPECT_FALSE(here.Unpainted());

    for (std::size_t i = 0; i < apart.size(); ++i) {
        EXPECT_FALSE(apart[i].PaintsApart());
        ASSERT_TRUE(alone[i].PaintsApart());
        const GLuint together = DeviceId(apart[i]), single = DeviceId(alone[i]);
        const Vector2Int size{apart[i].Width(), apart[i].Height()};
        for (int level = 0; level < std::bit_width(static_cast<unsigned>(Math::Max(size.x, size.y))); ++level) {
            const Vector2Int levelSize{Math::Max(size.x >> level, 1), Math::Max(size.y >> level, 1)};
            EXPECT_EQ(ReadLevel(together, level, levelSize), ReadLevel(single, level, levelSize))
                << "picture " << i << ", level " << level;
        }
    }
}

// A painter that fails on its thread fails the frame on the drawing thread, as it would painting there, once every
// thread has stopped; the other pictures keep what they painted, and the failed one is left clear.
TEST(DeviceTextures, APainterThatFailsOnAThreadFailsOnTheDrawingThread) {
    const DeviceWindow window;
    constexpr int FAILING = 4;
    std::deque<Texture> textures;
    for (int seed = 0; seed < 10; ++seed) {
        textures.emplace_back(
            30 + seed, 20,
            [seed] {
                if (seed == FAILING) throw std::runtime_error("an unreadable picture");
                return Noise(30 + seed, 20, seed);
            },
            true);
    }
    std::vector<Texture*> drawn;
    for (Texture& texture : textures) drawn.push_back(&texture);
    EXPECT_THROW(Gl::PrepareTextures(drawn), std::runtime_error);
    for (int seed = 0; seed < 10; ++seed) {
        Texture& texture = textures[seed];
        EXPECT_FALSE(texture.Unpainted()) << "picture " << seed;
        const std::span<const std::uint8_t> pixels = texture.Pixels();
        const Bitmap painted = seed == FAILING ? Bitmap(texture.Width(), 20) : Noise(texture.Width(), 20, seed);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(painted.pixels.data());
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), bytes)) << "picture " << seed;
        Gl::BindTexture(&texture);
    }
}

// While a window is open, pictures are painted ahead on painting threads, what their painters read made ready on the
// calling thread first; the frame that first shows one, side by side with others or bound alone, gives the device the
// very levels that painting it then gives. A picture smaller than its texture lies in its corner, as painted there.
// Without a window nothing is painted ahead.
TEST(DeviceTextures, PicturesPaintedAheadAreTheOnesPaintedAtTheirFirstFrame) {
    const auto paint = [](Vector2Int size, int seed) { return [=] { return Noise(size.x, size.y, seed); }; };
    Texture before(9, 9, paint({9, 9}, 1), true);
    before.PaintAhead();
    EXPECT_FALSE(before.Ahead());

    std::deque<Texture> ahead, alone;
    std::atomic<int> paintings = 0;
    {
        const DeviceWindow window;
        std::optional<std::thread::id> readiedOn;
        for (int seed = 0; seed < 6; ++seed) {
            const Vector2Int size{33 + 61 * seed, 140 - 21 * seed};
            // The last is painted smaller than its texture.
            const Vector2Int painted = seed == 5 ? size - Vector2Int{4, 3} : size;
            ahead.emplace_back(
                size.x, size.y, [&] { readiedOn = std::this_thread::get_id(); },
                [&, painter = paint(painted, seed)] {
                    ++paintings;
                    return painter();
                });
            alone.emplace_back(size.x, size.y, paint(painted, seed), true);
            ahead.back().PaintAhead();
            ASSERT_TRUE(ahead.back().Ahead());
            EXPECT_EQ(readiedOn, std::this_thread::get_id());
        }
        std::vector<Texture*> together;
        for (std::size_t i = 0; i < 4; ++i) together.push_back(&ahead[i]);
        Gl::PrepareTextures(together);

        for (std::size_t i = 0; i < ahead.size(); ++i) {
            const GLuint early = DeviceId(ahead[i]), late = DeviceId(alone[i]);
            EXPECT_FALSE(ahead[i].Unpainted());
            EXPECT_FALSE(ahead[i].Ahead());
            const std::span<const std::uint8_t> earlyPixels = ahead[i].Pixels(), latePixels = alone[i].Pixels();
            EXPECT_TRUE(std::ranges::equal(earlyPixels, latePixels)) << "picture " << i;
            const Vector2Int size{ahead[i].Width(), ahead[i].Height()};
            for (int level = 0; level < std::bit_width(static_cast<unsigned>(Math::Max(size.x, size.y))); ++level) {
                const Vector2Int levelSize{Math::Max(size.x >> level, 1), Math::Max(size.y >> level, 1)};
                EXPECT_EQ(ReadLevel(early, level, levelSize), ReadLevel(late, level, levelSize))
                    << "picture " << i << ", level " << level;
            }
        }
        // Each was painted once, ahead, and the frame took that.
        EXPECT_EQ(paintings, static_cast<int>(ahead.size()));
    }
    Texture after(9, 9, paint({9, 9}, 1), true);
    after.PaintAhead();
    EXPECT_FALSE(after.Ahead());
}

/// Waits until the sending thread made the device's texture of a picture painted ahead.
bool WaitUntilSent(Texture& texture) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Gl::SentAhead(texture)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Every level of a texture's copy on the device against another's, which was painted at its first frame.
void ExpectSameLevels(Texture& texture, Texture& painted, const std::string& which) {
    const GLuint early = DeviceId(texture), late = DeviceId(painted);
    EXPECT_TRUE(std::ranges::equal(texture.Pixels(), painted.Pixels())) << which;
    const Vector2Int size{texture.Width(), texture.Height()};
    for (int level = 0; level < std::bit_width(static_cast<unsigned>(Math::Max(size.x, size.y))); ++level) {
        const Vector2Int levelSize{Math::Max(size.x >> level, 1), Math::Max(size.y >> level, 1)};
        EXPECT_EQ(ReadLevel(early, level, levelSize), ReadLevel(late, level, levelSize))
            << which << ", level " << level;
    }
}

// The window's thread sends pictures painted ahead to the device with a context that shares the drawing one's
// objects, while no frame is being drawn; the frame that first shows one, side by side with others or bound alone,
// takes that texture on, with the very levels that painting and sending it then gives, and a picture that repeats
// repeats there too. One sent for a window that closed before a frame showed it is sent anew to the next window's
// device.
TEST(DeviceTextures, PicturesSentAheadAreTheOnesPaintedAtTheirFirstFrame) {
    const auto paint = [](Vector2Int size, int seed) { return [=] { return Noise(size.x, size.y, seed); }; };
    std::deque<Texture> ahead, alone;
    for (int seed = 0; seed < 5; ++seed) {
        const Vector2Int size{29 + 53 * seed, 150 - 27 * seed};
        ahead.emplace_back(size.x, size.y, paint(size, seed), true);
        alone.emplace_back(size.x, size.y, paint(size, seed), true);
    }
    ahead[4].SetRepeats(true);
    alone[4].SetRepeats(true);
    {
        const DeviceWindow window;
        for (Texture& texture : ahead) texture.PaintAhead();
        for (Texture& texture : ahead) ASSERT_TRUE(WaitUntilSent(texture));
        std::vector<Texture*> together{&ahead[0], &ahead[1], &ahead[2]};
        Gl::PrepareTextures(together);
        for (std::size_t i = 0; i < 4; ++i) ExpectSameLevels(ahead[i], alone[i], "picture " + std::to_string(i));

        Gl::BindTexture(&ahead[4]);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            GLint wrap = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, axis, &wrap);
            EXPECT_EQ(wrap, GL_REPEAT);
        }
        ExpectSameLevels(ahead[4], alone[4], "the repeating picture");
    }

    // Nothing is sent while a frame is drawn.
    Texture left(61, 45, paint({61, 45}, 8), true), painted(61, 45, paint({61, 45}, 8), true);
    {
        const DeviceWindow window;
        {
            const Gl::SendingHeld held;
            left.PaintAhead();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_FALSE(Gl::SentAhead(left));
        }
        ASSERT_TRUE(WaitUntilSent(left));
    }
    const DeviceWindow next;
    EXPECT_FALSE(Gl::SentAhead(left));
    ExpectSameLevels(left, painted, "the picture sent for the window before");
}

// Pictures are sent from the moment that the context which sends them is made, while the window's thread goes on to
// the first frames' programs, which wait for the game to ask for the window: one painted meanwhile is on the device
// before anything has asked, and the first frame takes it on as it was painted.
TEST(DeviceTextures, PicturesPaintedWhileTheWindowIsMadeAreSentBeforeItIsAskedFor) {
    const auto paint = [](Vector2Int size, int seed) { return [=] { return Noise(size.x, size.y, seed); }; };
    Texture early(37, 21, paint({37, 21}, 6), true), painted(37, 21, paint({37, 21}, 6), true);
    Window window({.offscreen = true});
    early.PaintAhead();
    ASSERT_TRUE(WaitUntilSent(early));
    window.DeviceName();
    ExpectSameLevels(early, painted, "the picture sent before the window was asked for");
}

// The device is the frame's while one is drawn: a picture that the window's thread was sending as the frame began is
// sent before the frame goes on, and none is sent until it ends. The software renderer's upload looks through every
// context's pending drawing, the drawing one's too, so a send alongside a frame reads what the frame frees.
TEST(DeviceTextures, AFrameWaitsForThePictureBeingSentAndNoneIsSentDuringIt) {
    constexpr int SIDE = 2048;
    std::deque<Texture> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.emplace_back(SIDE, SIDE, [] { return Bitmap(SIDE, SIDE, Color::WHITE); }, true);
    const DeviceWindow window;
    for (Texture& picture : pictures) picture.PaintAhead();
    const auto sentCount = [&] { return std::ranges::count_if(pictures, Gl::SentAhead); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Frames come a moment apart, so that each send begins between two of them and the next frame meets it.
    for (int frame = 0; sentCount() < std::ssize(pictures); ++frame) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the pictures were never all sent";
        {
            const Gl::SendingHeld held;
            const auto before = sentCount();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ASSERT_EQ(sentCount(), before) << "a picture was sent during frame " << frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The targets of the first frames are made on the thread that sends pictures, once the window is asked for, at the
// screen's size and the world's: the drawing thread's first targets of those sizes take them on and meet none of their
// new memory, as one of another size does, and each draws as any other.
TEST(DeviceTextures, TheFirstTargetsAreMadeOnTheSendingThread) {
    Screen::SetSize(600, 1000);
    const DeviceWindow window;
    // What that thread is given to do comes before the pictures that it sends.
    Texture picture(8, 8, [] { return Bitmap(8, 8, Color::WHITE); }, true);
    picture.PaintAhead();
    ASSERT_TRUE(WaitUntilSent(picture));
    const auto faultsMaking = [](auto make) {
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        auto made = make();
        getrusage(RUSAGE_THREAD, &after);
        return std::pair(std::move(made), after.ru_minflt - before.ru_minflt);
    };
    const int samples = Quality::Current().antiAliasing;
    auto [screen, screenFaults] =
        faultsMaking([] { return std::make_unique<Gl::Framebuffer>(Screen::Size(), Gl::Framebuffer::DepthWhenOwn{}); });
    auto [world, worldFaults] =
        faultsMaking([&] { return std::make_unique<Gl::Framebuffer>(Screen::Resolution(), samples); });
    auto [other, otherFaults] = faultsMaking(
        [&] { return std::make_unique<Gl::Framebuffer>(Screen::Resolution() + Vector2Int(1, 0), samples); });
    // A page of 4 KB of the 7 MB of the other's colour, depth and stencil in a hundred.
    EXPECT_GT(otherFaults, 17);
    EXPECT_LT(screenFaults + worldFaults, otherFaults / 10);
    for (const Gl::Framebuffer* target : {screen.get(), world.get(), other.get()}) {
        if (target->Samples() > 0) continue;
        target->Bind();
        Gl::Clear(GL_COLOR_BUFFER_BIT, Color::GREEN);
        const Color32 corner = target->Read().At(target->Size().x - 1, 0);
        EXPECT_EQ(std::tuple(corner.r, corner.g, corner.b), std::tuple(0, 255, 0));
    }
}

// A window that closes while its thread sends a picture leaves nothing of its context to the next: neither the
// textures that its thread sent, which the next window's frames make anew, nor those handed back after it closed,
// whose names the next window's thread would delete in its own context.
TEST(DeviceTextures, AWindowClosedWhileItsThreadSendsLeavesNothingSentToTheNext) {
    const auto paint = [](Vector2Int size, int seed) { return [=] { return Noise(size.x, size.y, seed); }; };
    for (int round = 0; round < 3; ++round) {
        Texture first(23, 17, paint({23, 17}, round), true), again(23, 17, paint({23, 17}, round), true);
        auto big = std::make_unique<Texture>(2048, 2048, paint({2048, 2048}, 5), true);
        {
            const DeviceWindow window;
            {
                // Both are painted before either is sent, so that the big one is sent as the window closes.
                const Gl::SendingHeld held;
                first.PaintAhead();
                big->PaintAhead();
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
            ASSERT_TRUE(WaitUntilSent(first));
        }
        EXPECT_FALSE(Gl::SentAhead(first)) << "round " << round;
        big.reset();
        const DeviceWindow next;
        ExpectSameLevels(first, again, "the picture sent for the window before, round " + std::to_string(round));
    }
}

// A painter that fails on its painting thread fails the frame that first shows its picture, which is left clear, as
// it would be painted there; one that paints nothing ahead, as it must stay on the drawing thread, paints there.
TEST(DeviceTextures, APictureThatFailsToPaintAheadFailsItsFirstFrame) {
    const DeviceWindow window;
    Texture failing(12, 10, []() -> Bitmap { throw std::runtime_error("an unreadable picture"); }, true);
    std::optional<std::thread::id> paintedOn;
    Texture here(8, 8, [&] {
        paintedOn = std::this_thread::get_id();
        return Noise(8, 8, 3);
    });
    failing.PaintAhead();
    here.PaintAhead();
    EXPECT_TRUE(failing.Ahead());
    EXPECT_FALSE(here.Ahead());
    std::vector<Texture*> drawn{&failing, &here};
    EXPECT_THROW(Gl::PrepareTextures(drawn), std::runtime_error);
    EXPECT_FALSE(failing.Unpainted());
    const std::span<const std::uint8_t> pixels = failing.Pixels();
    EXPECT_EQ(pixels.size(), 12u * 10 * 4);
    EXPECT_TRUE(std::ranges::all_of(pixels, [](std::uint8_t byte) { return byte == 0; }));
    Gl::BindTexture(&failing);
    Gl::BindTexture(&here);
    EXPECT_EQ(paintedOn, std::this_thread::get_id());
}

// A one-byte picture, as the glyphs' pages are, is sent from the rows that it holds: whole as it is first drawn, and
// then only the rows that changed, each where it belongs.
TEST(DeviceTextures, AnAlphaPictureSendsTheRowsThatChangedWhereTheyLie) {
    const DeviceWindow window;
    constexpr Vector2Int SIZE{37, 20};
    Texture page(SIZE.x, SIZE.y, Texture::Format::Alpha);
    const auto fill = [&](int x, int y, int width, int height, int seed) {
        std::mt19937 random(seed);
        std::vector<std::uint8_t> field(static_cast<std::size_t>(width) * height);
        for (std::uint8_t& byte : field) byte = static_cast<std::uint8_t>(random());
        page.SetPixels(x, y, width, height, field.data());
    };
    const auto sent = [&] {
        const std::vector<std::uint8_t> read = ReadLevel(DeviceId(page), 0, SIZE);
        std::vector<std::uint8_t> red;
        for (std::size_t i = 0; i < read.size(); i += 4) red.push_back(read[i]);
        return red;
    };
    fill(0, 0, 9, 6, 1);
    fill(30, 3, 7, 5, 2);
    EXPECT_TRUE(std::ranges::equal(sent(), page.Pixels()));
    fill(4, 11, 20, 4, 3);
    fill(33, 17, 4, 3, 4);
    EXPECT_TRUE(std::ranges::equal(sent(), page.Pixels()));
}

// A page that changes after draws of the frame being drawn read it is made anew, from the rows that it holds: changed
// in place, the software renderer would first wait for every one of those draws to be rasterised. The draws read it
// as it was, and those after the change read the change.
TEST(DeviceTextures, APageChangedAfterTheFrameReadItDoesNotWaitForThoseDraws) {
    const DeviceWindow window;
    constexpr Vector2Int SIZE{64, 16};
    constexpr int SIDE = 2048;
    constexpr int DRAWS = 60;
    Texture page(SIZE.x, SIZE.y, Texture::Format::Alpha);
    const auto fill = [&](int y, std::uint8_t value) {
        const std::vector<std::uint8_t> row(SIZE.x, value);
        page.SetPixels(0, y, SIZE.x, 1, row.data());
    };
    fill(0, 1);
    GLuint target = 0, picture = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    picture = Gl::CreateTexture({SIDE, SIDE}, GL_RGBA8);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glViewport(0, 0, SIDE, SIDE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const GLuint program = SampleProgram();
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "page"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    {
        const Gl::SendingHeld frame;
        Gl::BindTexture(&page);
        for (int draw = 0; draw < DRAWS; ++draw) glDrawArrays(GL_TRIANGLES, 0, 3);
        const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        fill(0, 3);
        fill(9, 7);
        Gl::BindTexture(&page);
        EXPECT_EQ(glClientWaitSync(drawn, 0, 0), static_cast<GLenum>(GL_TIMEOUT_EXPIRED))
            << "changing the page waited for the draws that read it";
        glDeleteSync(drawn);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glFinish();
    // Each draw before the change added 1, the one after it 3.
    std::uint8_t pixel[4] = {};
    glReadPixels(SIDE / 2, SIDE / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], DRAWS + 3);
    std::vector<std::uint8_t> red;
    const std::vector<std::uint8_t> read = ReadLevel(DeviceId(page), 0, {SIZE.x, page.HeightOnDevice()});
    for (std::size_t i = 0; i < read.size(); i += 4) red.push_back(read[i]);
    EXPECT_TRUE(std::ranges::equal(red, page.HeldPixels()));
    glDeleteProgram(program);
    glDeleteTextures(1, &picture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
}

// A page filled from the top is held on the device down to a clear row below those written, at its height halved as
// often as that allows, and grows as rows further down are written, every row that it holds as the texture holds it;
// the texture keeps in memory only the rows that the device holds, until all of them are asked for.
TEST(DeviceTextures, APageFilledFromTheTopIsHeldDownToTheRowsWrittenAndGrows) {
    const DeviceWindow window;
    constexpr Vector2Int SIZE{37, 96};
    Texture page(SIZE.x, SIZE.y, Texture::Format::Alpha);
    page.FillFromTop();
    struct Step {
        int x, y, width, height;
        int held;
    };
    for (const auto& [x, y, width, height, held] : {Step{0, 0, 9, 5, 6}, Step{30, 2, 7, 4, 12}, Step{4, 9, 20, 3, 24},
                                                    Step{12, 10, 5, 2, 24}, Step{33, 30, 4, 3, 48}}) {
        std::mt19937 random(held + y);
        std::vector<std::uint8_t> field(static_cast<std::size_t>(width) * height);
        for (std::uint8_t& byte : field) byte = static_cast<std::uint8_t>(random());
        page.SetPixels(x, y, width, height, field.data());
        ASSERT_EQ(page.HeightOnDevice(), held) << "rows down to " << y + height;
        const std::vector<std::uint8_t> read = ReadLevel(DeviceId(page), 0, {SIZE.x, held});
        std::vector<std::uint8_t> red;
        for (std::size_t i = 0; i < read.size(); i += 4) red.push_back(read[i]);
        ASSERT_EQ(page.HeldPixels().size(), red.size()) << "rows down to " << y + height;
        EXPECT_TRUE(std::ranges::equal(red, page.HeldPixels())) << "rows down to " << y + height;
    }
    // Asked for whole, it is the rows held and clear rows below them.
    const std::vector<std::uint8_t> held(page.HeldPixels().begin(), page.HeldPixels().end());
    const std::span<const std::uint8_t> whole = page.Pixels();
    ASSERT_EQ(whole.size(), static_cast<std::size_t>(SIZE.x) * SIZE.y);
    EXPECT_TRUE(std::ranges::equal(whole.first(held.size()), held));
    EXPECT_TRUE(std::ranges::all_of(whole.subspan(held.size()), [](std::uint8_t byte) { return byte == 0; }));
}
