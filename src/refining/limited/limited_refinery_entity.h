#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/scene_event.h"
#include "refining/items/recipe.h"
#include "refining/limited/limited_refinery_levels.h"
#include "refining/limited/limited_refinery_record.h"
#include "refining/limited/limited_refinery_state.h"

class SaveManager;
namespace Vornack::Clockwork {
class Satellite;
}
namespace Qivra::Storage::Objects {
struct LimitedRefineryEntityStorageObject;
}

namespace Qivra::World::LimitedRefineries {

class LimitedRefineryRepository;

/// The state and rules of one limited refinery. It refines whole batches of its first recipe on the server clock,
/// settling every batch that is due at once, and saves itself through its repository at every change.
class LimitedRefineryEntity : public Tracked {
public:
    using Recipe = Economy::Items::Recipes::RecipeEntity;
    using ItemContainer = Economy::Items::ItemContainer;
    using Level = Levels::LimitedRefineryLevel;
    using StorageObject = Storage::Objects::LimitedRefineryEntityStorageObject;

    LimitedRefineryEntity(LimitedRefineryId id, Ref<SaveManager> saveManager, Ref<Vornack::Clockwork::Satellite> clock,
                          Ref<LimitedRefineryRepository> repository);
    ~LimitedRefineryEntity() override = default;

    /// Once the clock is available: settles what is due and starts when it can.
    virtual void Initialize();
    virtual void Teardown();

    const LimitedRefineryId& Id() const { return _id; }
    bool Initialized() const { return _initialized; }

    int InputAmount() const { return _inputAmount; }
    void SetInputAmount(int amount);
    int OutputAmount() const { return _outputAmount; }
    void SetOutputAmount(int amount);
    int State() const { return _state; }
    /// Raises `OnStateChanged` even for the same value.
    void SetState(int state);
    void SetState(int add, int remove);
    bool Unlocked() const { return (_state & static_cast<int>(LimitedRefineryState::Unlocked)) != 0; }

    DateTime OutputAt() const { return _outputAt; }
    void SetOutputAt(DateTime time) { _outputAt = time; }
    int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int index) { _levelIndex = index; }

    // What the configuration gives.
    Shared<Recipe> GetRecipe() const;
    ItemContainer RecipeInput() const;
    ItemContainer RecipeOutput() const;
    ResourceType InputResource() const;
    ResourceType OutputResource() const;
    /// The current level, its index limited to the catalog.
    const Level& GetLevel() const;
    int LevelCount() const { return levelCatalog ? levelCatalog->Count() : 0; }
    bool IsMaxLevel() const { return _levelIndex >= LevelCount() - 1; }
    int InputMaxAmount() const { return GetLevel().inputMaxAmount; }
    int OutputMaxAmount() const { return GetLevel().outputMaxAmount; }

    // What follows from the state.
    bool Refining() const { return _outputAt != DateTime(); }
    double SecondsFromOutput() const;
    /// Seconds of one batch, with the VIP and prestige speed-ups.
    float Duration() const;
    float ExchangeRate() const;
    /// The output that the input held can still give.
    int MaxAdditionToOutput() const;
    bool EnoughtInput() const;
    bool EnoughtTimePassed() const { return SecondsFromOutput() >= Duration(); }
    bool CanOutput() const;
    bool CanStart() const { return !Refining() && EnoughtInput() && CanOutput(); }
    bool CanStop() const { return Refining() && (!EnoughtInput() || !CanOutput()); }
    /// Of the running batch, 0 to 1.
    float Progress() const;
    /// The batches due now.
    int Multiplier() const;

    /// Whether a hand-over of up to `amount` fits beside the output waiting and the output the input will give.
    bool CanInput(int amount) const;
    void Input(int amount);
    void Claim(int amount);
    void Clear();
    void UpgradeLevel();

    void StartRefining();
    void Stop();
    void Tick();
    void Exchange();
    void StartTicking();
    void StopTicking();
    void InitializeOffer();
    void UnlockOffer();

    /// The stored form.
    static StorageObject Get(const LimitedRefineryEntity& entity);
    operator StorageObject() const;

    Shared<Economy::Items::Recipes::IRecipeCatalog> recipeCatalog;
    Shared<Levels::LimitedRefineryLevelCatalogEntity> levelCatalog;
    std::string offerRewardedAdId;
    bool offerUnlocked = false;

    SceneEvent<> OnInput;
    SceneEvent<int> OnInputAmountChanged;   ///< New minus old.
    SceneEvent<int> OnOutputAmountChanged;  ///< New minus old.
    SceneEvent<> OnStarted, OnStopped, OnClaimed, OnLevelChanged, OnIterationStarted, OnIterationEnded, OnStateChanged,
        OnOfferUnlocked;

protected:
    DateTime Now() const;
    void Save();
    /// The timed entity adds its window's start.
    virtual void WriteTo(StorageObject& storage) const;

    Ref<SaveManager> _saveManager;
    Ref<Vornack::Clockwork::Satellite> _clock;
    Ref<LimitedRefineryRepository> _repository;
    bool _initialized = false;

private:
    void OnFirstOutput(int change);

    LimitedRefineryId _id;
    DateTime _outputAt;
    int _levelIndex = 0;
    int _inputAmount = 0;
    int _outputAmount = 0;
    int _state = 0;
    bool _ticking = false;
};

}  // namespace Qivra::World::LimitedRefineries
