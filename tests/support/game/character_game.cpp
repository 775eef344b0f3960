/*
 * Brings the game to the point where tests can spawn characters. SetUp must finish first, since it
 * loads the body and skin templates that SpawnPawn uses, along with the kind that serves when the
 * caller gives none.
 */
#include "support/game/character_game.h"

void CharacterGame::SetUp() {
    // These tests are not about advertisements: without them no death is followed by the no-ads offer, which pauses
    // the game until the player closes it.
    game.Services().advertisements.SetEnding(Platform::AdEnding::None);
    ASSERT_TRUE(game.RunUntilStarted());
    player = LevelManager::CurrentLevel->GetPlayer();
    ASSERT_TRUE(game.RunUntil([this] { return player->UpdateAvailable(); }));

    using Kind = Asset<Data::Pawns::PawnData>;
    AssetManager::LoadAsset<Data::Pawns::PawnData>(
        "Pawns/TestPawn.asset", Action<Kind>::Unowned([this](Kind kind) {
            _kind = kind;
            kind->GetPawnTemplate(Action<Template<Pawn>>::Unowned([this](Template<Pawn> body) { _body = body; }));
            kind->GetPawnSkinTemplate(
                Action<Template<PawnSkin>>::Unowned([this](Template<PawnSkin> skin) { _skin = skin; }));
        }),
        false);
    // Both templates are requested from inside the kind's own callback, so having the two implies
    // that the kind is there too.
    ASSERT_TRUE(game.RunUntil([this] { return _body && _skin; }));
}

Ref<Pawn> CharacterGame::SpawnPawn(Asset<Data::Pawns::PawnData> kind) {
    const Ref<Pawn> pawn = PoolManager::Spawn<Pawn>(_body);
    const Ref<Transform> beside = player->GetTransform();
    pawn->GetTransform()->SetParent(beside->Parent());
    pawn->GetTransform()->SetPose(beside->TransformPoint({0, 0, -6}), beside->Rotation());
    // The pawn must go back under the same template it was spawned from.
    pawn->OnDeathEvent.Add(pawn, [this, pawn] { PoolManager::Return(_body, pawn); });
    // Only the data follows `kind`; body and skin stay those of the test pawn.
    pawn->SetData(kind ? kind : _kind);
    pawn->SetSkin(_skin, false);
    pawn->Initialize(LevelManager::CurrentLevel);
    game.RunUntil([pawn] { return pawn->Initialized(); });
    pawn->TogglePhysics(true);
    return pawn;
}
