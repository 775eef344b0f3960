/*
 * Draws one area of the simple map as locked, unlockable or unlocked, and handles its tooltip and
 * its secret. Initialize must come first: it stores the level and map, keeps the tile's own colour
 * and finds the area's construction, which may be absent. RefreshLook then derives the look afresh
 * from that construction, so it can be repeated after a change. Tooltips are handed to the map,
 * while a secret is opened by SetUpSecret and closed by ClaimSecret, with the activity of its UI
 * object as the only record that it is open.
 */
#include "travel/maps/simple_map/simple_map_tile.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/secrets/simple_map_secret_manager.h"
#include "travel/maps/simple_map/simple_map.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/widgets/info_popup.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

namespace UI::SimpleMap {

REGISTER_COMPONENT(SimpleMapTile);

namespace {

// The key depends on the resource alone, so tiles with the same resource share one breadcrumb. A
// kind named Wood would give SimpleMap.Secret.SecretWood.
std::string SecretBreadcrumb(ResourceType kind) {
    return Format("SimpleMap.Secret.Secret{0}", EnumName(kind));
}

void Show(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TraderRequirements::Describe(Fields& fields) {
    fields("RequirementSpriteAsset", RequirementSpriteAsset);
    fields("RequirementSpriteAssetPath", RequirementSpriteAssetPath);
    fields("ProductsSpriteAsset", ProductsSpriteAsset);
    fields("ProductsSpriteAssetpath", ProductsSpriteAssetpath);
    fields("RequirementAmount", RequirementAmount);
    fields("ProductAmount", ProductAmount);
}

void SimpleMapTile::Describe(Fields& fields) {
    fields("elementIndex", elementIndex);
    fields("tileType", tileType);
    fields("resourceType", resourceType);
    fields("spriteRenderer", spriteRenderer);
    // The icon, the content and the popup are tested for null before use. The tile's renderer, the
    // billboard and the secret's UI are not, so those must be assigned.
    fields.Optional("iconSpriteRenderer", iconSpriteRenderer);
    fields("resourceBillboard", resourceBillboard);
    fields("resourceBillboardContent", resourceBillboardContent);
    fields.Optional("toolUpgradeIconObject", toolUpgradeIconObject);
    fields.Optional("refineryIconObject", refineryIconObject);
    fields.Optional("content", content);
    fields("traderRequirements", traderRequirements);
    fields.Optional("secretEffects", secretEffects);
    fields("secretUI", secretUI);
    fields.Optional("infoPopup", infoPopup);
    fields("LockedColor", LockedColor);
    fields("lockedSprite", lockedSprite);
    fields("UnlockableColor", UnlockableColor);
    fields("unlockedSprite", unlockedSprite);
    fields.Inspect("previousStage", _previousStage);
    fields.Method("ShowTooltip", &SimpleMapTile::ShowTooltip);
    fields.Method("ClaimSecret", &SimpleMapTile::ClaimSecret);
}

void SimpleMapTile::Initialize(Ref<Level> level, Ref<SimpleMap> map) {
    _level = level;
    _map = map;
    // The tooltips draw these inline, so they must be there before the first tap.
    AssetManager::LoadSpriteAsset(ArrowSpriteAsset);
    const TraderRequirements& trade = traderRequirements.Value();
    AssetManager::LoadSpriteAsset(trade.RequirementSpriteAssetPath);
    AssetManager::LoadSpriteAsset(trade.ProductsSpriteAssetpath);

    // Must be read before the first RefreshLook, which may tint the renderer. Read after
    // SetLocked, it would keep LockedColor as the tile's own colour, and SetUnlocked would restore
    // that.
    _tileColor = spriteRenderer->GetColor();
    if (iconSpriteRenderer) iconSpriteRenderer->SetSortingOrder(spriteRenderer->SortingOrder() + 1);
    secretUI->SetActive(false);
    if (infoPopup) infoPopup->GetObject()->SetActive(false);
    // Stacks the secret's effects over the icon, and the icon over the tile: a tile at order 5
    // puts its icon at 6 and the effects at 7, or the effects at 6 when there is no icon.
    const int iconOrder =
        (iconSpriteRenderer ? iconSpriteRenderer->SortingOrder() : spriteRenderer->SortingOrder()) + 1;
    for (const Ref<ParticleSystem>& effect : secretEffects) {
        effect->settings.sortingOrder = iconOrder;
        effect->GetObject()->SetActive(false);
    }
    // Without a construction the tile has no requirements and no tooltip, and it looks locked
    // unless its type is AlwaysUnlocked.
    if (const Ref<Construction> site = level->GetConstruction(elementIndex)) {
        _construction = site;
        RefreshRequirements();
    }
}

bool SimpleMapTile::Completed() const {
    // Both conditions are needed, as a site can be completed while its area is still not unlocked;
    // such a tile is drawn as locked.
    return _construction && _construction->Completed() && _construction->Unlocked();
}

bool SimpleMapTile::SecretShown() const {
    return secretUI->IsActive();
}

void SimpleMapTile::RefreshRequirements() {
    if (!_construction) return;
    const bool shown = !_construction->Completed() && _construction->Unlocked();
    resourceBillboard->SetActive(shown);
    if (shown) _previousStage = _construction->CurrentStage();
}

void SimpleMapTile::RefreshLook() {
    // Has to run before the look is chosen, because each of the setters below decides the
    // billboard again. Run afterwards, it would switch off the billboard that SetUnlocked leaves
    // on for a completed trader.
    RefreshRequirements();
    if (tileType == SimpleMapTileType::AlwaysUnlocked) return SetUnlocked();
    if (!_construction) return SetLocked();
    if (Completed()) return SetUnlocked();
    // An unlocked but unfinished site is offered as unlockable only on a Default tile; on the
    // other types it falls through to the locked look.
    if (_construction->Unlocked() && tileType == SimpleMapTileType::Default) return SetUnlockable();
    SetLocked();
}

void SimpleMapTile::SetUnlocked() {
    // A trader keeps its billboard once unlocked, but without the content that SetUnlockable turns
    // on.
    resourceBillboard->SetActive(traderRequirements.Enabled());
    resourceBillboardContent->SetActive(false);
    spriteRenderer->SetColor(_tileColor);
    spriteRenderer->SetSprite(unlockedSprite);
    Show(content, true);
}

void SimpleMapTile::SetLocked() {
    resourceBillboard->SetActive(false);
    Show(content, false);
    spriteRenderer->SetColor(LockedColor);
    spriteRenderer->SetSprite(lockedSprite);
}

void SimpleMapTile::SetUnlockable() {
    resourceBillboard->SetActive(true);
    resourceBillboardContent->SetActive(true);
    spriteRenderer->SetColor(UnlockableColor);
    // Shares its sprite with the unlocked look; the tint and the hidden content tell the two
    // apart.
    spriteRenderer->SetSprite(unlockedSprite);
    Show(content, false);
}

std::vector<ResourceInfo> SimpleMapTile::GetRequirements() const {
    if (!_construction) return {};
    const auto& stages = _construction->StageRequirements();
    const int stage = _construction->CurrentStage();
    // With 3 stages only 0 to 2 have requirements; a current stage of 3 returns an empty list
    // instead of reading past the end.
    if (stage < 0 || stage >= static_cast<int>(stages.size())) return {};
    return stages[stage].resources;
}

void SimpleMapTile::ShowTooltip() {
    if (!_construction) return;
    if (!_construction->Completed() || !_construction->Unlocked()) {
        // A completed site that is not unlocked has no stage left to show.
        if (_construction->CurrentStage() >= _construction->StageCount()) return;
        return _map->ShowResourceTooltip(this);
    }
    // Reached only when the site is both completed and unlocked, so an unfinished trader shows its
    // building resources first.
    if (traderRequirements.Enabled()) _map->ShowTraderTooltip(this);
}

void SimpleMapTile::SetUpSecret() {
    secretUI->SetActive(true);
    for (const Ref<ParticleSystem>& effect : secretEffects) {
        effect->GetObject()->SetActive(true);
        effect->Play();
    }
}

void SimpleMapTile::ClaimSecret() {
    // ClaimSecret switches this object off, so a second tap returns here and cannot lower the
    // breadcrumb twice.
    if (!secretUI->IsActive()) return;
    if (infoPopup) {
        infoPopup->GetObject()->SetActive(true);
        if (AssetManager::Assets().GetResourceUIData(resourceType)) {
            AssetManager::Assets().LoadResourceData(
                resourceType, {this, [this](Asset<ResourceData> data) {
                                   // The popup's text draws this sprite inline, so the text is set
                                   // only once the sprite asset has loaded. The path needs the
                                   // resource's data, hence the two nested loads.
                                   AssetManager::LoadSpriteAsset(
                                       "SpriteAssets/LevelResources/" + data->spriteAsset + ".asset",
                                       {this, [this](Asset<SpriteAsset>) { ShowInfoPopUp(); }});
                               }});
        } else {
            // Without UI data for the resource there is nothing to show, but the claim below still
            // goes through.
            infoPopup->GetObject()->SetActive(false);
        }
    }
    for (const Ref<ParticleSystem>& effect : secretEffects) effect->GetObject()->SetActive(false);
    // Closed before the event is raised, so a listener that asks SecretShown already gets false.
    secretUI->SetActive(false);
    BreadcrumbManager::I->Decrement(SecretBreadcrumb(resourceType));
    EventManager::Events.OnSimpleMapSecretClaim.Raise(this);
}

void SimpleMapTile::ShowInfoPopUp() {
    // Needs the level stored by Initialize. The value is worked out before the load and captured,
    // so the popup shows the amount as it stood when this method was called.
    const float value = SimpleMapSecretManager::SecretValue(*_level, resourceType);
    AssetManager::Assets().LoadResourceData(
        resourceType, {this, [this, value](Asset<ResourceData> data) {
                           infoPopup->Show(Format("<sprite=\"{0}\" index=0>{1}", data->spriteAsset, value),
                                           {this, [this] { infoPopup->GetObject()->SetActive(false); }});
                       }});
}

}  // namespace UI::SimpleMap
