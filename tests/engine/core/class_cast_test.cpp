/*
 * Compares `ClassCast` with the addresses the language's own casts give, over plain, multiple and
 * virtual inheritance. Each check runs twice, so that an answer kept from the first round is
 * tested as well as a fresh one. The second test covers objects still under construction, where
 * the same class can have its virtual base at a different distance.
 */
#include "engine/core/class_cast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Face {
    virtual ~Face() = default;
    int face = 2;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 3;
};
// The `Face` part lies at another address than the `Base` part, so a cast between them must move
// the pointer.
struct Both : Base, Face {};
struct Left : virtual Shared {
    int left = 4;
};
struct Right : virtual Shared {
    int right = 5;
};
// Both sides share one `Shared`, so casts from it or across must find their way through the whole
// object.
struct Diamond : Left, Right {};

/// Casts across to its virtual base while it is built, where that base lies elsewhere than in a whole `Mid`.
struct Mid : Base, virtual Shared {
    Mid() {
        // While this constructor runs, the object's dynamic type is `Mid`, even inside an `Outer`,
        // yet the virtual base already lies where the whole object puts it. `dynamic_cast` gives
        // the address to match.
        const Base* self = this;
        whileBuilt = ClassCast<const Shared>(self);
        expected = dynamic_cast<const Shared*>(self);
    }
    const Shared* whileBuilt = nullptr;
    const Shared* expected = nullptr;
};
struct Padding {
    virtual ~Padding() = default;
    double padding[4] = {};
};
/// Lays its own members between `Mid` and the virtual base, so the base lies further from `Mid` than in a whole one.
struct Outer : Padding, Mid {
    double more[3] = {};
};

// Distance in bytes from the `Base` part to the virtual base, which depends on the whole object
// that `mid` belongs to.
std::ptrdiff_t SharedFromBase(const Mid& mid) {
    return reinterpret_cast<const char*>(static_cast<const Shared*>(&mid)) -
           reinterpret_cast<const char*>(static_cast<const Base*>(&mid));
}

TEST(ClassCast, GivesWhatTheCastGivesTheFirstTimeAndEveryTimeAfter) {
    Both both;
    Diamond diamond;
    Base base;
    struct Case {
        std::string cast;
        const void* got;
        const void* expected;
    };
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "answered" : "kept");
        Base* seenAsBase = &both;
        Face* seenAsFace = &both;
        Shared* sharedOfDiamond = static_cast<Left*>(&diamond);
        Left* leftOfDiamond = &diamond;
        const Case cases[] = {
            {"down to the whole", ClassCast<Both>(seenAsBase), &both},
            {"across to an interface", ClassCast<Face>(seenAsBase), seenAsFace},
            {"back from the interface", ClassCast<Base>(seenAsFace), seenAsBase},
            {"up, as a conversion", ClassCast<Base>(&both), seenAsBase},
            {"from a virtual base down", ClassCast<Diamond>(sharedOfDiamond), &diamond},
            {"across a diamond", ClassCast<Right>(leftOfDiamond), static_cast<Right*>(&diamond)},
            {"not of the class", ClassCast<Face>(&base), nullptr},
            {"not of the class, seen through the whole", ClassCast<Both>(&base), nullptr},
            {"nothing", ClassCast<Face>(static_cast<Base*>(nullptr)), nullptr},
        };
        for (const Case& each : cases) {
            SCOPED_TRACE(each.cast);
            EXPECT_EQ(each.got, each.expected);
        }
    }
}

TEST(ClassCast, TellsAnObjectBeingBuiltFromAWholeOneOfItsClass) {
    // If both layouts had the same distance, the checks below could not tell a wrongly reused
    // answer from a right one.
    ASSERT_NE(SharedFromBase(Mid()), SharedFromBase(Outer()));
    // Whole and outer objects take turns, so an offset kept for one would give a wrong address in
    // the other.
    for (int time = 0; time < 2; ++time) {
        const Mid whole;
        EXPECT_EQ(whole.whileBuilt, whole.expected);
        const Outer outer;
        EXPECT_EQ(outer.whileBuilt, outer.expected);
        EXPECT_EQ(outer.whileBuilt, static_cast<const Shared*>(&outer));
        // Once built, the object's dynamic type is `Outer`, so the same cast now starts from
        // another class than it did in the constructor.
        EXPECT_EQ(ClassCast<const Shared>(static_cast<const Base*>(&outer)), static_cast<const Shared*>(&outer));
    }
}

}  // namespace
