/*
 * Holds the bound book, the collection screen to close and the scene parts a tile switches
 * between. The collection screen hands over book, size and position in Setup, calls OnOpen for
 * fresh progress, and uses Appear and OnClose to start and stop the entrance.
 */
#pragma once

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/animation/tween.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class BreadCrumbActivator;
class Image;
class InfoPopup;
class RectTransform;
class SceneObject;
class Text;

namespace UI::Screens::DailyPuzzleScreen {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;

class DailyPuzzleBookCollectionScreen;

/// A book's tile in the collection: cover, planet, chest and progress, or the locked face.
class PuzzleBookUIElement : public Component {
public:
    // The counter's fixed total; it is not taken from the number of puzzles the book lists.
    static constexpr int MaxPuzzleCount = 20;

    void Setup(Shared<DailyPuzzleBookEntity> book, Ref<DailyPuzzleBookCollectionScreen> screen, Vector2 size,
               Vector2 position);
    void OnOpen();
    void OnClose();
    void Appear(float delay);
    int GetUnlockedPuzzleCount() const;
    int GetPuzzleCount() const { return MaxPuzzleCount; }
    void OpenBook();
    void OnClaimedPressed();
    void OnDisabledPressed();

    // The method hides the type of the same name within the class, hence the leading `::` on the
    // type.
    Ref<::RectTransform> RectTransform() const { return rectTransform; }

    void Describe(Fields& fields) override;

private:
    bool PlanetUnlocked() const;

    Ref<::RectTransform> rectTransform;
    Ref<Image> bookIcon, planetIcon, chestIcon;
    Ref<Text> counterLabel, bookLabel, claimLabel;
    Ref<SceneObject> activeContent, disabledContent, claimButtonObject;
    Ref<InfoPopup> infoPopUp;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    Shared<DailyPuzzleBookEntity> _puzzleBookEntity;
    Ref<DailyPuzzleBookCollectionScreen> _puzzleBookCollectionScreen;
    // Kept so that a new Appear or OnClose can stop a tween still running.
    Tween _appearAnimation;
    int _index = 0;
};

}  // namespace UI::Screens::DailyPuzzleScreen
