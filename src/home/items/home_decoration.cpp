/*
 * Runs the life of a decoration on a home tile: it is set up from its template and data, grows
 * when built, shrinks when destroyed and goes back to its pool. Because instances are reused,
 * Initialize first restores the scales that an earlier animation may have left changed.
 * BuildAnimation relies on that, as it reads the size each part grows to from the part itself.
 * Build and destroy animations have separate handles, and starting a destruction stops a running
 * build.
 */
#include "home/items/home_decoration.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound.h"
#include "audio_input/sound/sound_data.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/items/home_decoration_data.h"
#include "home/tiles/home_ground_tile.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/pools/pool_manager.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(HomeDecoration, LevelElement);

void HomeDecoration::DecorationPart::Describe(Fields& fields) {
    fields("delay", delay);
    fields("transform", transform);
}

void HomeDecoration::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("content", content);
    fields.Optional("billboard", billboard);
    fields("parts", parts);
    fields("levelElements", levelElements);
    fields.Optional("sound", sound);
    fields.Inspect("decorationLevel", _decorationLevel);
}

void HomeDecoration::Initialize(Ref<HomeGroundTile> tile, Template<HomeDecoration> original,
                                Asset<HomeDecorationData> data, int decorationLevel, bool loading,
                                Action<> onInitialized) {
    _tile = tile;
    _template = original;
    _data = data;
    _decorationLevel = decorationLevel;
    // The pose is put right before the nested elements and the base are initialised, so they start
    // from full size.
    RestorePose();
    for (const Ref<LevelElement>& element : levelElements) {
        if (element) element->Initialize(tile->GetLevel());
    }
    LevelElement::Initialize(tile->GetLevel(), onInitialized);
}

/// A pooled instance may come back shrunk by its last destroy animation.
void HomeDecoration::RestorePose() {
    // A leftover animation would otherwise go on writing scales over the restored ones.
    _buildAnimationProcess.Kill();
    _destroyAnimationProcess.Kill();
    if (!content) return;
    content->SetLocalScale(Vec3::ONE);
    // The children's scales are recorded only once, at the first initialisation; recording them
    // again on reuse could take a half-grown size for the real one.
    if (contentChildScales.empty()) {
        for (int i = 0; i < content->ChildCount(); ++i) contentChildScales.push_back(content->Child(i)->LocalScale());
    }
    // Both bounds are checked because the number of children may have changed since the scales
    // were recorded.
    for (int i = 0; i < content->ChildCount() && i < static_cast<int>(contentChildScales.size()); ++i) {
        content->Child(i)->SetLocalScale(contentChildScales[i]);
        content->Child(i)->GetObject()->SetActive(true);
    }
}

void HomeDecoration::OnUpdate(float deltaTime, bool force) {
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void HomeDecoration::BuildAnimation(bool updating, Action<> onBuilt) {
    const float speed = updating ? UPDATING_ANIMATION_SPEED_MULTIPLIER : 1;
    if (sound) Sound::PlaySound(sound, GetTransform()->Position());
    std::vector<Routine> routines;
    for (const DecorationPart& part : parts) {
        if (!part.transform) continue;
        const Vector3 scale = part.transform->LocalScale();
        // Shrunk at once and not inside the routine, so a part with a delay stays unseen until its
        // turn.
        part.transform->SetLocalScale(Vec3::ZERO);
        routines.push_back(GrowPart(part.transform, scale, part.delay, speed));
    }
    // A decoration without usable parts grows as a whole, to the same full scale that RestorePose
    // sets.
    if (routines.empty() && content) {
        routines.push_back(GrowPart(content, Vec3::ONE, 0, speed));
        content->SetLocalScale(Vec3::ZERO);
    }
    // With nothing to animate the callback runs at once, before this method returns.
    if (routines.empty()) return onBuilt();
    _buildAnimationProcess.Run(std::move(routines), std::move(onBuilt));
}

Routine HomeDecoration::GrowPart(Ref<Transform> part, Vector3 scale, float delay, float speed) {
    // The delay is not shortened by the speed; only the growth is.
    if (delay > 0) co_yield Wait::Seconds(delay);
    const Curve& curve = AssetManager::Curves().itemBuild;
    const float duration = curve.Duration();
    // An empty curve has nothing to play, so the part takes its full size directly.
    if (duration <= 0) {
        part->SetLocalScale(scale);
        co_return;
    }
    // The part waits for its whole clip, even when it grows faster.
    for (float t = 0; t < duration; t += Time::Delta()) {
        // With a clip of 0.5 seconds and a speed of 2 the curve reaches its end after 0.25 seconds
        // and is held there. The part is checked on each frame because it may be gone after a
        // wait.
        if (part) part->SetLocalScale(scale * curve.Evaluate(std::min(duration, t * speed)));
        co_yield Wait::NextFrame();
    }
    // The loop stops short of the clip's end, so the exact scale is set once more.
    if (part) part->SetLocalScale(scale);
}

void HomeDecoration::DestroyAnimation(bool animate, Action<> callback) {
    // A build still running would keep enlarging parts while the content shrinks.
    _buildAnimationProcess.Kill();
    if (!animate || !content) {
        // With or without animation the decoration is back in its pool before the callback runs,
        // so the callback must not count on it still standing on the tile.
        ReturnToPool();
        return callback();
    }
    _destroyAnimationProcess.Run(
        TransitionLocalScale(content, AssetManager::Curves().decorationDestroy).GetTransition(),
        {this, [this, callback] {
             ReturnToPool();
             callback();
         }});
}

void HomeDecoration::ReturnToPool() {
    // The template kept by Initialize tells the pool which kind of instance comes back.
    PoolManager::Return(_template, this);
}

void HomeDecoration::OnDeactivated() {
    // Children of the content that are caught half-grown get their size back from RestorePose at
    // the next Initialize.
    _buildAnimationProcess.Kill();
    LevelElement::OnDeactivated();
}
