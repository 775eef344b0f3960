/*
 * Keeps payments in a JSON ledger and moves each one through deferred, paid and finished.
 * `Purchase` checks the product and ends, by the chosen outcome or the card's answer, in `Pay`,
 * `Defer` or `Fail`; the first two write the ledger before they post anything. The listener is
 * called from posted main-thread callbacks, so no answer arrives inside the call that asked.
 * `Deliver` hands a payment over and finishes it unless the answer is pending. A frame hook
 * settles deferred payments whose time has passed. Deliveries need a successful `Connect`; until
 * then, payments wait in the ledger.
 */
#include "platform/store/local_store.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/data/json.h"
#include "engine/scene/engine.h"
#include "platform/publisher/service_card.h"
#include "platform/runtime/runtime_endpoint.h"
#include "platform/texts/texts.h"

namespace Platform {

REGISTER_ASSET(StoreListing);

namespace {

constexpr std::string_view LISTING = "platform/store";
constexpr std::string_view CARD = "platform/store_card";
// The ledger file holds these words as they stand. If one is changed, payments already written
// with the old word are no longer settled, delivered or finished.
constexpr std::string_view PAID = "paid";
constexpr std::string_view DEFERRED = "deferred";
constexpr std::string_view FINISHED = "finished";

// The store that the frame hook steps: the one constructed last, or null once that one is gone.
LocalStore* active = nullptr;

const FrameHook STEP(FramePhase::Input, &LocalStore::StepActive);

std::int64_t Now() {
    return DateTime::UtcNow().ToUnixSeconds();
}

}  // namespace

void StoreListing::Entry::Describe(Fields& fields) {
    fields("id", id);
    fields("price", price);
    fields("title", title);
    fields("description", description);
}

// Points into `products`, so the answer holds only while that vector is unchanged. Null for an id
// that is not listed.
const StoreListing::Entry* StoreListing::Find(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &Entry::id);
    return found == products.end() ? nullptr : &*found;
}

void StoreListing::Describe(Fields& fields) {
    fields("products", products);
}

// The remainder is padded to two digits: 405 cents give 4 and 05, so "€4.05" and not "€4.5".
// Expects zero or more, since a negative amount would carry its sign into both parts.
std::string FormatStorePrice(int cents, bool commaDecimals) {
    const std::string amount = fmt::format("{}{}{:02}", cents / 100, commaDecimals ? ',' : '.', cents % 100);
    return commaDecimals ? amount + " €" : "€" + amount;
}

void LocalStore::Transaction::Describe(Fields& fields) {
    fields("id", id);
    fields("product", product);
    fields("type", type);
    fields("state", state);
    fields("time", time);
}

void LocalStore::Ledger::Describe(Fields& fields) {
    fields("transactions", transactions);
}

LocalStore::LocalStore(std::filesystem::path ledgerFile, int deferredSeconds)
    : _ledgerFile(std::move(ledgerFile)), _deferredSeconds(deferredSeconds) {
    Load();
    active = this;
}

// A store constructed later has already taken over `active`, and the end of an older one must not
// stop its steps.
LocalStore::~LocalStore() {
    if (active == this) active = nullptr;
}

// A file that cannot be read leaves the ledger empty without a message, as on the first run. A
// damaged one is renamed, because the next `Write` would otherwise replace it and lose its
// content.
void LocalStore::Load() {
    const std::optional<std::string> text = Files::Read(_ledgerFile);
    if (!text) return;
    Parsed<Ledger> ledger = Json::ReadGeneral<Ledger>(*text);
    if (ledger) {
        _ledger = std::move(*ledger);
        return;
    }
    Log::Error(fmt::format("The store's ledger {} is damaged ({}); it is set aside and the store starts empty",
                           _ledgerFile.string(), ledger.error));
    std::error_code ignored;
    std::filesystem::rename(_ledgerFile, _ledgerFile.string() + ".damaged", ignored);
}

// A failure is logged and not thrown, so the purchase goes on in memory. Each write holds the
// whole ledger, so the next one that succeeds also saves what this one missed.
void LocalStore::Write() const {
    try {
        Files::ReplaceAtomically(_ledgerFile, Json::Write(_ledger, true));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The store's ledger cannot be written: {}", error.what()));
    }
}

void LocalStore::StepActive() {
    if (active) active->Step();
}

void LocalStore::Step() {
    bool settled = false;
    const std::int64_t now = Now();
    // With 60 deferred seconds, a payment deferred at 1000 is skipped at 1059 (999 < 1000) and
    // settles at 1060. Its time then becomes that of the payment.
    for (Transaction& transaction : _ledger.transactions) {
        // Taken from the time now, so that a damaged ledger's far-off time cannot overflow.
        if (transaction.state != DEFERRED || now - _deferredSeconds < transaction.time) continue;
        transaction.state = PAID;
        transaction.time = now;
        settled = true;
    }
    // Keeps the file from being written in every frame.
    if (!settled) return;
    Write();
    DeliverWaiting();
}

void LocalStore::Release() {
    // Must come first, since `DeliverWaiting` does nothing while purchases are held.
    _held = false;
    DeliverWaiting();
}

void LocalStore::Settle(bool paid) {
    // Collects the products before their transactions are erased. One deferred twice is listed
    // twice and so fails twice, once for each purchase.
    std::vector<std::string> failed;
    for (Transaction& transaction : _ledger.transactions) {
        if (transaction.state != DEFERRED) continue;
        transaction.time = Now();
        if (paid) {
            transaction.state = PAID;
        } else {
            failed.push_back(transaction.product);
        }
    }
    // Removes the declined payments altogether; after a settlement as paid none is deferred any
    // more, and nothing goes.
    std::erase_if(_ledger.transactions, [](const Transaction& transaction) { return transaction.state == DEFERRED; });
    Write();
    for (std::string& product : failed) Fail(std::move(product), PurchaseFailure::Declined, "The payment was declined");
    DeliverWaiting();
}

// A paid consumable counts until it is finished, when it is used up; other types stay owned after
// that. A deferred payment does not count.
bool LocalStore::Owned(std::string_view productId) const {
    return std::ranges::any_of(_ledger.transactions, [productId](const Transaction& transaction) {
        return transaction.product == productId &&
               (transaction.state == PAID ||
                (transaction.state == FINISHED && transaction.type != ProductType::Consumable));
    });
}

int LocalStore::PendingPayments(std::string_view productId) const {
    return static_cast<int>(std::ranges::count_if(_ledger.transactions, [productId](const Transaction& transaction) {
        return transaction.product == productId && transaction.state == DEFERRED;
    }));
}

// Counts paid and finished payments alike, so finishing a delivery leaves the number as it was.
int LocalStore::PaidCount(std::string_view productId) const {
    return static_cast<int>(std::ranges::count_if(_ledger.transactions, [productId](const Transaction& transaction) {
        return transaction.product == productId && transaction.state != DEFERRED;
    }));
}

int LocalStore::UnfinishedCount() const {
    return static_cast<int>(std::ranges::count(_ledger.transactions, PAID, &Transaction::state));
}

int LocalStore::DeferredCount() const {
    return static_cast<int>(std::ranges::count(_ledger.transactions, DEFERRED, &Transaction::state));
}

// Answers one product per registration, in the same order. One without a listing entry keeps its
// empty texts and stays unavailable. Texts and price format follow the language at the time of the
// call, so a later change of language shows after the next connection.
std::vector<StoreProduct> LocalStore::Listing(const std::vector<ProductRegistration>& products) const {
    const Asset<StoreListing> listing = Assets::Find<StoreListing>(LISTING);
    const bool comma = Texts().Language() == TrelkitLanguage::Spanish;
    std::vector<StoreProduct> answer;
    for (const ProductRegistration& registration : products) {
        StoreProduct product{.id = registration.id, .type = registration.type};
        if (const StoreListing::Entry* entry = listing ? listing->Find(registration.id) : nullptr) {
            product.price = FormatStorePrice(entry->price, comma);
            product.title = Localize(entry->title);
            product.description = Localize(entry->description);
            product.available = !_unavailable.contains(registration.id);
        }
        answer.push_back(std::move(product));
    }
    return answer;
}

void LocalStore::Connect(std::vector<ProductRegistration> products, StoreListener& listener) {
    _listener = &listener;
    _connected = false;
    MainThread::Post({this, [this, products = std::move(products)] {
                          // `Disconnect` may have come between the call and this callback.
                          if (!_listener) return;
                          // The exchange comes first so that the flag is used up even when the
                          // runtime is unreachable as well; it fails one connection, not two.
                          if (std::exchange(_failNextConnection, false) || !Runtime().Reachable()) {
                              _listener->OnStoreConnectionFailed("The store cannot be reached");
                              return;
                          }
                          _products = Listing(products);
                          // Set before the listener is told, so that it can purchase from within
                          // `OnStoreConnected`, and before `Deliver`, which does nothing without a
                          // connection.
                          _connected = true;
                          _delivered.clear();
                          _listener->OnStoreConnected(_products);
                          // Walks a copy, since the listener may purchase during a delivery and so
                          // grow the ledger's vector. New payments are appended, which makes this
                          // order oldest first.
                          for (const Transaction& transaction : std::vector(_ledger.transactions)) {
                              // Finished consumables are left out, as delivering one again would
                              // grant it twice.
                              const bool owned =
                                  transaction.state == FINISHED && transaction.type != ProductType::Consumable;
                              if (transaction.state == PAID || owned) Deliver(transaction.id);
                          }
                      }});
}

// A listener that has been replaced by a later `Connect` cannot cut off its successor.
void LocalStore::Disconnect(StoreListener& listener) {
    if (_listener != &listener) return;
    _listener = nullptr;
    _connected = false;
}

// The pointer leads into `_products`, which the next successful connection replaces; copy the
// product to keep it longer.
const StoreProduct* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(_products, id, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

void LocalStore::Purchase(std::string_view productId) {
    const StoreProduct* product = FindProduct(productId);
    if (!_connected) return Fail(std::string(productId), PurchaseFailure::NotConnected, "The store is not connected");
    // `available` dates from the connection; the set is asked again to catch products made
    // unavailable since.
    if (!product || !product->available || _unavailable.contains(productId)) {
        return Fail(std::string(productId), PurchaseFailure::Unavailable, "The product is not for sale");
    }
    if (!Runtime().Reachable()) return Fail(product->id, PurchaseFailure::NoConnection, "There is no connection");
    if (product->type != ProductType::Consumable && Owned(product->id)) {
        return Fail(product->id, PurchaseFailure::Owned, "The product is owned already");
    }
    // One that the player chose to pay later is bought already once its payment settles.
    if (product->type != ProductType::Consumable && PaymentPending(product->id)) {
        return Fail(product->id, PurchaseFailure::Pending, "A payment of the product is pending");
    }
    // One card at a time, whatever the product; this also refuses a purchase whose outcome a test
    // has chosen.
    if (_showingCard) return Fail(product->id, PurchaseFailure::Cancelled, "Another purchase is under way");
    switch (_outcome) {
        case Outcome::Complete: return Pay(*product);
        case Outcome::Cancel: return Fail(product->id, PurchaseFailure::Cancelled, "The player cancelled");
        case Outcome::Defer: return Defer(*product);
        case Outcome::Fail: return Fail(product->id, PurchaseFailure::Declined, "The payment was declined");
        case Outcome::Card: break;
    }
    _showingCard = true;
    // The callback keeps a copy of the product, because a new connection may replace `_products`
    // while the card is open. Any choice but the two named ones counts as a cancellation.
    const Ref<ServiceCard> card =
        ServiceCard::ShowChoice(CARD, {this, [this, chosen = *product](ServiceCard::Choice choice) {
                                           _showingCard = false;
                                           if (choice == ServiceCard::Choice::Accepted) return Pay(chosen);
                                           if (choice == ServiceCard::Choice::Alternative) return Defer(chosen);
                                           Fail(chosen.id, PurchaseFailure::Cancelled, "The player cancelled");
                                       }});
    card->SetTexts(product->title, product->description, product->price);
}

// The payment is in the ledger before its delivery is posted, so if the game ends in between, it
// is delivered after the next connection. While purchases are held nothing is posted, and
// `Release` does it later.
void LocalStore::Pay(const StoreProduct& product) {
    const std::string id = Guid::New().ToString();
    _ledger.transactions.push_back(
        {.id = id, .product = product.id, .type = product.type, .state = std::string(PAID), .time = Now()});
    Write();
    if (!_held) MainThread::Post({this, [this, id] { Deliver(id); }});
}

// The time recorded here starts the wait that `Step` measures. The listener hears of the deferral
// now and of the purchase itself only once it settles.
void LocalStore::Defer(const StoreProduct& product) {
    _ledger.transactions.push_back({.id = Guid::New().ToString(),
                                    .product = product.id,
                                    .type = product.type,
                                    .state = std::string(DEFERRED),
                                    .time = Now()});
    Write();
    MainThread::Post({this, [this, id = product.id] {
                          if (_listener) _listener->OnPurchaseDeferred(id);
                      }});
}

// Leaves the ledger alone. The texts are taken by value, since the callback runs after the
// caller's own may be gone.
void LocalStore::Fail(std::string productId, PurchaseFailure reason, std::string message) {
    MainThread::Post({this, [this, productId = std::move(productId), reason, message = std::move(message)] {
                          if (_listener) _listener->OnPurchaseFailed(productId, reason, message);
                      }});
}

// Skips what was handed over since the connection, so a delivery answered pending is not repeated
// before the next one. Posting keeps the listener from changing the ledger during this loop.
void LocalStore::DeliverWaiting() {
    if (_held) return;
    for (const Transaction& transaction : _ledger.transactions) {
        if (transaction.state != PAID || _delivered.contains(transaction.id)) continue;
        MainThread::Post({this, [this, id = transaction.id] { Deliver(id); }});
    }
}

void LocalStore::Deliver(std::string transactionId) {
    Transaction* transaction = FindTransaction(transactionId);
    // Checked here and not when posting, since the listener, the connection or the payment may
    // have changed in between. A payment dropped here stays paid in the ledger.
    if (!transaction || !_listener || !_connected || transaction->state == DEFERRED) return;
    // Holding stops new payments only; an owned product that is already finished is still
    // delivered.
    if (_held && transaction->state == PAID) return;
    // Marked before the listener is called, so that a `DeliverWaiting` set off from within it does
    // not post this one again.
    _delivered.insert(transactionId);
    const StoreTransaction delivered{transaction->id, transaction->product};
    if (_listener->OnPurchaseDelivered(delivered) == DeliveryAnswer::Pending) return;
    // Goes by id, because the listener may have purchased and so moved the transactions, leaving
    // `transaction` dangling.
    Finish(transactionId);
}

// Moves only from paid to finished: an unknown, deferred or already finished transaction is left
// alone and nothing is written. The entry stays in the ledger, where it proves the ownership of a
// non-consumable.
void LocalStore::Finish(std::string_view transactionId) {
    Transaction* transaction = FindTransaction(transactionId);
    if (!transaction || transaction->state != PAID) return;
    transaction->state = FINISHED;
    Write();
}

bool LocalStore::IsDeferred(std::string_view transactionId) const {
    const Transaction* transaction = FindTransaction(transactionId);
    return transaction && transaction->state == DEFERRED;
}

// The pointer holds only until a transaction is added or removed.
LocalStore::Transaction* LocalStore::FindTransaction(std::string_view id) {
    const auto found = std::ranges::find(_ledger.transactions, id, &Transaction::id);
    return found == _ledger.transactions.end() ? nullptr : &*found;
}

const LocalStore::Transaction* LocalStore::FindTransaction(std::string_view id) const {
    const auto found = std::ranges::find(_ledger.transactions, id, &Transaction::id);
    return found == _ledger.transactions.end() ? nullptr : &*found;
}

}  // namespace Platform
