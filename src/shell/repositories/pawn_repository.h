#pragma once

#include "characters/config/pawn_data.h"
#include "shell/repositories/repository.h"

namespace Data::Repositories::PawnsRepository {

/// In these records a range of (0, 0) or a timing of 0 keeps what was authored.
struct PawnHealthRemoteRecord {
    void Describe(Fields& fields);

    RangeF healthRange;
    float regenerationRate = 0;
    float regenerationDelay = 0;        ///< Seconds of game time.
    float healthBarDisappearDelay = 0;  ///< Seconds of game time.
};

struct PawnCombatRemoteRecord {
    void Describe(Fields& fields);

    RangeF damage;
    RangeF knockbackUp;
    RangeF knockbackBack;
    RangeF knockbackResistance;
    RangeF attackSpeed;  ///< Read, but it replaces nothing.
};

/// One element of `remotePawnsData`.
struct PawnRemoteRecord {
    void Describe(Fields& fields);

    std::string id;        ///< The kind's `pawnName`.
    std::string toolKeys;  ///< Separated by ";".
    PawnHealthRemoteRecord health;
    PawnCombatRemoteRecord combat;
    int isBoss = 0;
};

/// The values of a character kind that the remote configuration may change.
class PawnEntity : public IEntity {
public:
    PawnEntity() = default;
    explicit PawnEntity(const Data::Pawns::PawnData& localRecord);

    /// The kind's `pawnName`.
    const std::string& Id() const override { return _id; }
    void ApplyHealthRemotes(const PawnHealthRemoteRecord& remoteRecord);
    void ApplyCombatRemotes(const PawnCombatRemoteRecord& remoteRecord);

    template <class T = ::Pawn>
    void GetPawnTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pawnTemplateReference, callback, true);
    }
    template <class T = PawnSkin>
    void GetPawnSkinTemplate(TemplateCallback<T> callback) const {
        AssetManager::LoadTemplate<T>(pawnSkinTemplateReference, callback, true);
    }

    bool isBoss = false;
    AssetReference pawnTemplateReference;
    AssetReference pawnSkinTemplateReference;
    std::vector<Asset<ToolData>> tools;
    /// The record's own set, so a remote patch changes the record too.
    Shared<::Pawns::Attributes::BaseAttributes> baseAttributes;
    float healthRegenerationRate = 0;
    float healthRegenerationDelay = 0;  ///< Seconds of game time.
    float healthBarDisappearDelay = 0;  ///< Seconds of game time.

private:
    std::string _id;
};

class PawnRepository : public RecordCachingRepository<Data::Pawns::PawnData, PawnEntity> {
public:
    PawnRepository();

    /// By asset name. The answer waits for the tools that a remote record names.
    void Get(const std::string& id, OnLoad onLoad) override;
    void CreateEntity(const Asset<Data::Pawns::PawnData>& record, OnLoad onLoad) const override;

private:
    std::map<std::string, PawnRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::PawnsRepository
