#pragma once

#include <optional>
#include <string>

#include "daily/booster_wheel/chest_spin_card.h"
#include "season_events/catalogue/season_event_data.h"

class SeasonEventRewardChestSpinPopup;

/// One card of the event chest's reel.
class SeasonRewardCard : public ChestSpinCard {
public:
    static constexpr float SkinIconWidthHeight = 115;

    void Setup(Ref<SeasonEventRewardChestSpinPopup> chestSpinPopup, int index);
    /// Shows a reward; nothing changes for the very reward already shown.
    void SetData(const SeasonEventChestReward* data);
    const SeasonEventChestReward* Data() const { return _data; }
    /// The candidate of a skin or pet reward that the card shows and the popup grants: the last of its list that is
    /// not owned yet.
    static std::optional<std::string> GrantedCandidate(const SeasonEventChestReward& reward);

private:
    void SetBackground();
    void SetIconAndLabels();
    /// A buff's modifier record, by its name: its picture and name once loaded.
    void ShowBuff(const std::string& recordName);

    Ref<SeasonEventRewardChestSpinPopup> _chestSpinPopup;
    const SeasonEventChestReward* _data = nullptr;
};
