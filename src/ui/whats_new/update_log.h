#pragma once

#include "engine/ui/ui_component.h"

class CanvasGroup;
class LayoutElement;
class Text;

/// One piece of news in the what's-new popup.
class UpdateBlock : public UiComponent {
public:
    static constexpr float AppearDelaySeconds = 0.2f;

    /// "V4.2.1 (181)" gives "V421".
    static std::string VersionTag(std::string_view versionText);

    /// The tag of the running version is appended to both keys.
    void Initialize(const std::string& updateTitleKey, const std::string& updateAdditionalInfoKey);
    Routine ShowBlock();
    /// Whether the layout has grown it for its texts.
    bool SizeSet() const;

    void Describe(Fields& fields) override;

private:
    Ref<Text> title;
    Ref<Text> additionalInfo;
    Ref<CanvasGroup> canvas;

    float _defaultSize = 0;
};

/// The scrolling list of news in the what's-new popup (`use: ui/update_log`).
class UpdateLog : public Component {
public:
    static constexpr float AdditionalSpace = 100;
    static constexpr float SpacingBetweenBlocks = 15;
    static constexpr float MaxHeight = 1100;
    static constexpr float ScrollWidth = 21;

    /// Builds the blocks, once. With 0 it shows one that says that there is no news.
    void Initialize(int whatsNewInfoAmount);
    void StartAnimation();

    void Describe(Fields& fields) override;

private:
    Ref<UpdateBlock> AddBlock();
    Routine FitScrollArea();
    void UpdateCanvas();

    Template<UpdateBlock> block;
    Ref<LayoutElement> scrollAreaLayoutElement;
    Ref<RectTransform> scrollbar;

    std::vector<Ref<UpdateBlock>> _logFields;
    bool _isInitialized = false;
};
