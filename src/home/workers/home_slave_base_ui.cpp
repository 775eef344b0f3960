/*
 * Keeps a row of text lines in step with what lies at a worker base, and opens or closes the panel
 * behind them. Initialize fills the lines from the worker's home and then listens to its delivery
 * and collection events, which lead to AddResource and RemoveResource. Each resource type has a
 * counter with a row index; indices below VISIBLE_RESOURCES are shown, higher ones wait unseen.
 * The text objects are fewer than the types may be, so they pass from counter to counter through a
 * queue. OnReturn must empty the counters before the label is initialized again, because
 * AddResource adds to whatever is still there.
 */
#include "home/workers/home_slave_base_ui.h"

#include <algorithm>

#include "characters/workers/slave.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/processes/routine_ext.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/math_ext.h"
#include "home/workers/home_slave_base.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/levels/level_manager.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(HomeSlaveBaseUI, WorldUI);

namespace {

constexpr float ANIMATION_DURATION = 0.1f;  ///< Unscaled seconds.

// Label animations run on the level manager, so that they finish while the label is hidden.
Ref<Component> Host() {
    return LevelManager::I;
}

// Turns elapsed time into curve progress: 0.05 s of the 0.1 s duration evaluates the curve at 0.5.
// The cap keeps a late frame from reading past the curve's end.
float Smooth(float elapsed) {
    return Curves::smooth.Evaluate(std::min(1.0f, elapsed / ANIMATION_DURATION));
}

// The text is checked again after every wait, since it may be destroyed while the level manager
// keeps the routine running.
Routine FadeText(Ref<Text> text, float from, float to) {
    for (float elapsed = 0; text && elapsed < ANIMATION_DURATION; elapsed += Time::UnscaledDelta()) {
        text->SetAlpha(from + (to - from) * Smooth(elapsed));
        co_yield Wait::NextFrame();
    }
    // The loop ends on the first frame past the duration without drawing it, so the exact target
    // is set here.
    if (text) text->SetAlpha(to);
}

Routine MoveRect(Ref<RectTransform> rect, Vector2 from, Vector2 to) {
    for (float elapsed = 0; rect && elapsed < ANIMATION_DURATION; elapsed += Time::UnscaledDelta()) {
        rect->SetAnchoredPosition(from + (to - from) * Smooth(elapsed));
        co_yield Wait::NextFrame();
    }
    if (rect) rect->SetAnchoredPosition(to);
}

// Takes its length from the curve rather than from ANIMATION_DURATION, and ends at full scale
// whatever the curve's last value is.
Routine PopRect(Ref<RectTransform> rect) {
    const Curve& curve = AssetManager::Curves().buttonPop;
    const float length = curve.Duration();
    for (float elapsed = 0; rect && elapsed < length; elapsed += Time::UnscaledDelta()) {
        rect->SetLocalScale(Vector3(curve.Evaluate(elapsed)));
        co_yield Wait::NextFrame();
    }
    if (rect) rect->SetLocalScale(Vec3::ONE);
}

// Starts from the height the panel has now, so a panel reversed halfway does not jump. The width
// is read anew each frame and written back unchanged.
Routine PanelHeight(Ref<RectTransform> rect, Ref<SceneObject> panel, float to, bool deactivate) {
    const float from = rect ? rect->SizeDelta().y : to;
    for (float elapsed = 0; rect && elapsed < ANIMATION_DURATION; elapsed += Time::UnscaledDelta()) {
        rect->SetSizeDelta({rect->SizeDelta().x, from + (to - from) * Smooth(elapsed)});
        co_yield Wait::NextFrame();
    }
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, to});
    // Switching off comes last, so that the panel stays visible while it shrinks.
    if (deactivate && panel) panel->SetActive(false);
}

}  // namespace

// A line's text

SlaveResourceCounterText::SlaveResourceCounterText(Ref<Text> text)
    : _resourceText(text), _rect(text->GetRectTransform()), _defaultPosition(_rect->AnchoredPosition()) {
    // The position read above counts as the layout place that Reset restores, so this object has
    // to be built before anything moves the text.
    _resourceText->SetAlpha(0);
}

void SlaveResourceCounterText::SetText(const std::string& text) {
    _resourceText->SetText(text);
}

// The routines are stopped before the values are set; one still running would overwrite them on
// its next frame.
void SlaveResourceCounterText::Reset() {
    _scale.Stop();
    _alpha.Stop();
    _movement.Stop();
    _rect->SetLocalScale(Vec3::ONE);
    _rect->SetAnchoredPosition(_defaultPosition);
    _resourceText->SetAlpha(0);
}

void SlaveResourceCounterText::Pop() {
    RoutineExt::Restart(_scale, Host(), PopRect(_rect));
}

// Row 0 is never slid to: a line taking the top row jumps there, and lines pushed to lower rows
// slide from where they are.
void SlaveResourceCounterText::Move(int pointIndex, Vector2 position, bool animate) {
    if (pointIndex > 0 && animate) {
        RoutineExt::Restart(_movement, Host(), MoveRect(_rect, _rect->AnchoredPosition(), position));
        return;
    }
    // A slide still under way would pull the text off the new position.
    _movement.Stop();
    _rect->SetAnchoredPosition(position);
}

void SlaveResourceCounterText::Appear() {
    Fade(1);
}

void SlaveResourceCounterText::Disappear() {
    Fade(0);
}

// Starts at the current alpha, so a fade that interrupts another goes on from the same brightness.
void SlaveResourceCounterText::Fade(float target) {
    RoutineExt::Restart(_alpha, Host(), FadeText(_resourceText, _resourceText->GetColor().a, target));
}

// A line

SlaveResourceCounterInfo::SlaveResourceCounterInfo(ResourceType type, int amount, int visibleResourcesMax, bool overlay)
    : Amount(amount),
      ResourceTextPointIndex(visibleResourcesMax),
      _type(type),
      _visibleResourcesMax(visibleResourcesMax),
      _overlay(overlay) {}

// Amounts stop at zero: taking 8 from 5 leaves 0, not -3. An emptied line hides its text at once,
// without a fade, and RemoveResource then erases the line.
void SlaveResourceCounterInfo::Remove(int value) {
    Amount -= value;
    if (Amount >= 1) return;
    Amount = 0;
    if (SlaveResourceText) SlaveResourceText->Reset();
}

// Writes the text straight away, because a text taken over from another line still shows that
// line's count.
void SlaveResourceCounterInfo::SetResourceText(SlaveResourceCounterText* text) {
    SlaveResourceText = text;
    UpdateResourceText();
}

// Fades only when the index crosses the limit. With a limit of 3, going from 2 to 3 fades out,
// from 3 to 0 fades in, and from 3 to 4 or 1 to 2 changes just the index. A new line starts at the
// limit, hidden, so its first row brings it in.
void SlaveResourceCounterInfo::SelectPoint(int point) {
    if (point < _visibleResourcesMax && !_visible) {
        _visible = true;
        if (SlaveResourceText) SlaveResourceText->Appear();
    } else if (point >= _visibleResourcesMax && _visible) {
        _visible = false;
        if (SlaveResourceText) SlaveResourceText->Disappear();
    }
    ResourceTextPointIndex = point;
}

void SlaveResourceCounterInfo::UpdateResourceText() {
    if (!SlaveResourceText) return;
    const std::string count = MathExt::FormatNumber(Amount, RoundingType::Down);
    const auto data = AssetManager::Assets().GetResourceUIData(_type);
    // Without display data there is no sprite to name, so the number stands alone.
    if (!data) return SlaveResourceText->SetText(count);
    const std::string sprite = data->spriteAsset + (_overlay ? "Overlay" : "");
    SlaveResourceCounterText* text = SlaveResourceText;
    const Ref<RectTransform> owner = text->Rect();
    // The count and the sprite tag are written together once the load calls back; until then the
    // text keeps its former content. The raw pointer refers to an entry of _texts, which stays in
    // place for the label's life.
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/LevelResources/" + sprite + ".asset",
        {owner, [text, count, sprite](Asset<SpriteAsset>) { text->SetText(count + Labels::SpriteTag(sprite)); }});
}

// The label

void HomeSlaveBaseUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("resourcePanel", resourcePanel);
    fields("resourcePanelRect", resourcePanelRect);
    fields("panelPadding", panelPadding);
    fields("panelSizePerResource", panelSizePerResource);
    fields("resourceTexts", resourceTexts);
    fields.Inspect("visibleResourceCount", _visibleResourceCount);
    fields.Inspect("resourcePanelVisible", _resourcePanelVisible);
}

// Listeners on the former home are dropped first, while _slaveHome still points to it.
void HomeSlaveBaseUI::Initialize(Ref<HomeSlaveBase> homeSlaveBase) {
    StopListening();
    _homeSlaveBase = homeSlaveBase;
    _slaveHome = homeSlaveBase->GetSlaveHome();
    GetObject()->SetActive(true);
    // A height of zero lets the first opening grow from nothing.
    resourcePanelRect->SetSizeDelta({resourcePanelRect->SizeDelta().x, 0});
    // Wrappers and row positions are taken from the layout once only. On later uses the texts may
    // have been moved, and their positions would no longer be the layout's.
    if (_texts.empty()) {
        for (const Ref<Text>& text : resourceTexts) {
            _texts.push_back(std::make_unique<SlaveResourceCounterText>(text));
            _resourceTextPoints.push_back(text->GetRectTransform()->AnchoredPosition());
        }
    }
    _resourceCounterTextQueue.clear();
    for (const auto& text : _texts) _resourceCounterTextQueue.push_back(text.get());
    if (_slaveHome) {
        // What was delivered earlier is entered without animation. Each new type goes to the top,
        // so the last one entered ends in row 0.
        for (const auto& [type, amount] : _slaveHome->DeliveredResources()) AddResource(type, amount.current, false);
        _slaveHome->OnResourceDeliveryFinished.Add(
            this, [this](ResourceType type, int amount, Ref<PickupObject>, int) { AddResource(type, amount, true); });
        _slaveHome->OnResourceDeliveryCollected.Add(
            this, [this](ResourceType type, int amount) { RemoveResource(type, amount, true); });
    }
    WorldUI::Initialize(homeSlaveBase->GetLevel());
}

// A type already in a visible row keeps that row and only changes its count. A new type, or one
// that was waiting unseen, goes to the top and pushes the others down.
void HomeSlaveBaseUI::AddResource(ResourceType type, int amount, bool animate) {
    if (type == ResourceType::None) return;
    SlaveResourceCounterInfo* line = _resourceCounters.Find(type);
    if (line) {
        line->Add(amount);
    } else {
        const auto data = AssetManager::Assets().GetResourceUIData(type);
        // A type not meant for the panel gets no line, so RemoveResource later finds none and
        // returns.
        if (!data || !data->showInResourcePanel) return;
        line = &_resourceCounters.emplace(type, SlaveResourceCounterInfo(type, amount, VISIBLE_RESOURCES, true))
                    .first->second;
        // A closed panel needs no resizing here, as ShowResourcePanel recomputes it on opening.
        if (_resourcePanelVisible) UpdateResourcePanel(animate, false);
    }
    if (line->ResourceTextPointIndex < VISIBLE_RESOURCES) {
        line->UpdateResourceText();
        if (animate && line->SlaveResourceText) line->SlaveResourceText->Pop();
        return;
    }
    // The text handed out longest ago is used and goes to the back, so the queue holds every text
    // at all times. OnReturn relies on this to reset them all.
    if (!_resourceCounterTextQueue.empty()) {
        SlaveResourceCounterText* text = _resourceCounterTextQueue.front();
        _resourceCounterTextQueue.pop_front();
        line->SetResourceText(text);
        _resourceCounterTextQueue.push_back(text);
    }
    const int points = static_cast<int>(_resourceTextPoints.size());
    // With rows 0, 1 and 2 taken, a new type gets 0 and the others become 1, 2 and 3; the last is
    // then out of view. Indices beyond the visible rows may have gaps, since they serve only to
    // mark a line as waiting.
    for (auto& [key, each] : _resourceCounters) {
        if (key == type) {
            each.SelectFirstPoint();
        } else {
            each.SelectNextPoint();
        }
        const int index = each.ResourceTextPointIndex;
        if (index < points && each.SlaveResourceText) {
            each.SlaveResourceText->Move(index, _resourceTextPoints[index], animate && index > 0);
        }
    }
}

void HomeSlaveBaseUI::RemoveResource(ResourceType type, int amount, bool animate) {
    SlaveResourceCounterInfo* line = _resourceCounters.Find(type);
    if (!line) return;
    line->Remove(amount);
    if (line->Amount > 0) return line->UpdateResourceText();

    SlaveResourceCounterText* freedText = line->SlaveResourceText;
    const int removedIndex = line->ResourceTextPointIndex;
    // Rows are counted with the visible count from before the removal. With four types in rows 0
    // to 3 and row 1 removed, the count is 3 and row 1 is the free one.
    std::vector<int> free;
    for (int index = 0; index < _visibleResourceCount; ++index) {
        const bool used = std::ranges::any_of(_resourceCounters, [&](const auto& entry) {
            return entry.first != type && entry.second.ResourceTextPointIndex == index;
        });
        if (!used) free.push_back(index);
    }
    _resourceCounters.erase(type);
    // Comes after the erase, because the panel's row count is taken from the size of the map.
    if (_resourcePanelVisible) UpdateResourcePanel(animate, false);
    const int points = static_cast<int>(_resourceTextPoints.size());
    for (auto& [key, each] : _resourceCounters) {
        if (free.empty()) break;
        // Lines within the remaining rows stay put; only those beyond them are moved into a gap.
        // In the example above the line at index 3 moves to row 1.
        if (each.ResourceTextPointIndex < _visibleResourceCount) continue;
        const int index = free.front();
        free.erase(free.begin());
        // A line that comes back takes the text that the removed line leaves, so that no two lines share one.
        if (removedIndex < VISIBLE_RESOURCES && freedText) each.SetResourceText(freedText);
        freedText = nullptr;
        each.SelectPoint(index);
        if (index < points && each.SlaveResourceText)
            each.SlaveResourceText->Move(index, _resourceTextPoints[index], animate && index > 0);
    }
}

// With the default sizes two lines give 25 + 2 * 210 = 445, and five types are cut to three lines,
// 655. An unchanged count is skipped unless forced.
void HomeSlaveBaseUI::UpdateResourcePanel(bool animate, bool force) {
    const int count = std::min(static_cast<int>(_resourceCounters.size()), VISIBLE_RESOURCES);
    if (count == _visibleResourceCount && !force) return;
    _visibleResourceCount = count;
    resourcePanel->SetActive(count >= 1);
    if (count < 1) return;
    const float height = panelPadding + panelSizePerResource * static_cast<float>(count);
    if (animate) return AnimatePanelHeight(height, false);
    // A running height animation would overwrite the size set below.
    _panelAnimation.Stop();
    resourcePanelRect->SetSizeDelta({resourcePanelRect->SizeDelta().x, height});
}

bool HomeSlaveBaseUI::ShowResourcePanel() {
    if (_resourcePanelVisible) return false;
    _resourcePanelVisible = true;
    // Forced, because hiding leaves the visible count as it was and an equal count would otherwise
    // leave the panel switched off.
    UpdateResourcePanel(true, true);
    return true;
}

bool HomeSlaveBaseUI::HideResourcePanel() {
    if (!_resourcePanelVisible) return false;
    _resourcePanelVisible = false;
    // The panel is switched off by the routine's last step. Reopening before then restarts the
    // same token, so the pending switch-off is dropped.
    AnimatePanelHeight(0, true);
    return true;
}

void HomeSlaveBaseUI::AnimatePanelHeight(float height, bool deactivate) {
    RoutineExt::Restart(_panelAnimation, Host(), PanelHeight(resourcePanelRect, resourcePanel, height, deactivate));
}

// While edit mode is on, arriving at the base only notes that the panel is due, and leaving
// cancels the note.
void HomeSlaveBaseUI::ToggleInteractionState(bool enable) {
    if (!enable) {
        _editModeHidResourcePanel = false;
        HideResourcePanel();
    } else if (_editModeEnabled) {
        _editModeHidResourcePanel = true;
    } else {
        ShowResourcePanel();
    }
}

void HomeSlaveBaseUI::OnEditModeChanged(bool editMode) {
    WorldUI::OnEditModeChanged(editMode);
    if (editMode == _editModeEnabled) return;
    _editModeEnabled = editMode;
    if (editMode) {
        // Remembers whether there was an open panel to close, so that leaving edit mode reopens
        // only what it closed or what was requested meanwhile.
        _editModeHidResourcePanel = HideResourcePanel();
    } else if (std::exchange(_editModeHidResourcePanel, false)) {
        ShowResourcePanel();
    }
}

// Animations run on the level manager and would outlast the label, so the panel's and the texts'
// are stopped here. The texts are reset through the queue, which therefore is cleared after the
// loop.
void HomeSlaveBaseUI::OnReturn() {
    _visibleResourceCount = 0;
    _resourcePanelVisible = false;
    _resourceCounters.clear();
    _panelAnimation.Stop();
    resourcePanel->SetActive(false);
    for (SlaveResourceCounterText* text : _resourceCounterTextQueue) text->Reset();
    _resourceCounterTextQueue.clear();
    StopListening();
}

void HomeSlaveBaseUI::Teardown() {
    WorldUI::Teardown();
    StopListening();
}

// The handlers capture this label, so they must be gone before it is destroyed or bound to another
// home.
void HomeSlaveBaseUI::StopListening() {
    if (!_slaveHome) return;
    _slaveHome->OnResourceDeliveryFinished.RemoveOwner(this);
    _slaveHome->OnResourceDeliveryCollected.RemoveOwner(this);
}
