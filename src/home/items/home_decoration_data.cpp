/*
 * Lists a home decoration's own fields after those of its base, and picks the preview look by the
 * player's prestige level at the time of the call.
 */
#include "home/items/home_decoration_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"

REGISTER_ASSET(HomeDecorationData, DecorationData);

void HomeDecorationData::Describe(Fields& fields) {
    DecorationData::Describe(fields);
    info.Describe(fields, true);
    fields("supportDeranking", supportDeranking);
    fields("prestigeContext", prestigeContext);
    fields("isEvent", isEvent);
}

void HomeDecorationData::GetPreviewTemplate(Action<Template<SceneObject>> callback) const {
    const DecorationLevel* look = GetClosestDecorationLevel(SaveManager::I->Prestige()->PrestigeLevel());
    // Without a look for that level the callback is not called at all, so a caller must not depend
    // on an answer.
    if (!look) return;
    AssetManager::LoadTemplate<SceneObject>(look->GetTemplateAddress(directory, 0), callback, true);
}
