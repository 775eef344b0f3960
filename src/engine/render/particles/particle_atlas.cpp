/*
 * Paints the looks of particles into one square of 4 by 4 cells and tells where each lies. UvRect
 * fixes the place of a look; PaintAtlas asks it for the corner and fills that cell pixel by pixel
 * from Paint, so painting and lookup agree. Paint describes the shapes other than Glow by a signed
 * distance, which Inside turns into alpha.
 */
#include "engine/render/particles/particle_atlas.h"

#include "engine/core/immortal.h"
#include "engine/render/texture.h"

namespace {

constexpr int CELL = 96;
constexpr int COLUMNS = 4;

/// Opaque where a signed distance is negative, with a smooth edge.
float Inside(float distance) {
    // A cell is 2 units across, 48 pixels to a unit, so the edge fades over 2.5 / 96 = 0.026
    // units, or 1.25 pixels.
    return Math::Clamp01(0.5f - distance * CELL / 2.5f);
}

// A disc of radius 0.6 joined with five more, 0.45 from the middle, whose radii run 0.38, 0.42,
// 0.46, 0.38, 0.42. The farthest reaches 0.91, which stays within the cell.
float PuffDistance(Vector2 point) {
    float distance = Magnitude(point) - 0.6f;
    for (int lobe = 0; lobe < 5; ++lobe) {
        float angle = lobe * 2 * Math::PI / 5;
        Vector2 centre = Vector2(std::cos(angle), std::sin(angle)) * 0.45f;
        distance = Math::Min(distance, Distance(point, centre) - 0.38f - 0.04f * (lobe % 3));
    }
    return distance;
}

/// The colour of a look at a point between -1 and 1, y up.
Color Paint(ParticleLook look, Vector2 point) {
    float x = std::abs(point.x), y = std::abs(point.y), radius = Magnitude(point);
    auto solid = [](float distance, float shade = 1) { return Color{shade, shade, shade, Inside(distance)}; };
    switch (look) {
        case ParticleLook::Glow: return Color::WHITE.WithAlpha(std::pow(Math::SmoothStep(1, 0, radius / 0.95f), 1.5f));
        case ParticleLook::Disc: return solid(radius - 0.9f);
        case ParticleLook::Puff:
            return solid(PuffDistance(point), 1 - 0.12f * Math::SmoothStep(0, 1, radius * 1.6f - 0.5f));
        case ParticleLook::Star: return solid((std::pow(x, 0.6f) + std::pow(y, 0.6f) - 0.96f) * 0.6f);
        case ParticleLook::Square: return solid(Math::Max(x - 0.85f, y - 0.55f));
        case ParticleLook::Shard:
            return solid(Math::Max(x * 0.85f + point.y * 0.45f - 0.42f, x * 0.6f - point.y * 0.8f - 0.68f),
                         point.x > 0 ? 0.78f : 1);
        case ParticleLook::Leaf: return solid(Magnitude(Vector2(x + 0.65f, y)) - 1.12f, point.x > 0 ? 0.84f : 1);
        case ParticleLook::Ring: return solid(std::abs(radius - 0.83f) - 0.07f);
        case ParticleLook::Drop: {
            // The slanted sides meet at y = 0.9. They would go on widening downwards, so below
            // -0.05 a distance of 1 shuts them off and the disc alone shapes the drop.
            float tail = point.y < -0.05f ? 1 : x * 0.86f + point.y * 0.5f - 0.45f;
            return solid(Math::Min(Distance(point, Vector2(0, -0.3f)) - 0.6f, tail));
        }
        case ParticleLook::Plus: return solid(Math::Max(Math::Min(x, y) - 0.28f, Math::Max(x, y) - 0.85f));
    }
    return Color::CLEAR;
}

Bitmap PaintAtlas() {
    Bitmap atlas(CELL * COLUMNS, CELL * COLUMNS);
    for (ParticleLook look : EnumValues<ParticleLook>()) {
        Vector2Int corner = ParticleAtlas::UvRect(look).Min() * atlas.width;
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) {
                atlas.At(corner.x + x, corner.y + y) =
                    Paint(look, {(x + 0.5f) * 2 / CELL - 1, 1 - (y + 0.5f) * 2 / CELL});
            }
        }
    }
    return atlas;
}

/// It reads nothing of the game, so it paints beside other pictures.
struct Atlas {
    Texture texture{CELL * COLUMNS, CELL* COLUMNS, PaintAtlas, true};
};

}  // namespace

Texture& ParticleAtlas::GetTexture() {
    return ProcessWide<Atlas>().texture;
}

// Dividing whole numbers gives the row: look 5 goes to column 1 of row 1, at (0.25, 0.25), which
// is pixel 96, 96. The grid has room for 16 looks.
Rect ParticleAtlas::UvRect(ParticleLook look) {
    constexpr float SIZE = 1.0f / COLUMNS;
    int cell = static_cast<int>(look);
    return {cell % COLUMNS * SIZE, cell / COLUMNS * SIZE, SIZE, SIZE};
}
