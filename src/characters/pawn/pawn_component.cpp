/*
 * Passes a part's questions on to the character it belongs to, so they need Initialize to have run
 * and Teardown not yet.
 */
#include "characters/pawn/pawn_component.h"

#include "characters/pawn/pawn.h"
#include "world/level/level.h"

const Asset<Data::Pawns::PawnData>& PawnComponent::PawnData() const {
    return _pawn->PawnData();
}

const Shared<Pawn::PawnEntity>& PawnComponent::Entity() const {
    return _pawn->Entity();
}

Ref<Planet> PawnComponent::GetPlanet() const {
    return _pawn->GetPlanet();
}

std::string PawnComponent::LevelKey() const {
    return _pawn->GetLevel()->Id();
}
