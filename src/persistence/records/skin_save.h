/*
 * Declares the record of unlocked, worn and favourite skins. The lists are handed out read-only,
 * so changes go through the methods, which also decide whether the record gets marked.
 */
#pragma once

#include <string>
#include <vector>

#include "persistence/save_base.h"

/// The player's skins, by the key of their character configuration.
class SkinSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"SkinSave", "", "SkinSaveData", "4.0.2"};
    static constexpr const char* DEFAULT_CHARACTER = "Stickman";

    SkinSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    // Unlocking twice adds no second entry. `equip` wears the skin at once.
    void UnlockCharacter(const std::string& key, bool equip, bool save);
    // Doesn't check that the skin is unlocked; the caller has to.
    void EquipCharacter(const std::string& characterKey, bool save);
    bool CharacterUnlocked(const std::string& key) const;
    /// When the skin is being worn, the player changes into the first other one.
    void RemoveCharacter(std::string key);

    bool CharacterIsFavorite(const std::string& key) const;
    void AddFavoriteCharacter(const std::string& key, bool save);
    void RemoveFavoriteCharacter(const std::string& key, bool save);

    /// "c"
    const std::string& CharacterCurrent() const { return _characterCurrent; }
    /// "u"
    const std::vector<std::string>& CharactersUnlocked() const { return _charactersUnlocked; }
    /// "f"
    const std::vector<std::string>& FavoriteCharacters() const { return _favoriteCharacters; }

private:
    void Migrate(std::string_view data) override;
    void ImportLegacyFormat(std::string_view data);
    // Acts only if the old key is unlocked, then carries the worn skin and the favourite over.
    void RenameCharacter(const std::string& oldKey, const std::string& newKey);

    std::string _characterCurrent = DEFAULT_CHARACTER;
    // Starts with the default so that the worn skin of a new record is also an unlocked one.
    std::vector<std::string> _charactersUnlocked = {DEFAULT_CHARACTER};
    std::vector<std::string> _favoriteCharacters = {DEFAULT_CHARACTER};
};
