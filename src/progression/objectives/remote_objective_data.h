#pragma once

#include <string>
#include <vector>

#include "progression/objectives/objective_data.h"

class Fields;

/// The objective chains of the remote configuration, in their short keys.
namespace Objectives::RemoteObjectiveData {

/// One imported objective. Absent keys read as 0, false or empty.
struct ObjectiveImportData {
    void Describe(Fields& fields);
    ::ObjectiveData ToObjectiveData() const;

    int ObjectiveIndex() const { return q; }
    void SetObjectiveIndex(int value) { q = value; }
    int RequirementAmount() const { return i; }
    void SetRequirementAmount(int value) { i = value; }
    bool ForceCamera() const { return f != 0; }
    void SetForceCamera(bool value) { f = value ? 1 : 0; }
    bool UnlockConstruction() const { return uc != 0; }
    void SetUnlockConstruction(bool value) { uc = value ? 1 : 0; }
    bool CompleteConstruction() const { return cc != 0; }
    void SetCompleteConstruction(bool value) { cc = value ? 1 : 0; }

    int q = 0;      ///< objective index; 0 drops the entry
    int w = 0;      ///< requirement type
    int e = 0;      ///< requirement resource type
    int r = 0;      ///< requirement element index
    int t = 0;      ///< requirement stage
    std::string y;  ///< requirement level key
    std::string u;  ///< requirement address
    int i = 0;      ///< requirement amount; 0 stands for 1
    int o = 0;      ///< reward type
    int p = 0;      ///< reward resource type
    int a = 0;      ///< reward amount
    std::string s;  ///< custom description key
    std::string d;  ///< custom sprite address
    int f = 0;      ///< force camera
    int uc = 0;     ///< unlock constructions
    std::vector<int> uci;
    int cc = 0;  ///< complete constructions
    std::vector<int> cci;
};

/// The chain of one planet.
struct ObjectiveImportDataArray {
    void Describe(Fields& fields);

    std::string lk;  ///< the planet's level id
    std::vector<ObjectiveImportData> X;
};

/// The whole remote text.
struct RemoteObjectives {
    void Describe(Fields& fields);

    std::vector<ObjectiveImportDataArray> d;
};

/// Reads `objectiveProgression`; a text that is not valid JSON is logged and counts as empty.
RemoteObjectives Read(const std::string& text);

}  // namespace Objectives::RemoteObjectiveData
