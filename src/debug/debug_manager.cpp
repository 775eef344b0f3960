#include "debug/debug_manager.h"

#include "debug/debug_panel.h"
#include "debug/debug_save.h"
#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/scene/scenes.h"
#include "platform/runtime/runtime_endpoint.h"
#include "platform/settings.h"
#include "shell/publisher/remotes.h"

REGISTER_COMPONENT(DebugManager);

void DebugManager::Describe(Fields& fields) {
    fields("debugProfile", debugProfile);
}

DebugData& DebugManager::Profile() {
    return I ? *I->debugProfile : ProcessWide<DebugData>();
}

bool DebugManager::DebugMode() {
    return Platform::Settings().developmentBuild || Remotes::Config().debugPanelEnabled == 1;
}

bool DebugManager::ShouldUseLocalTime() {
    return DebugMode() && (Remotes::Config().useLocalTime == 1 || Profile().useLocalTime);
}

void DebugManager::Validate(std::vector<std::string>& problems) {
    if (!debugProfile) return;
    for (const Asset<DebugSave>& save : debugProfile->debugSaves) {
        if (!save) continue;
        for (std::string& problem : save->Problems()) problems.push_back("debug save " + problem);
    }
}

void DebugManager::Initialize() {
    constexpr char PANEL_SCENE[] = "DebugPanel";
    if (DebugMode() && Platform::Runtime().Reachable() && !DebugPanel::I) {
        Scenes::Load(PANEL_SCENE, Scenes::Mode::Additive);
    }
}
