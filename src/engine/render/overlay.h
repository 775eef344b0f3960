#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

class Camera;
class Texture;

struct OverlayVertex {
    Vector3 position;
    Vector2 uv;  ///< (0, 0) is the texture's top left.
    Color32 color;
    float edge = 0;  ///< Above 0, the texture's alpha is a distance field that is cut at this value.
};

/// How some unlit, blended, two-sided triangles are drawn.
struct OverlayBatch {
    Texture* texture = nullptr;  ///< Plain white when null. It must last until the frame is drawn.
    Matrix4 matrix = Mat4::IDENTITY;
    bool grey = false;
    bool depthTest = false;  ///< Whether meshes in front hide it.
    int sortingOrder = 0;
    float distance = 0;  ///< Within a sorting order the farther comes first, and equal ones in the order added.
    bool additive = false;
    bool fogged = false;
    float blur = 0;  ///< Reach of a sideways smear, as a share of the picture's width.
};

/// What one camera draws over its meshes in one frame. Neighbours that look alike become one draw.
class OverlayList {
public:
    /// Indices count from the first of `vertices`.
    void Add(const OverlayBatch& batch, std::span<const OverlayVertex> vertices,
             std::span<const std::uint32_t> indices);
    /// Every four vertices, in order around it, are a quad.
    void AddQuads(const OverlayBatch& batch, std::span<const OverlayVertex> vertices);
    void Clear();

    /// A range of `Indices`.
    struct Run {
        OverlayBatch batch;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    /// Sorts and merges what was added. Vertices are in world space.
    const std::vector<Run>& Finish();
    /// Whether what was added, drawn through `viewProjection` into a picture of `pixels`, paints every pixel of it
    /// with a fully opaque colour of its own, whatever lay beneath: a quad of plain colour, opaque at every corner and
    /// tested against no depth, that reaches past every edge of the picture.
    bool Covers(const Matrix4& viewProjection, Vector2 pixels) const;
    const std::vector<OverlayVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    /// Starts a run and answers the index of its first vertex.
    std::uint32_t AddVertices(const OverlayBatch& batch, std::span<const OverlayVertex> vertices,
                              std::size_t indexCount);

    std::vector<OverlayVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

/// Something that adds triangles to the picture of cameras. It is asked only when a frame is really drawn.
class OverlaySource {
public:
    explicit OverlaySource(bool listed = true) { SetListed(listed); }
    OverlaySource(const OverlaySource&) = delete;
    OverlaySource& operator=(const OverlaySource&) = delete;
    virtual ~OverlaySource() { SetListed(false); }

    /// Called for every camera: test `camera.Sees(layer)` first.
    virtual void Draw(const Camera& camera, OverlayList& list) = 0;
    /// Whether what it adds to the camera's picture this frame paints every pixel of it fully opaque, whatever lay
    /// beneath (`OverlayList::Covers`), so that nothing drawn to that picture before the camera can show. Asked before
    /// any camera draws, and only of cameras that draw to the screen.
    virtual bool Covers(const Camera& camera) {
        (void)camera;
        return false;
    }

    static const std::vector<OverlaySource*>& Listed();

protected:
    /// Only listed sources are asked.
    void SetListed(bool listed);

private:
    bool _listed = false;
};
