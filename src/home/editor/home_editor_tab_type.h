#pragma once

#include "engine/core/enum.h"

/// The tabs of the home editor. The numeric order decides which way a change of tab slides.
ENUM(HomeEditorTabType, None, Main = 4, Destroy = 8, Build = 10, Category, UnderConstruction = 15, DecorationAdd = 20,
     DecorationUpgrade, ResourceAdd = 30, ResourceUpgrade, SlaveAdd = 40, SlaveUpgrade, RefineryAdd = 50,
     RefineryUpgrade);

/// How a home editor tab is switched: `OpenTab(HomeEditorTabType::Main, {.animate = true}, {})`.
struct TabOpening {
    bool force = false;     ///< Switch it even when it is the current tab.
    bool animate = false;   ///< Slide the tabs instead of setting them in place.
    bool nextTab = false;   ///< The new tab comes after the old one in the tab order; the editor works it out.
    bool fromShop = false;  ///< The request comes from the home shop.
};
