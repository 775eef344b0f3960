#pragma once

#include "world/decorations/decoration_data.h"

/// A decoration that the player places on a home tile.
class HomeDecorationData : public DecorationData {
public:
    bool SupportDeranking() const override { return supportDeranking; }
    bool IsEvent() const override { return isEvent; }
    /// Text key of what the prestige track says of it as a reward.
    const std::string& PrestigeContext() const { return prestigeContext; }
    void GetPreviewTemplate(Action<Template<SceneObject>> callback) const override;

    void Describe(Fields& fields) override;

private:
    const HomeShopInfo* Info() const override { return &info; }

    HomeShopInfo info;
    bool supportDeranking = true;
    std::string prestigeContext;
    bool isEvent = false;
};
