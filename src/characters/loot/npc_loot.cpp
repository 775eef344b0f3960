// What a non-player character drops when the player kills it.

#include "audio_input/camera/camera_manager.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

namespace {

constexpr float PIECE_SPAWN_RADIUS = 0.3f;
constexpr float PIECE_TORQUE_FACTOR = 2;

// Falls back to the pawn's own transform while no skin is set, since the centre point belongs to
// the skin.
Vector3 CentreOf(const Pawn& pawn) {
    return pawn.SkinSet() ? pawn.Skin()->CenterPoint()->Position() : pawn.GetTransform()->Position();
}

// Hands out the transform and not its position, so that a killer who walks on can still be
// followed.
Ref<Transform> CentreTransformOf(const Pawn& pawn) {
    return pawn.SkinSet() ? pawn.Skin()->CenterPoint() : pawn.GetTransform();
}

}  // namespace

// Groups the player's bounty records by product key. Keys stand in the order in which they are
// first met, which is also the order in which bounties without a matching drop fall.
NPC::BountyEffects NPC::GetProductBountyEffects(Ref<Player> player) {
    BountyEffects bounties;
    for (const auto& record : player->Effects()->Get<EffectRecords::BountyEffectRecord>()) {
        auto entry = std::ranges::find(bounties, record->productDataResourceKey, &BountyEffects::value_type::first);
        if (entry == bounties.end()) entry = bounties.insert(bounties.end(), {record->productDataResourceKey, {}});
        entry->second.push_back(record);
    }
    return bounties;
}

// Flat values are added first, then the summed percentages raise the whole, whatever the order of
// the records. With a drop of 10, a flat 2 and a percentage of 0.5, the result is 12 + 0.5 * 12 =
// 18. The cast cuts fractions: from 0 with a flat 3 and 0.5 it is 4.5, hence 4.
int NPC::GetAmountWithBountyEffects(const BountyRecords& bountyEffects, int currentDropAmount) {
    float amount = static_cast<float>(currentDropAmount);
    float percentage = 0;
    for (const auto& record : bountyEffects) {
        if (record->GetValueType() == ::Core::ValueType::Percentage) {
            percentage += record->Value();
        } else {
            amount += record->Value();
        }
    }
    return static_cast<int>(amount + percentage * amount);
}

// Drops one option of the character's table, raised by the player's bounties, then the bounties
// that matched nothing in it. Without data or with the table switched off, the bounties alone
// fall.
void NPC::HandleLootDrops(Ref<Player> player) {
    BountyEffects bounties = GetProductBountyEffects(player);
    int count = 0;
    if (_npcData && _npcData->LootDrops().Enabled()) {
        const std::vector<Products>& options = _npcData->LootDrops().Value();
        // An enabled but empty table drops nothing at all, not even bounties.
        if (options.empty()) return;
        const Products& option = options[Random::Index(options.size())];
        for (const ProductInfo& entry : option.products) {
            int amount = entry.amount;
            const auto bounty = std::ranges::find(bounties, entry.productKey, &BountyEffects::value_type::first);
            if (bounty != bounties.end()) {
                amount = GetAmountWithBountyEffects(bounty->second, amount);
                // A bounty is used up by the first entry with its key. Otherwise the loop below
                // would drop it again, and a second entry of the same product would be raised too.
                bounties.erase(bounty);
            }
            DropLoot({entry.productKey, amount}, player, ++count);
        }
    }
    for (const auto& [key, records] : bounties) {
        const int amount = GetAmountWithBountyEffects(records, 0);
        // A bounty made of percentages alone gives 0 here, because there is no base amount to
        // raise.
        if (amount != 0) DropLoot({key, amount}, player, ++count);
    }
}

// Loads the product by its key, then grants it and shows it. The spawn position and the amount are
// taken now, because the callbacks may run when the character has already moved or been reused.
void NPC::DropLoot(const ProductInfo& lootDrop, Ref<Pawn> killer, int count) {
    const Vector3 spawnPosition = CentreOf(*this);
    const Ref<Transform> target = CentreTransformOf(*killer);
    const int dropAmount = lootDrop.amount;
    // The drops go on when the character is pooled meanwhile, so they belong to the object, not to this life.
    const auto arrived = [this, spawnPosition, target, dropAmount, count](Asset<ProductData> product) {
        const Ref<SaveManager> saves = SaveManager::I;
        // The load may end after the saves have gone, so they are looked up on arrival and not
        // captured.
        if (!product || !saves || !saves->Resources() || !saves->Items()) return;
        if (const Asset<ResourceData>& resource = product->resourceData) {
            Analytics::AnalyticsTracker::TrackSoftIncome(resource->type, dropAmount, "Enemy Loot");
            Analytics::AnalyticsTracker::TrackResourceMovement(resource->type, dropAmount, "GameplayScreen_EnemyLoot",
                                                               false);
            // Event coins are tracked like other resources but are not added to the saved ones
            // here.
            if (resource->type != ResourceType::EventCoin)
                saves->Resources()->AddResource(resource->type, dropAmount, {.save = true, .refresh = true});
        }
        if (product->toolData) saves->Items()->UnlockTool(product->toolData, {.equip = true, .save = true});
        if (product->armorData) saves->Items()->UnlockArmor(product->armorData, {.equip = true, .save = true});

        // Everything is granted before the pickup is requested, so a pickup that fails to load
        // costs the player just the flying pieces, not the loot.
        const auto pickupLoaded = [this, product, spawnPosition, target, dropAmount,
                                   count](Template<PickupObject> pickup) {
            // The pieces are for show and do not count the amount: 1 throws one piece, 2 or 50
            // throw two, and 0 throws none.
            if (pickup && dropAmount > 0) ThrowLootPieces(pickup, dropAmount >= 2 ? 2 : 1, spawnPosition, target);
            if (!GetLevel() || !CameraManager::I) return;
            ShowLootLabel(product, dropAmount, spawnPosition, count);
        };
        product->GetPickupTemplate<PickupObject>({this, pickupLoaded});
    };
    AssetManager::Assets().GetProductData(lootDrop.productKey, AssetData::GetType(lootDrop.productKey),
                                          {this, arrived});
}

// Each piece is tossed towards the target and returns itself to the pool from the toss's callback,
// so nobody here has to keep track of it.
void NPC::ThrowLootPieces(Template<PickupObject> pickup, int pieces, Vector3 spawnPosition,
                          Ref<Transform> target) const {
    for (int piece = 0; piece < pieces; ++piece) {
        const Ref<PickupObject> thrown = PoolManager::Spawn(pickup, 1, 1, 0, true);
        thrown->Initialize(pickup, spawnPosition, Random::Rotation(), pickup->GetTransform()->LocalScale(),
                           PIECE_SPAWN_RADIUS, false);
        thrown->Toss(*GetTransform(), PIECE_TORQUE_FACTOR, target, {thrown, [thrown] { thrown->ReturnToPool(); }});
    }
}

// Writes the amount with a picture for resources and tools, and the bare amount for other products
// such as armor. With count 1 the text stands two units above the spawn position, with count 2
// three units.
void NPC::ShowLootLabel(const Asset<ProductData>& product, int dropAmount, Vector3 spawnPosition, int count) {
    const std::string amount = "+" + std::to_string(dropAmount);
    // The drops of one death stack one unit apart in drop order, whatever order their assets arrive in.
    const Vector3 position = spawnPosition + Vec3::UP * static_cast<float>(count + 1);
    // Checks the level and the camera again, because a sprite sheet may finish loading long after
    // the caller's own check.
    const auto show = [this, position](const std::string& text) {
        if (GetLevel() && CameraManager::I)
            GetLevel()->SpawnWorldPopup(text, position, {.rotation = CameraManager::I->WorldCameraRotation()});
    };
    if (const Asset<ResourceData>& resource = product->resourceData) {
        // The same name serves as the file name and as the tag in the text, so the two must stay
        // alike.
        const std::string sheet = resource->spriteAsset + "Overlay";
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/LevelResources/" + sheet + ".asset",
            {this, [show, amount, sheet](Asset<SpriteAsset>) { show(amount + Labels::SpriteTag(sheet)); }});
    } else if (const Asset<ToolData>& tool = product->toolData) {
        tool->GetToolSpriteAsset({this, [show, amount](Asset<SpriteAsset> sheet) {
                                      // A tool without a sheet still gets its label, just without
                                      // the picture.
                                      show(sheet ? amount + Labels::SpriteTag(sheet->Name()) : amount);
                                  }});
    } else {
        show(amount);
    }
}
