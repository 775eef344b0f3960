#pragma once

#include "engine/core/enum.h"

/// Every special offer. Saves store the number.
ENUM(SpecialOfferType, None, Starter, Adventurers, Pirates, Dungeon, Bearbarian, Wizard, Diver, StarterExt,
     AdventuresExt, PiratesExt, DungeonExt, Winter, WinterExt, Jurassic, Ninja, LazyPanda, Robo, PlanetOdyssey,
     PlanetOdysseyExt, PlanetOdysseyTools, PlanetDragonora, PlanetDragonoraExt, PlanetDragonoraTools, ShopStarter = 50,
     ShopAdventurers, ShopPirates, ShopDungeon, ShopStarterExt, ShopAdventuresExt, ShopPiratesExt, ShopDungeonExt,
     ShopWinter, ShopWinterExt, ShopOdyssey, ShopOdysseyExt, ShopDragonora, ShopDragonoraExt, ShopEgyptium,
     ShopEgyptiumExt, ShopAsium, ShopAsiumExt, CharacterDevil = 100, CharacterAngel, CharacterMiner, CharacterGoblin,
     CharacterDoctor, CharacterRacoon, CharacterWerewolf, ShopCharacterBearbarian = 200, ShopCharacterWizard,
     ShopCharacterDiver, ShopCharacterJurassic, ShopCharacterNinja, ShopCharacterLazyPanda, ShopCharacterRobo,
     ShopCharacterDevil, ShopCharacterAngel, ShopCharacterMiner, ShopCharacterGoblin, ShopCharacterDoctor,
     ShopCharacterRacoon, ShopCharacterWerewolf, ShopCharacterGhostStone, ShopCharacterBoneCreature,
     ShopCharacterAlienMan, ShopCharacterFishSurferShark, ShopCharacterCrabPirate, ShopCharacterBear,
     ShopCharacterMarbleCrab, ShopCharacterHardwoodBeaver, ShopCharacterPyromancer, ShopCharacterLibrarianOwl,
     ShopCharacterCrocBandit, ShopCharacterAcornSquirrel, ShopCharacterHalloweenFrankenstein,
     ShopCharacterBearbarianZori, ShopCharacterWerewolfZori, ArenaPack1 = 1000, ArenaPack2, ArenaPack3, ArenaPack4,
     NewArenaPack1, NewArenaPack2, NewArenaPack3, NewArenaPack4, ToolsPackZori1 = 2000, ToolsPackZori2, ToolsPackZori3,
     ToolsPackZori1New, ToolsPackZori2New, ToolsPackZori3New, DarkwoodPackTier1 = 2200, DarkwoodPackTier2,
     DarkwoodPackTier3, DarkwoodPackComplete, TrollPackTier1, TrollPackTier2, TrollPackTier3, TrollPackComplete,
     ExcaliburPackTier1, ExcaliburPackTier2, ExcaliburPackTier3, ExcaliburPackComplete, WitchesPackTier1,
     WitchesPackTier2, WitchesPackTier3, WitchesPackComplete, YetiPackTier1, YetiPackTier2, YetiPackTier3,
     YetiPackComplete, GoblinPackTier1, GoblinPackTier2, GoblinPackTier3, GoblinPackComplete, StarterPackOffer = 3000,
     AdvancedPackOffer, ExplorerPackOffer, WelcomePackOffer, SingleResourceOfferZori = 4007,
     SingleResourceOfferTrollheim, SingleResourceOfferDimidium, SingleResourceOfferFactorium,
     SingleResourceOfferWadirum, SingleResourceOfferOdysseum, SingleResourceOfferDragonora, SingleResourceOfferEgyptium,
     SingleResourceOfferAsium);
