#pragma once

#include "engine/math/geometry.h"
#include "engine/render/particles/particle_settings.h"

class Texture;

/// One white texture with all the looks of particles, so that different systems are drawn together.
namespace ParticleAtlas {

Texture& GetTexture();
Rect UvRect(ParticleLook look);

}  // namespace ParticleAtlas
