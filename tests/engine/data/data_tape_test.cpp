/*
 * Checks that writing a value straight to a tape gives the same JSON text as first building a node
 * tree from it. Describe lists the fields of the two sample types, and both ways of writing go
 * through it. Comparing the two texts, instead of fixed strings, means that any difference in
 * escaping, number format, key order or null handling shows up. One tape serves the full and the
 * empty values in turn, so leftovers would show as well.
 */
#include "engine/data/data_tape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/data/json.h"
#include "engine/math/color.h"
#include "foundation/utilities/optional.h"

namespace {

// The values leave gaps and pass 16 bits, so neither a position nor a short integer could stand in
// for them.
ENUM(Grain, None, Oat = 3, Rye = 70000);

// One field for each kind of scalar. Barn nests it in a list, in a map and behind a shared
// pointer.
struct Sack {
    void Describe(Fields& fields) {
        fields("g", grain);
        fields("n", count);
        fields("id", id);
        fields("w", weight);
        fields("d", price);
        fields("f", full);
        fields("t", label);
    }

    Grain grain = Grain::Oat;
    int count = 0;
    std::int64_t id = 0;
    float weight = 0;
    double price = 0;
    bool full = false;
    std::string label;
};

struct Barn {
    void Describe(Fields& fields) {
        fields("s", sacks);
        fields("a", corners);
        fields("k", byName);
        fields("i", byNumber);
        fields("e", byGrain);
        fields("o", keeper);
        fields("h", loft);
        fields("x", extra);
        fields("p", door);
        fields("c", cell);
        fields("v", turn);
        fields("y", paint);
        fields("q", lamp);
        fields("u", counts);
        // A retired field is still described, but its default is written in place of its current
        // value.
        fields.Retired("r", oldCount, "1.0.0");
        fields.Inspect("run", running);
    }

    std::vector<Sack> sacks;
    std::array<float, 3> corners{};
    std::map<std::string, int> byName;
    std::unordered_map<int, Sack> byNumber;
    std::map<Grain, double> byGrain;
    std::optional<std::string> keeper;
    Shared<Sack> loft;
    DataNode extra;
    Vector3 door;
    Vector2Int cell;
    Quaternion turn;
    Color paint;
    Optional<float> lamp;
    std::vector<std::vector<std::int64_t>> counts;
    int oldCount = 7;
    int running = 3;
};

/// What the tape writes beside what the node of the same value writes, also after the tape is cleared and used again.
void ExpectSameText(const Barn& barn, DataTape& tape) {
    // TapeRecord is called on a tape that may still hold the previous value, so it has to be
    // emptied first.
    tape.Clear();
    TapeRecord(barn, tape);
    EXPECT_EQ(WriteJson(tape), WriteJson(WriteData(barn)));
}

TEST(DataTape, WritesEveryKindOfFieldAsItsNodeWrites) {
    constexpr float NAN_FLOAT = std::numeric_limits<float>::quiet_NaN();
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    DataTape tape;
    Barn empty;
    ExpectSameText(empty, tape);

    Barn full;
    // The rows go for the edges: the smallest 64-bit integer, one that a double cannot hold, NaN,
    // infinities, minus zero, the smallest double, an enum value without a name, control
    // characters and broken UTF-8. The last label needs its explicit length 6, or it would end at
    // the zero after "nul".
    full.sacks = {{Grain::Rye, -3, std::numeric_limits<std::int64_t>::min(), 0.1f, 1e300, true, "plain"},
                  {Grain::None, 2147483647, 9007199254740993, NAN_FLOAT, -0.0, false, "\"quoted\" \\ back"},
                  {static_cast<Grain>(12), 0, -1, INFINITE, std::nan(""), false, "tab\tline\n\x01\x7f"},
                  {Grain::Oat, 1, 2, -INFINITE, -std::numeric_limits<double>::infinity(), true, "Añil 星 🌍"},
                  {Grain::Oat, 1, 2, 1e-7f, 123456789012345.0, true, std::string("bad \xff\xfe utf")},
                  {Grain::Oat, 1, 2, 3.4028235e38f, 5e-324, true, std::string("nul\0in", 6)}};
    full.corners = {1.5f, -2.25f, 100000000.0f};
    full.byName = {{"b", 2}, {"a \"one\"", 1}, {"", 0}};
    // An unordered_map has no set order, so the texts agree only if both writers go through its
    // keys alike.
    full.byNumber = {{-4, {}}, {17, {.label = "seventeen"}}};
    full.byGrain = {{Grain::Rye, 0.5}, {Grain::None, 2}};
    full.keeper = "Ada";
    full.loft = MakeShared<Sack>(Sack{.count = 9});
    full.extra = *ParseJson(R"({"z":[1,2.5,"x",null,{"y":true}],"a":{}})");
    full.door = {1, 2.5f, -0.1f};
    full.cell = {-3, 40000};
    full.turn = {0.5f, -0.5f, 0.25f, 1e-3f};
    full.paint = {0.2f, 1, 0, 0.75f};
    full.lamp = Optional<float>(0.3f);
    full.counts = {{}, {1, -2}, {std::numeric_limits<std::int64_t>::max()}};
    // Differs from the default 7, so the texts would part if just one writer put the default in.
    full.oldCount = 12;
    ExpectSameText(full, tape);
    // Inspect fields are for display and must not reach the stored text.
    EXPECT_EQ(WriteJson(tape).find("run"), std::string::npos);

    // A shorter value on the same tape leaves nothing of the longer one behind.
    ExpectSameText(empty, tape);
}

TEST(DataTape, OfANodeWritesTheNode) {
    // The outer object repeats the key k and also holds a nested one, so the tape has to reproduce
    // what the parser made of the repeat.
    const DataNode node = *ParseJson(R"({"k":[1,{"k":2}],"k":3})");
    EXPECT_EQ(WriteJson(DataTape::Of(node)), WriteJson(node));
}

}  // namespace
