/*
 * Switches an entity off if asked, then moves it under the trash holder.
 */
#include "shell/pools/trash_manager.h"

#include "engine/scene/transform.h"

void TrashManager::Trash(Ref<SceneEntity> entity, bool disable) {
    if (!entity) return;
    if (disable) entity->SetActive(false);
    entity->GetTransform()->SetParent(trashHolder);
}
