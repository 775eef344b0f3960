/*
 * Writes hooks into a shared journal under the object's name, and notes a hook before running the
 * action hung on it, so that whatever the action sets off comes later.
 */
#include "probe.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Probe);
REGISTER_ASSET(ProbeData);

std::string Probe::TakeJournal() {
    return Join(" ", std::exchange(journal, {}));
}

void Probe::Describe(Fields& fields) {
    fields.Optional("other", other);
    fields.Optional("spawn", spawn);
    fields.Optional("data", data);
    fields("onPing", onPing);
    fields("total", total);
    fields("single", single);
    fields.Method("Count", &Probe::Count);
    fields.Method("Note", &Probe::Note);
}

void Probe::Note(std::string word) {
    journal.push_back(Name() + "." + word);
}

void Probe::OnCreated() {
    // A plain probe never tries to claim the place. A single one that finds it taken does not note
    // created and is not kept across scenes.
    if (!single || ClaimInstance(instance)) Note("created");
    if (single && instance == this) GetObject()->KeepAcrossScenes();
}

void Probe::OnActivated() {
    Note("on");
    whenActivated();
}

void Probe::OnDeactivated() {
    Note("off");
    whenDeactivated();
}

void ProbeData::Describe(Fields& fields) {
    fields("size", size);
    fields("rolls", rolls);
    fields.Optional("next", next);
}

void ProbeData::OnFieldsChanged() {
    for (int i = 0; i < rolls; ++i) Random::Value();
}
