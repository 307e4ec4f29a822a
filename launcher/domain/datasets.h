#pragma once

#include "common/db/backuptarget.h"

#include <QString>

namespace dovrin::launcher {

/// How far the last check or conversion of a meeting file got.
enum DataSetState : int {
    kNothingProved = 0, ///< the file, or its AtlD00, did not open
    kMeetingData = 1, ///< AtlD00 opens (but has no Dae, or no record)
    kHasDays = 2, ///< AtlD00 has Dae; a later probe failed
    kCurrentFormat = 3, ///< AtlD37 has PB1 and PB2, AtlD31 has Tnom as well
    kWorkCopyComplete = 5, ///< the converted work copy is complete
    kConverted = 6, ///< the converted file stands in the old file's place
};

struct FormatCheck {
    int state = kNothingProved;
    bool exists = false; ///< there is a file at the path
    bool current() const { return state == kCurrentFormat; }
};

/// Proves that a file is a meeting file of the current format. Opens without the create flag and
/// never writes: the checked file is left exactly as it was.
FormatCheck checkDataSetFormat(const QString &path);

/// The name of the data-set frame's text box after it loses the focus: a trimmed name that does not
/// end in ".mdb" (compared with case) gets it appended; an empty name stays empty.
QString withMdbExtension(const QString &typed);

/// The chosen file: the frame's folder and the typed name, found without regard to case.
QString chosenFile(const QString &folder, const QString &name);

using db::kWorkCopyName;

/// Why a typed data-set name may not be used.
enum class NameRefusal {
    None,
    BadName, ///< empty, or holding a separator, ".." or a character file systems refuse
    BaseFile, ///< the base meeting file, under whatever spelling
    SuiteFile, ///< the template, the work copy or another of the suite's own files
};

/// The one rule for a name typed in the data-set frame, for backup, activation and restore alike: a plain
/// file name in the chosen folder that is none of the suite's own files.
NameRefusal checkDataSetName(const QString &programFolder, const QString &folder, const QString &name);

using db::isSuiteFile;

} // namespace dovrin::launcher
