#pragma once

#include "home/editor/home_editor_add_tab.h"

// The four add tabs and their cards: what each kind of content does differently. The facts of a kind stand in its
// tables; the classes add what the home tutorial asks of each.

class HomeEditorDecorationAddTabCard : public HomeEditorAddTabCard {
protected:
    const HomeAddCardKind& Kind() const override;
    /// The flag of the tutorial: the tutorial places it itself.
    bool SelectInTutorial(HomeGroundTile& tile) override;
};

class HomeEditorResourceAddTabCard : public HomeEditorAddTabCard {
protected:
    const HomeAddCardKind& Kind() const override;
    /// The tutorial's two trees: the ground turns resource ground and the tutorial plants the tree.
    bool SelectInTutorial(HomeGroundTile& tile) override;
    void AfterSetup() override;
};

class HomeEditorSlaveAddTabCard : public HomeEditorAddTabCard {
protected:
    const HomeAddCardKind& Kind() const override;
    /// The lumberjack that ends the tutorial is handed to it; otherwise a worker is placed as always.
    bool SelectInTutorial(HomeGroundTile& tile) override;
};

/// Refineries come after the tutorial: their card has one form, and reads its prestige without a plus.
class HomeEditorRefineryAddTabCard : public HomeEditorAddTabCard {
protected:
    const HomeAddCardKind& Kind() const override;
    bool SelectInTutorial(HomeGroundTile&) override { return true; }
};

class HomeEditorDecorationAddTab : public HomeEditorAddTab {
public:
    /// The next opening shows the base flag alone, which the tutorial's step places.
    void TutorialFlagSetup();

protected:
    const HomeAddTabKind& Kind() const override;
    bool Listing() const override;
    bool PlacesShopCard() const override { return true; }
    bool EmptiesRowWhenNotListing() const override;
    bool TutorialLoad() const override;
    Routine AdvanceTutorial() override;
};

/// The resource and worker tabs fix at every opening whether the tutorial runs: then they show its one item and no
/// shop card, and list again once it is done.
class HomeEditorTutorialAddTab : public HomeEditorAddTab {
public:
    void Open(TabOpening how, Action<> callback) override;

protected:
    bool Listing() const override { return !tutorial; }
    bool PlacesShopCard() const override;
    bool TutorialLoad() const override { return tutorial; }
};

class HomeEditorResourceAddTab : public HomeEditorTutorialAddTab {
public:
    static constexpr float SECOND_TREE_DELAY = 0.1f;  ///< Seconds of game time.

    /// The next opening shows the oak tree alone, for either of the tutorial's two trees.
    void TutorialTreeSetup();

protected:
    const HomeAddTabKind& Kind() const override;
    Routine AdvanceTutorial() override;
};

class HomeEditorSlaveAddTab : public HomeEditorTutorialAddTab {
public:
    /// The next opening shows the lumberjack alone.
    void TutorialLumberWorkerSetup();

protected:
    const HomeAddTabKind& Kind() const override;
    Routine AdvanceTutorial() override;
};

/// Lists at every stage and leaves its shop card as the layout has it.
class HomeEditorRefineryAddTab : public HomeEditorAddTab {
protected:
    const HomeAddTabKind& Kind() const override;
    bool Listing() const override { return true; }
    bool PlacesShopCard() const override { return false; }
};
