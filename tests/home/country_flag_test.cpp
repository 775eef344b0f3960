/*
 * Checks how a flag item's name yields its country, with an empty text where there is none.
 */
#include <gtest/gtest.h>

#include "home/items/flag.h"

namespace {

// The country ends at the next "Flag", so "FlagFlagland" leaves nothing between the two.
TEST(HomeCountryFlag, TheCountryIsWhatFollowsTheFirstFlagOfTheItemName) {
    for (const auto& [item, country] : {std::pair{"HomeDecorationDataFlagFrance", "France"},
                                        {"HomeDecorationDataFlagItaly", "Italy"},
                                        {"HomeDecorationDataFlagFlagland", ""},
                                        {"HomeDecorationDataFlag", ""},
                                        {"HomeDecorationDataWell", ""}}) {
        EXPECT_EQ(HomeCountryFlag::CountryOf(item), country) << item;
    }
}

}  // namespace
