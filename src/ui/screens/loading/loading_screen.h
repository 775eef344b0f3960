#pragma once

#include "engine/assets/asset.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class LevelPlanetData;
class Sprite;
class Text;

/// Covers the game while its scene starts and restarts. Everything here runs in unscaled time.
class LoadingScreen : public Component {
public:
    /// Where the bar is heading, and where it is; both from 0 to 1.
    void SetProgress(float progress) { _progress = progress; }
    float Progress() const { return _progress; }
    float Fill() const { return _fill; }
    /// True from the moment that it starts to dissolve.
    bool LoadingComplete() const { return _loadingComplete; }
    /// True while it keeps touches off the game.
    bool IsBlocking() const;
    /// True while nothing beneath it shows: it is up at full opacity over its backdrop of plain opaque colour, which is
    /// laid over the whole screen, and has not started to dissolve.
    bool HidesGame() const;

    Routine FadeIntoGameSequence();
    Routine FadeOutOfGameSequence();
    /// Load and show the default picture, or that of the saved level. The next scene's screen starts with it.
    Routine SetBackground() { return LoadBackground(defaultBackgroundReference); }
    Routine SetPlanetBackground();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    Routine AnimateBar();
    void SetFill(float fill);
    Routine LoadBackground(AssetReference reference);
    AssetReference GetBackgroundReference(const Asset<LevelPlanetData>& planetData,
                                          const Asset<LevelPlanetData>& dungeonData) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> loadingBar;
    Ref<CanvasGroup> loadingBarGroup;  ///< The bar with its frame.
    Ref<Image> background;
    Ref<Image> night;  ///< The backdrop.
    Ref<Text> versionText;
    float fadeInDuration = 0.5f;    ///< Seconds of unscaled time.
    float fadeOutDuration = 0.35f;  ///< Seconds of unscaled time.
    AssetReference defaultBackgroundReference;

    float _progress = 0;
    float _fill = 0;
    bool _loadingComplete = false;
    mutable bool _hides = false;  ///< `HidesGame` as of the frame `_hidesAt`.
    mutable int _hidesAt = -1;
    RoutineToken _loadingBarAnimationRoutine;
};
