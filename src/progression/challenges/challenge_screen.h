#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/animation/orientation.h"
#include "ui/core/game_screen.h"
#include "ui/previews/preview_scene_settings.h"

class ChallengeCard;
class Image;
class Portal;
class PreviewScene;
class RectTransform;
class SaveManager;
class ScrollView;
class Text;
class Texture;
namespace Data::Repositories::ChallengesRepository {
class ChallengeRecord;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

/// The list of challenges, one card each in a fixed order. The challenge after the current one opens once the current
/// one has been won three times; the screen shows the progress that a finished run has left when it next opens.
class ChallengeScreen : public GameScreen {
public:
    using ChallengeRecord = Data::Repositories::ChallengesRepository::ChallengeRecord;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// The portal that lets go of the player when he leaves.
    void SetPortal(Ref<Portal> portal) { _portal = portal; }
    void Exit();
    void CloseButton();
    /// Stops the opening and hides the cards.
    void Clear();
    /// The effect behind reward cards boosted `boostIndex` times; all cards of one index share it. Absent when no
    /// effect is authored for the index.
    Asset<Texture> GetEffectTexture(Ref<RectTransform> rect, int boostIndex);

    const std::vector<Asset<ChallengeRecord>>& ChallengeRecords() const { return challengeRecords; }
    int CurrentChallengeIndex() const { return _currentChallengeIndex; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnDeactivated() override;

    void SetUpPreview();
    void ScrollToCurrent();
    Routine OpenSequence();
    Routine ConfirmProgress();
    Ref<ChallengeCard> CardAt(int index) const;

    Ref<Text> titleText;
    Ref<ScrollView> scrollRect;
    float openPositionOffset = 400;
    std::vector<Asset<ChallengeRecord>> challengeRecords;
    std::vector<Ref<ChallengeCard>> challengeCards;
    Ref<SceneObject> comingSoonCard;
    Ref<RectTransform> comingSoonCardRect;
    Ref<Image> comingSoonCardOverlayImage;
    Qivra::UI::Elements::PreviewSceneSettings cardBoostPreviewSettings;
    std::vector<Template<SceneObject>> cardBoostEffects;  ///< One for each boost index from 1.
    Orientation cardBoostEffectOrientation;
    float marginBottom = 1100;
    Ref<Qivra::UI::Elements::TemplatePreview> preview;
    Orientation previewOrientation;
    std::string previewAddress = "PreviewOwlGladiator";  ///< The character that stands beside the list.

    Ref<SaveManager> _saveManager;
    float _panelPositionMin = 0;
    Ref<Portal> _portal;
    std::map<int, Ref<PreviewScene>> _effectPreviews;
    int _currentChallengeIndex = 0;
    RoutineToken _openSequence;
};
