#pragma once

#include "engine/core/enum.h"

namespace Data::Pawns {

/// Flags for the role of a character kind; a kind normally has one.
ENUM(PawnType, Player = 1, Enemy = 2, Friend = 4, EnemyLarge = 8, FriendLarge = 16, Boss = 32, Slave = 64,
     Neutral = 128);

}  // namespace Data::Pawns

namespace Data::Pawns {

/// The faction of a character.
ENUM(Gang, Neutral, Player, Troll, Treeman, Bandit, Shroom, Bigfoot, Pirate, Fields, Animals, Kraken, Virus, Alien,
     Dummy, Resource);

}  // namespace Data::Pawns

/// Which hurt and death sounds a character makes.
ENUM(PawnSoundSet, Player, Troll, Bandit, Fungi, TreeMan, Skeleton, Bear, TrollBig, Crocodile, BigSpider, Spider,
     FeatherWinged, BigFeatherWinged, GoodBoiBig, Knite, BigKnite, Robot, BigRobot, Bat);
