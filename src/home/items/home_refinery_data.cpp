/*
 * Ties a home item to a refinery kind and to the refinery object that stands on the tile; the
 * preview is that same object, loaded as a Refinery and handed on as a plain scene object.
 */
#include "home/items/home_refinery_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scene_object.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"

REGISTER_ASSET(HomeRefineryData, HomeItemData);

void HomeRefineryData::Describe(Fields& fields) {
    fields("refineryData", refineryData);
    fields("refineryTemplateAddress", refineryTemplateAddress);
    info.Describe(fields, true);
}

void HomeRefineryData::GetRefineryTemplate(Action<Template<Refinery>> callback) const {
    AssetManager::LoadTemplate<Refinery>("Refineries/" + refineryTemplateAddress, callback, true);
}

void HomeRefineryData::GetPreviewTemplate(Action<Template<SceneObject>> callback) const {
    // The lambda keeps its own copy of the callback, and an empty refinery template is passed on
    // as an empty preview.
    GetRefineryTemplate(Action<Template<Refinery>>::Unowned([callback](Template<Refinery> refinery) {
        callback(refinery ? Template<SceneObject>(refinery->GetObject()) : Template<SceneObject>{});
    }));
}
