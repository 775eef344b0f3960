/*
 * Links module views to their controllers and gives out the item data. A view fetches its
 * controller by type from the manager, whose build must be done by then.
 */
#include "ui/screens/pause/pause_screen_module.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "ui/screens/pause/pause_screen_manager.h"

namespace UI::Screens::PauseScreen::Modules {

REGISTER_BASE_COMPONENT(PauseScreenModule);

PauseScreenModuleController::ItemDatas PauseScreenModuleController::GetDatasByType() const {
    return _moduleType == PauseScreenModuleType::Statistics ? _data->statistics : ItemDatas{};
}

PauseScreenModuleController::ItemDatas PauseScreenModuleController::GetDatas(int itemCount) const {
    ItemDatas datas = GetDatasByType();
    // Of ten items, a count of 3 gives the first three, while -1 or 12 gives all ten.
    if (itemCount >= 0 && itemCount < std::ssize(datas)) datas.resize(itemCount);
    return datas;
}

void PauseScreenModuleItem::Setup(Ref<PauseScreenModule> module, Asset<PauseScreenItemData> data) {
    _module = module;
    _data = std::move(data);
    // Comes last, so that overrides can read the module and data.
    Refresh();
}

void PauseScreenModule::Describe(Fields& fields) {
    fields("type", type);
    fields("items", items);
    fields("background", background);
}

void PauseScreenModule::Initialize() {
    // Setup comes here at every selection, but one lookup is enough.
    if (_initialized) return;
    _controller = PauseScreenManager::I->GetControllerByType(type);
    _initialized = true;
}

}  // namespace UI::Screens::PauseScreen::Modules
