#include "ui/breadcrumbs/breadcrumb_system.h"

#include <gtest/gtest.h>

namespace {

class Breadcrumbs : public testing::Test {
protected:
    Breadcrumbs() {
        tree.OnLeafValueChanged.Add(Action<>::Unowned([this] { ++changes; }));
    }

    Vornack::Breadcrumbs::BreadcrumbSystem tree;
    int changes = 0;
};

TEST_F(Breadcrumbs, InnerNodesCountTheLeavesThatAreOn) {
    for (const char* path : {"A.B.C", "A.B.C", "A.B.D", "A.E"}) tree.Increment(path);
    tree.Decrement("A.B.Off");
    EXPECT_EQ(tree.GetValue("A"), 3);
    EXPECT_EQ(tree.GetValue("B.D"), 1);
    EXPECT_EQ(changes, 3);

    tree.DisableUnder("A.B");
    EXPECT_EQ(tree.GetValue("A"), 1);
    EXPECT_EQ(changes, 5);
}

TEST_F(Breadcrumbs, PathsThatBreakTheRulesChangeNothing) {
    tree.Increment("A.B");
    tree.Decrement("X.Y");
    for (const char* path : {"A", "A.B.C", "A.Y", "A..C", ".A", "A.", ""}) {
        tree.Increment(path);
        EXPECT_EQ(changes, 1) << path;
    }
    EXPECT_EQ(tree.GetValue("A"), 1);
    EXPECT_EQ(tree.GetValue("X"), 0);
    EXPECT_EQ(tree.GetValue("A.B.C"), 0);
}

}  // namespace
