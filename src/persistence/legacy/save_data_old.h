#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_base.h"

/// A record in a format from before 4.0. It lives only to hand its data to today's record of the same file.
class SaveDataOld : public Described {
public:
    /// Brings the record to the last version of its format. `saveDataText` is the text that it was read from.
    void Initialize(int index, std::string_view saveDataText);
    /// Writes the file in the old format, at once unless `queue` holds it back.
    virtual void Save(bool queue, bool enqueueCloudUpdate);
    void Describe(Fields& fields) override;

    const SaveFormat& GetFormat() const { return _format; }
    int Index() const { return _index; }

protected:
    explicit SaveDataOld(const SaveFormat& format) : _format(format) {}

    /// Unless the record is at its format's version: migrates it, stamps it and writes it.
    virtual void CheckBackwardsCompatibility(std::string_view saveDataText);
    /// Takes the data of a text without a version, which is one from before 3.0.0.
    virtual void ImportOldestForm(std::string_view /*saveDataText*/) {}
    virtual void Migrate() {}
    virtual bool AnnouncesWrites() const { return true; }
    /// Whether the JSON text that the record was read from is of the record's own form.
    virtual bool OfItsForm(std::string_view /*json*/) { return true; }

    bool SavedBefore(std::string_view version) const;

private:
    friend class SaveManagerOld;

    const SaveFormat& _format;
    std::optional<std::string> _savedVersion;
    bool _cloudUpdateEnqueued = false;

    bool _saveEnqueued = false;
    float _nextSaveTime = 0;  ///< Seconds of unscaled time.
    int _index = SaveFileInfo::NO_INDEX;
};

/// A record from before 3.0.0: read, but never stamped or written.
class SaveDataPre_3_0_0 : public SaveDataOld {
protected:
    using SaveDataOld::SaveDataOld;

    void CheckBackwardsCompatibility(std::string_view) override {}
    /// These forms have no version of their own to tell them by: a text that holds none of the form's keys is of a
    /// later form without a version, and read as this one it would hand over nothing but defaults.
    bool OfItsForm(std::string_view json) override;
};
