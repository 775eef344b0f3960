/*
 * Checks helpers for lists, lazy sequences and random picks, mainly at their edges: empty input,
 * indexes out of range, equal keys and odd weights. The random tests replace the draws with a
 * script, so each expected pick follows from a known number.
 */
#include <gtest/gtest.h>

#include "foundation/utilities/lazy_sequence.h"
#include "foundation/utilities/random_choice.h"

namespace {

using namespace CollectionExt;
using Ints = std::vector<int>;

// The name tells apart entries whose keys are equal, which shows the order a helper leaves them
// in.
struct Entry {
    int key = 0;
    char name = '-';
};

// Returns the message of an out_of_range error; an exception of another type passes through and
// fails the test.
template <typename Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no error";
}

TEST(CollectionExt, ReadsFallBackOrNameTheBadArgument) {
    Ints three{5, 6, 7};
    Ints none;
    EXPECT_EQ(ElementAtOrDefault(three, 3), 0);
    EXPECT_EQ(ElementAtOrValue(three, -1, 9), 9);
    // The index wraps round: 7 % 3 = 1, which holds 6.
    EXPECT_EQ(ElementAtOrDefaultCircular(three, 7), 6);
    // An empty list gives the default even for a negative index, which is an error in a list with
    // elements.
    EXPECT_EQ(ElementAtOrDefaultCircular(none, -1), 0);
    EXPECT_EQ(FirstOrValue(three, [](int n) { return n > 9; }, 4), 4);
    EXPECT_EQ(ToArray(three, 4), (Ints{5, 6, 7, 0}));
    EXPECT_EQ(ErrorOf([&] { ElementAtOrDefaultCircular(three, -3); }), "index");
    // Both indexes are out of range, and the first is the one named.
    EXPECT_EQ(ErrorOf([&] { Swap(three, 3, 9); }), "indexA");
    EXPECT_EQ(ErrorOf([&] { ToArray(three, -1); }), "count");
    EXPECT_EQ(ErrorOf([&] { GetRandomElement(none); }), "list is empty!");
    EXPECT_EQ(ErrorOf([&] { GetRandomElement(std::span(none)); }), "array is empty!");
    EXPECT_EQ(ErrorOf([&] { GetRandomElement(ToHashSet(none)); }), "collection is empty!");
    EXPECT_EQ(ErrorOf([&] { PopRandom(none); }), "list is empty");
    EXPECT_THROW(PopLast(none), std::out_of_range);
}

TEST(CollectionExt, ChangesListsInPlace) {
    Ints list{1, 0, 2, 1, 0};
    EXPECT_TRUE(RemoveNulls(list));
    EXPECT_TRUE(RemoveLast(list, [](int n) { return n == 1; }));
    EXPECT_FALSE(AddIfNotContains(list, 2));
    EXPECT_TRUE(AddIfNotContains(list, 2, [](int n) { return n == 3; }));
    // The list grows while it is walked, but only the three items present at the start are
    // visited, giving 10, 21 and 22.
    ForEach(list, [&](int item, int index) { list.push_back(item * 10 + index); });
    EXPECT_EQ(list, (Ints{1, 2, 2, 10, 21, 22}));
    // Walking from the end lets the callback remove items without any being skipped.
    ForEachReversed(list, [&](int item) { item < 10 && Remove(list, item); });
    EXPECT_EQ(list, (Ints{10, 21, 22}));
}

TEST(CollectionExt, OrdersByKeyWithTheEarliestFirst) {
    std::vector<Entry> entries{{2, 'a'}, {1, 'b'}, {1, 'c'}, {2, 'd'}};
    EXPECT_EQ(MinByOrDefault(entries, &Entry::key).name, 'b');
    EXPECT_EQ(MaxByOrDefault(entries, &Entry::key).name, 'a');
    EXPECT_EQ(MaxOrDefault(entries, &Entry::name), 'd');
    EXPECT_EQ(MinOrValue(std::vector<Entry>(), &Entry::key, 8), 8);
    // The sort is stable: a stays ahead of d, and b ahead of c.
    SortByDescending(entries, &Entry::key);
    EXPECT_EQ((std::string{entries[0].name, entries[1].name, entries[2].name}), "adb");
    EXPECT_EQ(Average(std::vector<Vector3>{{1, 2, 3}, {3, 4, 5}}), Vector3(2, 3, 4));
    EXPECT_TRUE(std::isnan(Average(std::vector<Vector2>()).x));
}

TEST(CollectionExt, LazySequencesSeeTheirSourcesAsTheyAreWhenWalked) {
    Ints first{1, 2};
    const auto all = Concat(first, Ints{}, Ints{4});
    // The sequence refers to `first` rather than copying it, so the 3 added afterwards appears.
    // The temporary lists must be kept by the sequence itself.
    first.push_back(3);
    EXPECT_EQ(ToList(all), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(ToList(DistinctBy(all, [](int n) { return n / 2; })), (Ints{1, 2, 4}));
    EXPECT_EQ(ToList(Rotate(all, 1)), (Ints{2, 3, 4, 1}));
    // A shift beyond the length leaves the order alone; it does not wrap round to 1.
    EXPECT_EQ(ToList(Rotate(all, 5)), (Ints{1, 2, 3, 4}));
}

TEST(RandomChoice, WeightedIndexFollowsTheDraw) {
    // The draw is scaled by the sum of the weights. With 0, 1 and 3 the sum is 4: 0.25 gives 1,
    // still within index 1, while 0.26 gives 1.04 and moves on to index 2. Zero, negative and NaN
    // weights are passed over, an infinite one wins, and -1 means that nothing can be picked.
    const struct {
        std::vector<float> weights;
        float draw;
        int index;
    } cases[] = {
        {{0, 1, 3}, 0, 1},  {{0, 1, 3}, 0.25f, 1}, {{0, 1, 3}, 0.26f, 2},          {{-1, std::nanf(""), 2}, 0, 2},
        {{0, 0}, 0.5f, -1}, {{}, 0, -1},           {{1, Math::INFINITE, 5}, 0, 1},
    };
    for (const auto& [weights, draw, index] : cases) {
        Random::Script({draw});
        EXPECT_EQ(GetRandomWeightedIndex(weights), index);
    }
    Random::Script({});
}

TEST(RandomChoice, TheHighestDrawTakesTheLastPositiveWeightDespiteFloatError) {
    for (int count = 1; count < 40; ++count) {
        std::vector<float> weights(count, 1);
        // The trailing zero would be picked if rounding carried the draw past the last real
        // weight.
        weights.push_back(0);
        Random::Script({1});
        EXPECT_EQ(GetRandomWeightedIndex(weights), count - 1);
    }
}

TEST(RandomChoice, SkipsTheIgnoredIndexAndShufflesFromTheFront) {
    Ints list{1, 2, 3};
    // The single element is returned without a draw, though its index is ignored. The 0 then picks
    // the first of 2 and 3, and the next 1 the last of 1 and 2. The shuffle uses the other two: it
    // swaps the front with the end, giving 3, 2, 1, and then the last two.
    Random::Script({0, 1, 1, 1});
    EXPECT_EQ(GetRandomOrDefaultIgnoringIndex(Ints{7}, 0), 7);
    EXPECT_EQ(GetRandomOrDefaultIgnoringIndex(list, 0), 2);
    EXPECT_EQ(GetRandomOrDefaultIgnoringIndex(list, 2), 2);
    Shuffle(list);
    EXPECT_EQ(list, (Ints{3, 1, 2}));
}

}  // namespace
