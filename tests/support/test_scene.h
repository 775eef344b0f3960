#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

using namespace std::chrono_literals;

/// An empty scene on a simulated clock, with the shipped content mounted. An error that is logged and not taken
/// fails the test.
class TestScene {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr double FRAME_SECONDS = 0.02;

    TestScene();
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;
    ~TestScene();

    /// Clones the template at an address.
    template <class T = SceneObject>
    Ref<T> Spawn(std::string_view address) {
        return Instantiate(Assets::GetTemplate<T>(address));
    }
    /// Makes live objects from YAML and gives the root, or the first `T` in the tree.
    template <class T = SceneObject>
    Ref<T> Build(std::string_view yaml) {
        Ref<SceneObject> root = BuildObject(yaml);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return root->GetComponentInChildren<T>(true);
        }
    }
    /// A component on a new object of its own.
    template <class T>
    Ref<T> Add() {
        return SceneObject::Create("object")->AddComponent<T>();
    }

    void Step(int frames = 1);
    void Advance(Duration time);
    /// Lets real time pass at time scale 0.
    void AdvancePaused(Duration time);

    std::vector<std::string> TakeErrors() { return _log.Take(Log::Severity::Error); }
    std::vector<std::string> TakeWarnings() { return _log.Take(Log::Severity::Warning); }

private:
    Ref<SceneObject> BuildObject(std::string_view yaml);

    Log::Capture _log;
};
