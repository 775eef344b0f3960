#pragma once

#include <map>

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "ui/popups/pop_up.h"

class ArmorData;
class CharacterData;
class ResourceData;
class Sprite;
class ToolData;
namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}
namespace Qivra::QuestSystem {
struct GrandReward;
}

/// Loads popups by type, keeps them for reuse, and shows the queued ones one at a time. Reach it through
/// `GameUI::I->popPopUpManager`.
class PopUpManager : public Component {
public:
    /// Fills a popup before each opening.
    using OnLoaded = Action<Ref<PopUp>>;

    struct PopUpSequenceData {
        PopUpType type;
        OnLoaded onLoaded;
        int orderInLayer;
    };

    static constexpr float DEFAULT_DELAY = 0.1f;  ///< Unscaled seconds.
    static constexpr int DEFAULT_ORDER = 30;

    /// Dropped when the type is already queued or showing. The delay (unscaled seconds) counts only for an idle queue.
    void AddPopUpToSequence(PopUpType type, float delay = DEFAULT_DELAY, OnLoaded onLoaded = {},
                            int orderInLayer = DEFAULT_ORDER);
    /// As `AddPopUpToSequence`, but while a screen holds the queue back the popup opens at once past it, over that
    /// screen, so that a button pressed there shows its popup.
    void AddPopUpToSequenceOrOpen(PopUpType type, float delay, OnLoaded onLoaded, int orderInLayer);
    void RemovePopUpFromSequence(PopUpType type);
    /// The entry after the one that shows; absent when there is none.
    Shared<PopUpSequenceData> NextPopUpInSequence() const;
    /// Holds the queue back; each change closes the queued popup that shows.
    void Pause(bool value);
    bool Paused() const { return _paused; }
    /// Holds the queue back without closing the popup that shows: a tutorial step that takes every touch for itself.
    void Hold(bool value) { _held = value; }
    /// Closes the queued popup that shows.
    void CloseActivePopUp();

    /// Opens without the queue, as soon as it has loaded. For a popup that is open the callbacks run again, unless it
    /// is open on top.
    void OpenPopUp(PopUpType type, Action<> onOpen, OnLoaded onLoaded, bool onTop = false,
                   int orderInLayer = DEFAULT_ORDER);
    /// `Default` queues the popup (0.1 s, order 30); `OnTop` opens it at once, stacked with those on top.
    void OpenPopUp(PopUpType type, PopUpOpenType openType);
    void OpenPopUpOnTop(PopUpType type);
    /// For a player who is short of tickets.
    void OpenTicketPopUp(bool sequence, int orderInLayer = DEFAULT_ORDER);
    /// Opens a chest's reward or info popup at once, set up with the pool and the reward; nothing while it is open.
    void OpenGrandPrizePopUp(PopUpType type, Asset<Qivra::Data::Quests::GrandPrizeRewardPoolData> rewardPool,
                             const Qivra::QuestSystem::GrandReward& reward);

    /// The reward-received popup. With an `extraText` and no delay it opens at once; all others queue.
    void OpenRewardPopUp(Asset<Sprite> sprite, const std::string& title, float delay);
    void OpenRewardPopUp(Asset<Sprite> sprite, const std::string& title, const std::string& extraText, float delay);
    void OpenRewardPopUp(Asset<Sprite> ticketIcon, const std::string& title, int ticketAmount, int startValue,
                         Asset<Sprite> particleSprite, float delay);
    void OpenRewardPopUp(Asset<ResourceData> resourceData, int resourceAmount, int startValue,
                         Asset<Sprite> particleSprite, float delay);
    void OpenRewardPopUp(Asset<ArmorData> armorData, float delay);
    void OpenRewardPopUp(Asset<ToolData> toolData, float delay);
    void OpenRewardPopUp(Asset<CharacterData> characterData, float delay);

    const std::map<PopUpType, Ref<PopUp>>& PopUps() const { return _popUps; }
    /// Absent until it has been loaded.
    Ref<PopUp> Find(PopUpType type) const;
    bool PopUpOpened(PopUpType type) const;
    /// Waiting in the queue or showing from it.
    bool Queued(PopUpType type) const;
    bool AnyPopupOpened() const;
    /// Closes only those that were opened on top.
    void CloseAllPopups();
    void ClosePetPopup();

    /// For popups: joining and leaving the stack of those on top.
    void PopUpOpened(Ref<PopUp> popUp);
    void PopUpClose(Ref<PopUp> popUp);

    void Describe(Fields& fields) override;

private:
    /// Calls back once the popup is registered or its load has failed.
    void Load(PopUpType type, Action<> onDone);
    bool OpenLoaded(const PopUpSequenceData& request, bool onTop);
    void Register(PopUpType type, Template<PopUp> original);
    Routine ShowQueuedPopUps(float delay);
    Routine ShowEntry(Shared<PopUpSequenceData> entry);
    bool IsFront(const Shared<PopUpSequenceData>& entry) const;
    bool NeedsGapAfter(const Shared<PopUpSequenceData>& entry) const;
    void OpenEquipmentRewardPopUp(Asset<Sprite> sprite, const std::string& kind, int level, float delay);

    std::map<PopUpType, Ref<PopUp>> _popUps;
    std::vector<Shared<PopUpSequenceData>> _currentPopUpSequence;  ///< The first stays while its popup shows.
    std::vector<Ref<PopUp>> _activePopUps;                         ///< Those on top, the latest first.
    RoutineToken _sequenceRoutine;
    bool _sequenceRunning = false;  ///< Unlike the token, also true during the routine's first step.
    bool _paused = false;
    bool _held = false;
};
