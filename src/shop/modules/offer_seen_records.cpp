/*
 * Remembers in the time save which offers were shown, one list for each family of offers. The
 * public functions only choose the list and the record's type member; the two templates search and
 * append for both families. A new record is saved first and its dot lowered after that.
 */
#include "shop/modules/offer_seen_records.h"

#include <algorithm>

#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace Shop::Modules {

namespace {

template <class Record, class Type>
bool Seen(const std::vector<Record>& records, Type Record::* member, Type type) {
    return std::ranges::any_of(records, [&](const Record& record) { return record.*member == type; });
}

template <class Record, class Type>
void Note(std::vector<Record>& records, Type Record::* member, Type type, const std::string& dotPath) {
    // Makes repeated shows harmless: without this check each one would append another record and
    // lower the dot again.
    if (Seen(records, member, type)) return;
    Record record;
    record.timeStamp = GameManager::I->ServerEpochTime();
    record.*member = type;
    records.push_back(record);
    SaveManager::I->Time()->Save(true);
    BreadcrumbManager::I->Decrement(dotPath);
}

}  // namespace

// A linear search by type alone; the record's time plays no part in the answer.
bool SpecialOfferSeen(SpecialOfferType type) {
    return Seen(SaveManager::I->Time()->SpecialOfferTimes(), &SpecialOfferBreadcrumbsTimes::specialOfferType, type);
}

void RecordSpecialOfferSeen(SpecialOfferType type, const std::string& dotPath) {
    Note(SaveManager::I->Time()->SpecialOfferTimes(), &SpecialOfferBreadcrumbsTimes::specialOfferType, type, dotPath);
}

bool ComboOfferSeen(Data::IAP::ComboOfferType type) {
    return Seen(SaveManager::I->Time()->ComboOfferTimes(), &ComboOfferBreadcrumbsTimes::comboOfferType, type);
}

void RecordComboOfferSeen(Data::IAP::ComboOfferType type, const std::string& dotPath) {
    Note(SaveManager::I->Time()->ComboOfferTimes(), &ComboOfferBreadcrumbsTimes::comboOfferType, type, dotPath);
}

}  // namespace Shop::Modules
