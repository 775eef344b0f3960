/*
 * Hands out the one process-wide atmosphere that all callers share.
 */
#include "engine/render/atmosphere.h"

#include "engine/core/immortal.h"

Atmosphere& Atmosphere::Current() {
    return ProcessWide<Atmosphere>();
}
