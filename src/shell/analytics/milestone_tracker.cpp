/*
 * Reports a milestone of a level: TrackMilestone advances the saved count, looks up the
 * milestone's number in MilestoneManager, sends the analytics events and raises
 * OnMilestoneCompleted. The save holds two numbers, a running count of tracked milestones and the
 * number of the next one to reach. SaveManager and MilestoneManager must exist before the call.
 */
#include "shell/analytics/milestone_tracker.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/milestone_manager.h"
#include "world/level/level.h"

using Analytics::AnalyticsTracker;

REGISTER_COMPONENT(MilestoneTracker);

void MilestoneTracker::Describe(Fields& fields) {
    fields("type", type);
    fields("trackOnlyOnce", trackOnlyOnce);
    fields("milestoneName", milestoneName);
    fields("milestoneDescription", milestoneDescription);
    fields.Method("TrackMilestone", &MilestoneTracker::TrackMilestone);
}

void MilestoneTracker::TrackMilestone() {
    // The flag lives in this component and is not written to the save.
    if (trackOnlyOnce && _tracked) return;
    _tracked = true;

    GameSave& game = *SaveManager::I->Game();
    game.SetMilestoneIndex(game.MilestoneIndex() + 1);
    game.Save(true);

    const int index = MilestoneManager::I->CheckMilestoneExist(milestoneName.Value());
    if (index < 0) return;

    UpdateMilestone();
    AnalyticsTracker::TrackLevelCompleted(milestoneName.Value(), index);
    AnalyticsTracker::TrackMissionCompleted(milestoneName.Value());
    OnMilestoneCompleted.Raise(milestoneName.Value());

    // A milestone that was passed before does not move progress back: with 3 stored, number 2
    // returns here, while number 3 stores 4 and reports level 4 as started.
    if (game.NextMilestoneIndex() > index) return;
    game.SetNextMilestoneIndex(index + 1);
    game.Save(true);
    AnalyticsTracker::TrackLevelStarted(index + 1);
}

void MilestoneTracker::UpdateMilestone() {
    if (!milestoneName.Enabled()) {
        // The level name "Forest 2", the type text "Reached" and the name "Big Gate" give
        // "MForestReachedBigGate".
        milestoneName.Value() = ReplaceAll(Format("M{0}{1}{2}", LevelWord(), type, Name()), " ", "");
    }
    if (!milestoneDescription.Enabled()) milestoneDescription.Value() = Format("{0} {1}", type, Name());
}

// Without a space, find returns npos and substr keeps the whole name; without a level the word is
// empty.
std::string MilestoneTracker::LevelWord() const {
    const Ref<Level> level = GetComponentInParents<Level>(true);
    return level ? level->Name().substr(0, level->Name().find(' ')) : std::string();
}
