/*
 * Hands out one shared Quality, so a change reaches every caller.
 */
#include "engine/render/quality.h"

#include "engine/core/immortal.h"

Quality& Quality::Current() {
    return ProcessWide<Quality>();
}
