#pragma once

#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "engine/math/color.h"

class CustomButton;
class HomeCardCost;
class HomeEditorScreen;
class SceneObject;
class Text;

/// Where the next step of an upgrade card stands.
enum class UpgradeCardState {
    MaxedOut,  ///< Nothing more to buy.
    Free,      ///< The step has no price.
    Locked,    ///< A higher tier is needed first.
    Priced,    ///< For sale at its price, whether or not the player holds it.
};

/// The state of a step: maxed out first, then free, then locked.
UpgradeCardState UpgradeCardStateOf(bool maxedOut, bool locked, const HomeCardCost& cost);

/// What the upgrade cards of the home editor (the worker's, the refinery's and the resource tile's) show differently.
struct UpgradeCardLook {
    std::string maxedText;
    /// The price line of a locked step, given the tier that the step asks for; written once the lock icon is there.
    std::function<std::string(int requiredTier)> lockedText;
    /// A free step is sold for nothing; otherwise it is not for sale and its price line is hidden.
    bool freeIsSold = false;
};

/// The parts of one upgrade card that its state sets.
struct UpgradeCardParts {
    Ref<CustomButton> button;
    Ref<Text> priceText;
    /// Shows or hides the price line.
    std::function<void(bool shown)> showPriceLine;
    Color enough;   ///< A price line held in full.
    Color shortOf;  ///< A price line not held.
    /// Subscribes to what a locked or priced step asks for, calling `refresh` whenever it changes.
    Tracked* owner = nullptr;
    Action<> refresh;

    /// A card whose price line is one holder, shown or hidden, priced in the editor's colours.
    static UpgradeCardParts WithHolder(Ref<CustomButton> button, Ref<Text> priceText, Ref<SceneObject> holder,
                                       const HomeEditorScreen& screen, Tracked* owner, Action<> refresh);
};

/// Sets an upgrade card's button and price line for the state of its next step, and answers whether the step can be
/// bought now. The card owns the cost. A text that arrives after a later `Show` is dropped.
class HomeUpgradeCard {
public:
    bool Show(const UpgradeCardLook& look, UpgradeCardState state, const UpgradeCardParts& parts, HomeCardCost& cost,
              int requiredTier = 0);

private:
    /// Counts the calls of `Show`, so that a late text can tell it is stale.
    Shared<int> _shown = MakeShared<int>(0);
};
