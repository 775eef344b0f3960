#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"
#include "engine/assets/asset.h"
#include "engine/data/data_node.h"

struct AnimatorParameter {
    enum class Kind { Bool, Int, Float, Trigger };

    std::string name;
    AnimatorId id;
    Kind kind = Kind::Bool;
    float initial = 0;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    bool Holds(float actual) const;

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
};

struct AnimatorTransition {
    int target = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  ///< The normalised time that the source must have reached.
    float fade = 0;                 ///< Seconds.
};

struct AnimatorState {
    /// A clip and the value of the blend parameter at which it plays alone.
    struct Motion {
        float threshold = 0;
        std::shared_ptr<const AnimationClip> clip;
    };

    std::string name;
    AnimatorId id;
    AnimatorId tag;
    std::string key;              ///< Lets code attach a `StateBehaviour`.
    std::vector<Motion> motions;  ///< At least one, by ascending threshold.
    std::optional<int> blendParameter;
    float speed = 1;
    std::optional<int> speedParameter;
    std::vector<AnimatorTransition> transitions;  ///< By priority.
};

struct AnimatorLayer {
    std::optional<int> FindState(AnimatorId id) const;

    std::vector<AnimatorState> states;
    int startState = 0;
};

/// The authored parameters, layers, states and clips that animators share. See docs/engine/animation.md.
class AnimatorController : public AssetObject {
public:
    std::optional<int> FindParameter(AnimatorId id) const;
    const AnimationClip* FindClip(std::string_view clipName) const;

    bool HasParameter(AnimatorId id) const { return FindParameter(id).has_value(); }
    bool HasState(AnimatorId id, int layer = 0) const;
    bool HasEvent(std::string_view text) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<AnimatedProperty> properties;
    bool unscaled = false;  ///< Its animators start in unscaled time.

private:
    /// As written, until it has been read.
    struct Source {
        DataNode parameters;
        DataNode states;
        DataNode transitions;
        DataNode start;
        DataNode layers;
        DataNode fade;
    };

    Source _source;
};
