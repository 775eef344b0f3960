/*
 * Fills a list with a block for each update note, fades the blocks in and sizes the scroll area to
 * them. UpdateLog::Initialize creates the blocks once, then starts routines on GameUI: a fade for
 * each block, and one that waits until every block has grown to its text before it measures them.
 * With no notes, a single placeholder block is added and none of these routines starts.
 */
#include "ui/whats_new/update_log.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/game/device_info.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(UpdateBlock);
REGISTER_COMPONENT(UpdateLog);

namespace {

constexpr float FADE_PER_FRAME = 0.05f;
constexpr float LANDSCAPE_HEIGHT = 600;

}  // namespace

void UpdateBlock::Describe(Fields& fields) {
    fields("title", title);
    fields("additionalInfo", additionalInfo);
    fields("canvas", canvas);
}

// Joins the parts of the version, each cut at its first space: "1.24.3 (57)" becomes "1243". The
// keys of the localized texts must end in this tag.
std::string UpdateBlock::VersionTag(std::string_view versionText) {
    std::string tag;
    for (const std::string& piece : Split(versionText, '.')) tag += piece.substr(0, piece.find(' '));
    return tag;
}

void UpdateBlock::Initialize(const std::string& updateTitleKey, const std::string& updateAdditionalInfoKey) {
    const std::string tag = VersionTag(DeviceInfo::GameVersionInfo());
    title->SetText(Localize(updateTitleKey + tag));
    additionalInfo->SetText(Localize(updateAdditionalInfoKey + tag));
    // The height to beat: SizeSet reports true only once the block has grown beyond it.
    _defaultSize = GetRectTransform()->Size().y;
}

bool UpdateBlock::SizeSet() const {
    return GetRectTransform()->Size().y > _defaultSize;
}

Routine UpdateBlock::ShowBlock() {
    canvas->SetAlpha(0);
    co_yield Wait::UnscaledSeconds(AppearDelaySeconds);
    // The fixed part keeps the fade going while game time stands still. At 60 frames a second a
    // step is about 0.067, so the fade takes some 15 frames.
    for (float alpha = 0; alpha < 1; alpha += Time::Delta() + FADE_PER_FRAME) {
        canvas->SetAlpha(alpha);
        co_yield Wait::NextFrame();
    }
    // The loop ends before it shows 1, so full opacity is set here.
    canvas->SetAlpha(1);
}

void UpdateLog::Describe(Fields& fields) {
    fields("block", block);
    fields("scrollAreaLayoutElement", scrollAreaLayoutElement);
    fields("scrollbar", scrollbar);
}

void UpdateLog::Initialize(int whatsNewInfoAmount) {
    // A repeated call adds nothing, even when only the placeholder exists.
    if (!_logFields.empty()) return;
    if (whatsNewInfoAmount < 1) {
        AddBlock()->Initialize("noNewContent", "");
        return;
    }
    for (int number = 1; number <= whatsNewInfoAmount; ++number)
        AddBlock()->Initialize("whatsNewBlockTitle" + std::to_string(number),
                               "whatsNewDescription" + std::to_string(number));
    // Must precede StartAnimation, which does nothing without it.
    _isInitialized = true;
    StartAnimation();
    GameUI::I->StartRoutine(FitScrollArea());
}

Ref<UpdateBlock> UpdateLog::AddBlock() {
    return _logFields.emplace_back(Instantiate<UpdateBlock>(block, GetTransform()));
}

void UpdateLog::StartAnimation() {
    if (!_isInitialized) return;
    for (const Ref<UpdateBlock>& field : _logFields) GameUI::I->StartRoutine(field->ShowBlock());
}

Routine UpdateLog::FitScrollArea() {
    co_yield Wait::Until(
        [this] { return std::ranges::all_of(_logFields, [](const auto& field) { return field->SizeSet(); }); });
    co_yield Wait::EndOfFrame();
    UpdateCanvas();
}

void UpdateLog::UpdateCanvas() {
    float height = LANDSCAPE_HEIGHT;
    if (ScreenExtension::IsPortrait()) {
        height = AdditionalSpace;
        // Spacing is counted for the last block too: heights of 200 and 300 give AdditionalSpace +
        // 500 + 2 * SpacingBetweenBlocks.
        for (const Ref<UpdateBlock>& field : _logFields)
            height += field->GetRectTransform()->Size().y + SpacingBetweenBlocks;
        // Beyond the limit, neither the area nor the scrollbar is resized.
        if (height > MaxHeight) return;
    }
    scrollAreaLayoutElement->SetPreferredHeight(height);
    scrollbar->SetSize({ScrollWidth, height});
}
