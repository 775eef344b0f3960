#pragma once

#include "engine/core/enum.h"

/// The tabs of the home editor. The numeric order decides which way a change of tab slides.
ENUM(HomeEditorTabType, None, Main = 4, Destroy = 8, Build = 10, Category, UnderConstruction = 15, DecorationAdd = 20,
     DecorationUpgrade, ResourceAdd = 30, ResourceUpgrade, SlaveAdd = 40, SlaveUpgrade, RefineryAdd = 50,
     RefineryUpgrade);
