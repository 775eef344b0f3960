#pragma once

class Animator;
class Canvas;

/// What the labels of portals and set pieces have in common.
namespace WorldLabels {

void UseWorldCamera(Canvas& canvas);
/// Plays "Show" or "Hide", unless the animator's "Visible" is so already.
void AnimateVisibility(Animator& animator, bool visible);

}  // namespace WorldLabels
