#pragma once

#include <vector>

#include "refining/refineries/labels/refinery_ui.h"

class ProductData;

/// The label of a forge or an armourer's bench: the piece in the making and what it adds to the one worn. While a
/// piece is being made it keeps showing that one.
class EquipmentRefineryUI : public RefineryUI {
public:
    void Initialize(Ref<Refinery> refinery, Action<> onInitialized = {}) override;
    void UpdateProducts() override;

    void Describe(Fields& fields) override;

protected:
    void UpdateSingleButton() override;
    /// Fills the card once the product's data has arrived.
    virtual void ShowCard(const ProductData& product) = 0;
    /// "health +3", hidden when it adds nothing.
    void ShowStat(Ref<Text> text, const char* key, float gain) const;
    /// Also after the stats have loaded.
    Ref<Text> StatText(std::size_t index) const;

    Ref<Image> icon;
    std::vector<Ref<Text>> statTexts;
    std::vector<Ref<Text>> requirementTexts;

private:
    bool Queued() const;
};

/// The forge's card: the tool's health and power over those of the tool in hand.
class ToolRefineryUI : public EquipmentRefineryUI {
public:
    void Describe(Fields& fields) override;

private:
    void ShowCard(const ProductData& product) override;
};

/// The armourer's card: the piece's health over that of the piece worn.
class ArmorRefineryUI : public EquipmentRefineryUI {
public:
    void Describe(Fields& fields) override;

private:
    void ShowCard(const ProductData& product) override;
};
