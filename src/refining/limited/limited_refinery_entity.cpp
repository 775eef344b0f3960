/*
 * Runs one refinery as a timer over stored amounts: _outputAt marks when the current batch began,
 * and its default value means that nothing is running. StartRefining sets it, clock ticks call
 * Tick, and Exchange settles all batches due and moves it forward. Input, Claim and UpgradeLevel
 * change what allows a start and then try one. Amount setters only raise events, so their callers
 * save afterwards.
 */
#include "refining/limited/limited_refinery_entity.h"
#include "purchases/store/shop_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/clock/satellite.h"
#include "persistence/records/game_save.h"
#include "persistence/records/limited_refinery_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "refining/limited/limited_refinery_repository.h"

namespace Qivra::World::LimitedRefineries {

LimitedRefineryEntity::LimitedRefineryEntity(LimitedRefineryId id, Ref<SaveManager> saveManager,
                                             Ref<Vornack::Clockwork::Satellite> clock,
                                             Ref<LimitedRefineryRepository> repository)
    : _saveManager(saveManager), _clock(clock), _repository(repository), _id(std::move(id)) {}

void LimitedRefineryEntity::SetInputAmount(int amount) {
    if (amount == _inputAmount) return;
    const int change = amount - _inputAmount;
    _inputAmount = amount;
    OnInputAmountChanged.Raise(change);
}

void LimitedRefineryEntity::SetOutputAmount(int amount) {
    if (amount == _outputAmount) return;
    const int change = amount - _outputAmount;
    _outputAmount = amount;
    OnOutputAmountChanged.Raise(change);
}

void LimitedRefineryEntity::SetState(int state) {
    _state = state;
    OnStateChanged.Raise();
}

// Raises OnStateChanged twice: going from locked to unlocked, listeners first see both bits, then
// only the unlocked one. A bit given in both arguments ends up removed.
void LimitedRefineryEntity::SetState(int add, int remove) {
    SetState(_state | add);
    SetState(_state & ~remove);
    Save();
}

Shared<LimitedRefineryEntity::Recipe> LimitedRefineryEntity::GetRecipe() const {
    if (!recipeCatalog || recipeCatalog->Recipes().empty()) return nullptr;
    return recipeCatalog->Recipes().front();
}

LimitedRefineryEntity::ItemContainer LimitedRefineryEntity::RecipeInput() const {
    const Shared<Recipe> recipe = GetRecipe();
    return recipe && !recipe->input.empty() ? recipe->input.front() : ItemContainer();
}

LimitedRefineryEntity::ItemContainer LimitedRefineryEntity::RecipeOutput() const {
    const Shared<Recipe> recipe = GetRecipe();
    return recipe && !recipe->output.empty() ? recipe->output.front() : ItemContainer();
}

ResourceType LimitedRefineryEntity::InputResource() const {
    return Economy::Items::ResourceTypeOf(RecipeInput().item);
}

ResourceType LimitedRefineryEntity::OutputResource() const {
    return Economy::Items::ResourceTypeOf(RecipeOutput().item);
}

// Returns a reference, so the fallback without a catalog is a static object.
const LimitedRefineryEntity::Level& LimitedRefineryEntity::GetLevel() const {
    static const Level NONE;
    return levelCatalog ? levelCatalog->At(_levelIndex) : NONE;
}

DateTime LimitedRefineryEntity::Now() const {
    return _clock ? _clock->Time() : DateTime();
}

double LimitedRefineryEntity::SecondsFromOutput() const {
    return Refining() ? (Now() - _outputAt).TotalSeconds() : 0;
}

// VIP divides first, then the prestige upgrade takes its percentage off the result: 60 seconds
// with a modifier of 2 and an upgrade of 10 give 30, then 27. Without a save manager neither
// applies.
float LimitedRefineryEntity::Duration() const {
    const Shared<Recipe> recipe = GetRecipe();
    float duration = recipe ? static_cast<float>(recipe->duration) : 0;
    if (_saveManager && _saveManager->Game()->VipActivated()) duration /= VipRefinerySpeedModifier();
    const int speedUp = _saveManager ? _saveManager->Prestige()->RefinerySpeedUpgrade() : 0;
    return duration + duration * (static_cast<float>(speedUp) / -100.0f);
}

float LimitedRefineryEntity::ExchangeRate() const {
    const int input = RecipeInput().amount;
    return input > 0 ? static_cast<float>(RecipeOutput().amount) / static_cast<float>(input) : 0;
}

int LimitedRefineryEntity::MaxAdditionToOutput() const {
    // In integers: a rate in single precision makes 41 x (1 / 41) less than 1.
    const int input = RecipeInput().amount;
    if (input < 1 || _inputAmount < 1) return 0;
    // Multiplied before dividing, in 64 bits so that large amounts do not overflow. Holding 25
    // with a recipe of 10 to 3 gives 75 / 10 = 7, which still counts an unfinished batch;
    // Multiplier rounds down to whole ones.
    const std::int64_t addition = std::int64_t{_inputAmount} * RecipeOutput().amount / input;
    return static_cast<int>(std::clamp<std::int64_t>(addition, 0, std::numeric_limits<int>::max()));
}

bool LimitedRefineryEntity::EnoughtInput() const {
    const int output = RecipeOutput().amount;
    return output > 0 && MaxAdditionToOutput() >= output;
}

// Room must fit a whole batch: with a cap of 10, 9 stored and 2 per batch, refining cannot go on.
bool LimitedRefineryEntity::CanOutput() const {
    return _outputAmount < OutputMaxAmount() && OutputMaxAmount() - _outputAmount >= RecipeOutput().amount;
}

float LimitedRefineryEntity::Progress() const {
    if (!Refining()) return 0;
    const float duration = Duration();
    if (duration <= 0) return 1;
    return std::min(static_cast<float>(SecondsFromOutput()) / duration, 1.0f);
}

// The smaller of the batches the input covers and those the time covers. With 7 possible output at
// 3 per batch, 2 are covered; 35 seconds at 10 each would allow 3, so 2 are due.
int LimitedRefineryEntity::Multiplier() const {
    const int output = RecipeOutput().amount;
    if (!Refining() || output < 1) return 0;
    const int byInput = MaxAdditionToOutput() / output;
    const double duration = Duration();
    // Without a duration, every batch that the input allows is due.
    if (duration <= 0) return byInput;
    // A start time ahead of the clock counts as no time passed.
    const double byTime = std::floor(std::max(0.0, SecondsFromOutput()) / duration);
    // Capped while still a double, because a long absence with a tiny duration could exceed int.
    return static_cast<int>(std::min(byTime, static_cast<double>(byInput)));
}

bool LimitedRefineryEntity::CanInput(int amount) const {
    const int accepted = std::min(amount, InputMaxAmount() - _inputAmount);
    if (accepted < 1) return false;
    // Output promised by input already held is reserved. With a cap of 10, 4 waiting, 6 held and a
    // rate of 0.5, room is 10 - 4 - 3 = 3, so 6 more fit but 8 do not.
    return ExchangeRate() * static_cast<float>(accepted) <=
           static_cast<float>(OutputMaxAmount() - _outputAmount - MaxAdditionToOutput());
}

void LimitedRefineryEntity::Input(int amount) {
    // Takes only what fits under the input cap; the rest is dropped without a return value, so a
    // caller has to compare InputAmount before and after.
    const int accepted = std::min(amount, InputMaxAmount() - _inputAmount);
    if (accepted < 1) return;
    SetInputAmount(std::min(_inputAmount + accepted, InputMaxAmount()));
    Save();
    OnInput.Raise();
    if (CanStart()) StartRefining();
}

void LimitedRefineryEntity::Claim(int amount) {
    if (_outputAmount < 1) return;
    // Asking for more than is stored empties the output.
    SetOutputAmount(std::max(_outputAmount - amount, 0));
    Save();
    OnClaimed.Raise();
    // A refinery that stopped on full output can resume once this makes room.
    if (CanStart()) StartRefining();
}

void LimitedRefineryEntity::Clear() {
    SetInputAmount(0);
    SetOutputAmount(0);
    Stop();
    Save();
}

void LimitedRefineryEntity::UpgradeLevel() {
    // Without a catalog the count is 0 and this returns, so the clamp below never gets an upper
    // bound under its lower one.
    if (IsMaxLevel()) return;
    _levelIndex = std::clamp(_levelIndex + 1, 0, LevelCount() - 1);
    Save();
    OnLevelChanged.Raise();
    // Higher caps may free room for a batch.
    if (CanStart()) StartRefining();
}

void LimitedRefineryEntity::StartRefining() {
    // Set before Save, so the stored record already shows a running batch.
    _outputAt = Now();
    Save();
    StartTicking();
    OnStarted.Raise();
    OnIterationStarted.Raise();
}

void LimitedRefineryEntity::Stop() {
    _outputAt = DateTime();
    Save();
    StopTicking();
    OnStopped.Raise();
}

void LimitedRefineryEntity::Tick() {
    // Ticks before the batch is complete do nothing.
    if (!Refining() || SecondsFromOutput() < Duration()) return;
    Exchange();
    // Checked after the exchange, since that uses up input and fills output. Stopping discards any
    // time carried over.
    if (CanStop()) {
        Stop();
    } else {
        OnIterationStarted.Raise();
    }
}

// Settles the due batches, cut to those that fit. With a recipe of 4 to 2, 12 held, 7 stored, a
// cap of 10 and 3 due, 7 + 6 exceeds the cap, so (10 - 7) / 2 = 1 batch runs, leaving 8 held and 9
// stored.
void LimitedRefineryEntity::Exchange() {
    const int output = RecipeOutput().amount;
    // Read before the amounts change, because it depends on the input still held.
    const int due = Multiplier();
    int batches = due;
    if (output > 0 && std::int64_t{_outputAmount} + std::int64_t{output} * due > OutputMaxAmount()) {
        batches = (OutputMaxAmount() - _outputAmount) / output;
    }
    // A cap lowered below the stored output leaves room for no batch; it never takes output away.
    batches = std::max(batches, 0);
    const double elapsed = SecondsFromOutput();

    SetInputAmount(static_cast<int>(
        std::max<std::int64_t>(std::int64_t{_inputAmount} - std::int64_t{batches} * RecipeInput().amount, 0)));
    const std::int64_t produced = std::int64_t{_outputAmount} + std::int64_t{batches} * output;
    SetOutputAmount(
        static_cast<int>(std::max<std::int64_t>(_outputAmount, std::min<std::int64_t>(produced, OutputMaxAmount()))));
    // Keeps the unused part of the elapsed time: 35 seconds at 10 per batch with 3 settled puts
    // the new start 5 seconds back, so late ticks lose nothing.
    _outputAt = Now() - TimeSpan::FromSeconds(elapsed - static_cast<double>(Duration()) * batches);
    Save();
    OnIterationEnded.Raise();
}

void LimitedRefineryEntity::StartTicking() {
    // The flag keeps a second call from subscribing Tick twice.
    if (_ticking || !_clock) return;
    _ticking = true;
    _clock->OnPointTick.Add(this, &LimitedRefineryEntity::Tick);
}

void LimitedRefineryEntity::StopTicking() {
    _ticking = false;
    if (_clock) _clock->OnPointTick.Remove(this, &LimitedRefineryEntity::Tick);
}

void LimitedRefineryEntity::Initialize() {
    _initialized = true;
    // Comes before the settling below, so output produced while away also unlocks the offer.
    InitializeOffer();
    if (Refining()) {
        Tick();
        // Tick may have stopped the refinery, in which case no clock subscription is wanted.
        if (Refining()) StartTicking();
    } else if (CanStart()) {
        StartRefining();
    }
}

void LimitedRefineryEntity::Teardown() {
    StopTicking();
    OnOutputAmountChanged.Remove(this, &LimitedRefineryEntity::OnFirstOutput);
}

// Stored output unlocks the offer at once; otherwise the first change of the output amount does.
void LimitedRefineryEntity::InitializeOffer() {
    if (offerUnlocked) return;
    if (_outputAmount > 0) return UnlockOffer();
    OnOutputAmountChanged.Add(this, &LimitedRefineryEntity::OnFirstOutput);
}

void LimitedRefineryEntity::OnFirstOutput(int) {
    UnlockOffer();
}

void LimitedRefineryEntity::UnlockOffer() {
    // Unsubscribes first, so later output changes do not unlock the offer again.
    OnOutputAmountChanged.Remove(this, &LimitedRefineryEntity::OnFirstOutput);
    offerUnlocked = true;
    Save();
    OnOfferUnlocked.Raise();
}

void LimitedRefineryEntity::Save() {
    if (_repository) _repository->Save(*this);
}

void LimitedRefineryEntity::WriteTo(StorageObject& storage) const {
    storage.id = _id.Value();
    storage.inputAmount = _inputAmount;
    storage.outputAmount = _outputAmount;
    // 0 stands for not refining, matching the default _outputAt.
    storage.outputAt = Refining() ? _outputAt.ToUnixSeconds() : 0;
    storage.levelIndex = _levelIndex;
    storage.timerStartedAt = 0;
    storage.state = _state;
    storage.offerUnlocked = offerUnlocked;
}

LimitedRefineryEntity::StorageObject LimitedRefineryEntity::Get(const LimitedRefineryEntity& entity) {
    StorageObject storage;
    entity.WriteTo(storage);
    return storage;
}

LimitedRefineryEntity::operator StorageObject() const {
    return Get(*this);
}

}  // namespace Qivra::World::LimitedRefineries
