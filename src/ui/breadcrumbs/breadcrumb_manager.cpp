/*
 * Holds the breadcrumb tree for the dots and, once initialised, checks every frame whether the
 * free spin has to light its leaf.
 */
#include "ui/breadcrumbs/breadcrumb_manager.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

REGISTER_COMPONENT(BreadcrumbManager);

namespace {

bool FreeSpinDue() {
    const GameSave& game = *SaveManager::I->Game();
    const std::int64_t now = GameManager::I->ServerEpochTime();
    // Both time comparisons are strict: with a cooldown of 100 and now at 1000, a finish time of
    // 899 passes and 900 does not.
    return game.BonusModifierFreeAvailableTime() < now && IsBlank(game.BonusModifierKey()) &&
           game.BonusModifierFinishTime() < now - Remotes::Config().boosterWheelCooldown;
}

}  // namespace

void BreadcrumbManager::Initialize() {
    _freeSpinBoosterWheelMonitoring.Run(FreeSpinMonitoring());
}

void BreadcrumbManager::AddActivator(Ref<BreadCrumbActivator> activator) {
    std::erase_if(_breadcrumbActivators, [&](const auto& known) { return !known || known == activator; });
    _breadcrumbActivators.push_back(activator);
}

Routine BreadcrumbManager::FreeSpinMonitoring() {
    const std::string root = "BoosterWheelFreeSpin";
    while (true) {
        // The lit leaf raises its root to 1, which stops further checks until it is switched off.
        if (_breadcrumbSystem.GetValue(root) < 1 && FreeSpinDue()) Increment("BoosterWheelFreeSpin.FreeSpin");
        co_yield Wait::NextFrame();
    }
}
