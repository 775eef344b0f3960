/*
 * Checks the field lists of the records a started game holds and of each registered type that can
 * be created. One audit object serves both passes, so a class met in the first is skipped in the
 * second. Faults are gathered as text instead of failing at once, so a single run names them all.
 * A second test feeds in a class with both faults, which shows that an empty list is a real
 * result.
 */
#include <set>
#include <typeindex>

#include "engine/core/type_name.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "persistence/save_base.h"
#include "persistence/saved_game.h"

namespace {

/// Walks a record and every record class that it stores by value, each class once, and lists what is wrong with
/// their field lists: a key that repeats within one record, and a declared range that its own default lies outside.
class FieldListAudit {
public:
    void Walk(RecordView record, const std::type_info& type) {
        // Marking the type before its fields are walked ends the recursion even where a class
        // leads back to itself.
        if (!_seen.insert(type).second) return;
        std::set<std::string_view> keys;
        std::vector<std::pair<RecordView, const std::type_info*>> stored;
        for (const Field& field : ListFields(record)) {
            // Names of such fields may repeat, and records inside them are not entered.
            if (field.use == Field::Use::InspectOnly) continue;
            const std::string place = QualifiedTypeName(type) + "." + std::string(field.name);
            if (!keys.insert(field.name).second) faults.push_back(place + ": the key repeats");
            if (field.range && field.type->number && !field.range->Holds(field.type->number(field.address))) {
                faults.push_back(place + ": the default lies outside the declared range");
            }
            if (field.type->visitStoredRecord) {
                field.type->visitStoredRecord(
                    [this](RecordView inner, const std::type_info& innerType) { Walk(inner, innerType); });
            }
        }
    }

    std::vector<std::string> faults;

private:
    std::set<std::type_index> _seen;
};

using FieldRegistry = SavedGame;

TEST_F(FieldRegistry, NoStoredKeyRepeatsAndEveryDefaultLiesWithinItsRange) {
    Start();
    FieldListAudit audit;
    const std::vector<SaveBase*> records = hub->Records();
    // Without this an empty hub would pass with nothing examined.
    ASSERT_GT(records.size(), 10u);
    for (SaveBase* record : records) audit.Walk(*record, typeid(*record));
    std::size_t classes = 0;
    for (const RegisteredType* registered : TypeRegistry::All()) {
        if (!registered->create) continue;
        const std::unique_ptr<Described> made = registered->create();
        Described& object = *made;
        audit.Walk(object, *registered->type);
        ++classes;
    }
    EXPECT_GT(classes, 100u);
    EXPECT_TRUE(audit.faults.empty()) << Join("\n", audit.faults);
}

TEST_F(FieldRegistry, TheAuditFindsARepeatedKeyAndADefaultOutsideItsRange) {
    struct Faulty {
        void Describe(Fields& fields) {
            fields("a", first);
            fields("a", second).Within(0, 1);
        }
        int first = 0;
        int second = 5;
    };
    FieldListAudit audit;
    audit.Walk(Faulty{}, typeid(Faulty));
    // Both faults come from `second`: the key "a" is taken by `first`, and 5 lies outside 0 to 1.
    EXPECT_EQ(audit.faults.size(), 2u) << Join("\n", audit.faults);
}

}  // namespace
