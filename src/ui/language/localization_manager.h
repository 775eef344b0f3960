#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "ui/language/localization_list.h"

class Text;

namespace Localization {

/// Serves the optional table `Localization/Localization.json` in the device's language. It outlives scene loads.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> Instance;

    bool LocalizationEnabled() const { return enableLocalization; }
    /// With variables the text is formatted and its plurals are chosen.
    std::string GetLocalizedValue(const std::string& key, std::span<const std::string> vars = {}) const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LoadTable();

    bool enableLocalization = false;
    bool debugLanguageOn = false;
    std::string debugLanguage;

    std::string _currentLanguage;
    LocalizationList _localizedData;
};

ENUM(TextTransformation, AsIs, ToLower, ToUpper);

/// Fills the text beside it from the `LocalizationManager`.
class LocalizedText : public Component {
public:
    void UpdateText(std::span<const std::string> vars = {});
    void UpdateText(const std::string& var) { UpdateText({&var, 1}); }

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;

    std::string key;
    bool updateSelf = true;
    TextTransformation textTransformation = TextTransformation::AsIs;
    Ref<Text> textComponent;
};

}  // namespace Localization
