#pragma once

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/animation/tween.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;

namespace UI::Screens::DailyPuzzleScreen {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;
using Data::Repositories::DailyPuzzleRepository::DailyPuzzleEntity;

/// One puzzle's place on a page of the book: locked, or its picture with the claim of its chest.
class PuzzleUIElement : public Component {
public:
    void Setup(Shared<DailyPuzzleEntity> puzzleEntity, Shared<DailyPuzzleBookEntity> puzzleBookEntity);
    /// A place without a puzzle shows nothing.
    void SetupEmpty();
    void RefreshClaimGraphics();
    void Appear(float delay);
    /// The new puzzle flies in from the start point.
    void UnlockAnimation(Vector3 startPoint);
    void OnClose() { KillAnimations(); }
    void KillAnimations();
    void OnPuzzlePressed();
    void OnClaimButtonPressed();

    Ref<::RectTransform> RectTransform() const { return rectTransform; }
    bool Unlocked() const { return _unlocked; }

    void Describe(Fields& fields) override;

private:
    Ref<::RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> unlockedContent, lockedContent, claimButtonObject, particleObject;
    Ref<ParticleSystem> particleSystem;  ///< Under `particleObject`; bursts as the picture lands.
    Ref<Image> chestIcon, unlockedPuzzle, unlockedPuzzleOutline, lockedPuzzle, unlockAnimationPuzzle,
        unlockAnimationPuzzleOutline;
    Shared<DailyPuzzleEntity> _puzzleEntity;
    Shared<DailyPuzzleBookEntity> _puzzleBookEntity;
    Tween _appearAnimation, _alphaAnimation, _unlockAnimation;
    bool _unlocked = false;
};

}  // namespace UI::Screens::DailyPuzzleScreen
