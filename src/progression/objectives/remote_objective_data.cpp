/*
 * Turns the remote objective configuration from short-key JSON into the game's ObjectiveData. Read
 * parses the whole text through the Describe methods, from RemoteObjectives to its chains to their
 * objectives. ToObjectiveData then converts one objective at a time, and dropping entries is left
 * to the caller.
 */
#include "progression/objectives/remote_objective_data.h"

#include "engine/data/fields.h"
#include "shell/repositories/remote_table.h"

namespace Objectives::RemoteObjectiveData {

// These strings are the keys of the remote text. A key that no longer matches leaves its field at
// the default instead of failing.
void ObjectiveImportData::Describe(Fields& fields) {
    fields("q", q);
    fields("w", w);
    fields("e", e);
    fields("r", r);
    fields("t", t);
    fields("y", y);
    fields("u", u);
    fields("i", i);
    fields("o", o);
    fields("p", p);
    fields("a", a);
    fields("s", s);
    fields("d", d);
    fields("f", f);
    fields("uc", uc);
    fields("uci", uci);
    fields("cc", cc);
    fields("cci", cci);
}

::ObjectiveData ObjectiveImportData::ToObjectiveData() const {
    ::ObjectiveData objective;
    objective.objectiveIndex = q;
    // The remote number must equal the enumerator's value, since the cast passes it on without a
    // check.
    objective.requirementType = static_cast<::ObjectiveData::RequirementType>(w);
    objective.requirementResourceType = static_cast<ResourceType>(e);
    objective.requirementIndex = r;
    objective.requirementStageIndex = t;
    objective.requirementLevelKey = y;
    objective.requirementAddress = u;
    // An absent amount arrives as 0, which would ask for nothing; it becomes 1, while 5 stays 5.
    objective.requirementAmount = i == 0 ? 1 : i;
    objective.rewardType = static_cast<::ObjectiveData::RewardType>(o);
    objective.rewardResourceType = static_cast<ResourceType>(p);
    objective.rewardAmount = a;
    objective.customDescriptionKey = s;
    objective.customSpriteAddress = d;
    objective.forceCamera = ForceCamera();
    objective.unlockConstruction = UnlockConstruction();
    // The indexes are handed over even when the flag is off, so readers have to test the flag
    // first.
    objective.unlockConstructionIndexes = uci;
    objective.completeConstruction = CompleteConstruction();
    objective.completeConstructionIndexes = cci;
    return objective;
}

void ObjectiveImportDataArray::Describe(Fields& fields) {
    fields("lk", lk);
    fields("X", X);
}

void RemoteObjectives::Describe(Fields& fields) {
    fields("d", d);
}

RemoteObjectives Read(const std::string& text) {
    return Data::Repositories::ReadRemoteObject<RemoteObjectives>(text);
}

}  // namespace Objectives::RemoteObjectiveData
