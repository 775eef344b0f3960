/*
 * Maps a trader's state to short stored keys, with zero as both counts' floor.
 */
#include "persistence/records/trader_save_data.h"

#include "engine/data/fields.h"

void TraderSaveData::Describe(Fields& fields) {
    fields("k", key);
    fields("t", resetTime);
    fields("rt", totalTraded).AtLeast(0);
    fields("uc", totalUnlockedTraders).AtLeast(0);
}
