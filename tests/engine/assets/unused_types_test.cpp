#include <gmock/gmock.h>

#include "engine/assets/content_validation.h"
#include "engine/data/type_registry.h"
#include "engine/scene/component.h"
#include "support/test_scene.h"

namespace Drawing {

class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape {};
class Polygon : public Component {};
class Triangle : public Polygon {};
class Rim : public Component {};
class Edge : public Component {};

REGISTER_BASE_COMPONENT(Shape);
REGISTER_COMPONENT(Circle, Shape);
REGISTER_COMPONENT(Square, Shape);
REGISTER_BASE_COMPONENT(Polygon);
REGISTER_COMPONENT(Triangle, Polygon);
REGISTER_COMPONENT_MADE_BY(Rim, Circle);
REGISTER_COMPONENT_MADE_BY(Edge, Triangle);

}  // namespace Drawing

namespace {

using testing::ElementsAre;

std::vector<std::string> UnusedDrawingTypes() {
    std::vector<std::string> unused;
    for (const std::string& name : TypesUnusedByContent()) {
        if (name.starts_with("Drawing::")) unused.push_back(name.substr(9));
    }
    return unused;
}

TEST(UnusedTypes, BasesAndMadeClassesCountThroughTheClassesThatContentNames) {
    // A use is noted for the rest of the process, and an earlier run of this test built the wheel already.
    for (const RegisteredType* type : TypeRegistry::All()) {
        if (type->qualifiedName.starts_with("Drawing::")) type->usedByContent = false;
    }
    EXPECT_THAT(UnusedDrawingTypes(), ElementsAre("Circle", "Edge", "Polygon", "Rim", "Shape", "Square", "Triangle"));

    TestScene scene;
    scene.Build("{children: [{name: wheel, Circle: {}}]}");
    // The base of a used class, and what a used class makes, count; a base whose classes are all unused does not.
    EXPECT_THAT(UnusedDrawingTypes(), ElementsAre("Edge", "Polygon", "Square", "Triangle"));
}

}  // namespace
