/*
 * Works out the order of the home quests from a remote list of asset names separated by
 * semicolons, taking the quests themselves from the configured list, whose own order stands when
 * the remote text is blank.
 */
#include "home/quests/home_quest_collection_data.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "home/quests/home_quest_data.h"
#include "shell/publisher/remotes.h"

REGISTER_ASSET(HomeQuestCollectionData);

void HomeQuestCollectionData::Describe(Fields& fields) {
    fields("homeQuestDatas", homeQuestDatas);
    fields("tutorialBuildTwoTilesQuestData", tutorialBuildTwoTilesQuestData);
    fields("tutorialBuildTwoTreesQuestData", tutorialBuildTwoTreesQuestData);
    fields("tutorialUpgradeTwoTreesQuestData", tutorialUpgradeTwoTreesQuestData);
    fields("tutorialBuildLumberWorkerTileQuestData", tutorialBuildLumberWorkerTileQuestData);
    fields("tutorialBuildLumberWorkerQuestData", tutorialBuildLumberWorkerQuestData);
}

void HomeQuestCollectionData::ParseRemotes() {
    const std::string& sequence = Remotes::Config().homeQuestSequence;
    // HomeQuestDatas switches to _homeQuestDatas from here on, so the blank case has to fill that
    // list as well.
    _parsed = true;
    const auto blank = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    };
    if (blank(sequence)) {
        _homeQuestDatas = homeQuestDatas;
        return;
    }
    _homeQuestDatas.clear();
    std::string unknown;
    std::size_t start = 0;
    while (start <= sequence.size()) {
        // The last name may have no semicolon after it, so the end is clamped to the text's size
        // and start then passes it, which ends the loop: a;b gives 0 to 1, then 2 to 3, then start
        // 4.
        const std::size_t end = std::min(sequence.find(';', start), sequence.size());
        const std::string part = sequence.substr(start, end - start);
        start = end + 1;
        if (blank(part)) continue;
        const auto quest = std::find_if(homeQuestDatas.begin(), homeQuestDatas.end(),
                                        [&part](const Asset<HomeQuestData>& q) { return q && q->Name() == part; });
        if (quest == homeQuestDatas.end()) {
            unknown += (unknown.empty() ? "" : ", ") + part;
        } else {
            _homeQuestDatas.push_back(*quest);
        }
    }
    if (!unknown.empty()) {
        Log::Warning("The remote homeQuestSequence names quests that the collection lacks: {}", unknown);
    }
}
