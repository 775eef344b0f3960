#pragma once

#include "characters/attributes/base_attributes.h"
#include "characters/config/movement_data.h"
#include "characters/config/pawn_types.h"
#include "characters/effects/effect_record_list.h"
#include "characters/equipment/equipment_types.h"
#include "shell/assets/asset_manager.h"

class Pawn;
class PawnSkin;
class Sprite;
class ToolData;

namespace Data::Pawns {

/// One kind of character. What the remote configuration may change is read from its `PawnEntity`.
class PawnData : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    bool Is(PawnType flag) const { return (static_cast<int>(type) & static_cast<int>(flag)) != 0; }
    bool Boss() const { return Is(PawnType::Boss); }
    bool Enemy() const { return Is(PawnType::Enemy) || Is(PawnType::EnemyLarge) || Boss(); }

    template <class T = ::Pawn>
    void GetPawnTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pawnTemplateReference, callback, true);
    }
    template <class T = PawnSkin>
    void GetPawnSkinTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pawnSkinTemplateReference, callback, true);
    }

    void Describe(Fields& fields) override;

    std::string pawnName = "Pawn";  ///< The key of remote records and of the kind's name in texts.
    AssetReference pawnTemplateReference;
    AssetReference pawnSkinTemplateReference;
    bool ignoreSkinOverride = false;  ///< A level's own player keeps this skin, whatever character was chosen.
    bool isBoss = false;
    PawnType type = PawnType::Player;
    Gang gang = Gang::Neutral;
    Asset<Sprite> sprite;
    EffectRecordList defaultEffects;
    Shared<::Pawns::Attributes::BaseAttributes> baseAttributes = MakeShared<::Pawns::Attributes::BaseAttributes>();
    float healthRegenerationRate = 0;   ///< 0 or less means none.
    float healthRegenerationDelay = 1;  ///< Seconds after a hit.
    float healthBarDisappearDelay = 3;  ///< Seconds of game time.
    float interactionRadius = 1;
    Vector3 interactionBodyOffset{0, 0, 0};
    int interactionFieldOfView = 120;  ///< Degrees.
    float combatStunDuration = 0.1f;   ///< Seconds of game time.
    bool toolHolsterEnabled = true;
    ToolType toolTypeIntial = ToolType::None;
    bool forceDefaultTools = false;
    std::vector<Asset<ToolData>> toolsDefault;
    /// The part of a swing that hits, from its start to its end, as fractions of the swing.
    float timeOffsetStart = 0.2f;
    float timeOffsetEnd = 0.6f;
    float moveAcceleration = 0.2f;  ///< Growth of a creature's speed factor in a second.
    MovementDatas movementDatas;
    bool inventoryPanelEnabled = true;
    PawnSoundSet soundType = PawnSoundSet::Player;
    Orientation previewOrientationSmall{{0, -2.5f, 0}, {0, 0, 0}, {3.5f, 3.5f, 3.5f}};
    Orientation previewOrientationBig = previewOrientationSmall;
};

}  // namespace Data::Pawns
