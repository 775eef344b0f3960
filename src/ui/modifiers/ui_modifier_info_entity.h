#pragma once

#include "ui/modifiers/ui_modifier_entity.h"

class Image;
class Text;
namespace Data {
class ModifierInfoRecord;
}

namespace UI {

/// The labels and images that show one modifier; all of a list get the same.
struct UIModifierInfoEntityBuilder {
    std::vector<Ref<Text>> values;
    std::vector<Ref<Text>> descriptions;
    std::vector<Ref<Image>> icons;
};

/// Writes a modifier's value, its sentence and its icon. Keep it for as long as they are shown.
class UIModifierInfoEntity : public Tracked {
public:
    /// A modifier in words.
    struct Wording {
        std::string value;   ///< For the value labels.
        std::string amount;  ///< The sentence's first argument.
        std::string word;    ///< Its second.
    };

    explicit UIModifierInfoEntity(UIModifierEntity entity) : _entity(std::move(entity)) {}

    /// Calls back once the texts are written. Without a description record only the value is.
    void Show(UIModifierInfoEntityBuilder builder, Action<> callback = {});
    Wording GetWording() const;

    static void LoadRainbowResourceSprites();

protected:
    virtual void LoadInfoRecord(Action<> callback);
    /// Inline icons.
    virtual std::string GetRainbowEffectResourceSprites() const;
    void Write(const Asset<Data::ModifierInfoRecord>& record) const;

    UIModifierEntity _entity;
    UIModifierInfoEntityBuilder _builder;
};

}  // namespace UI
