#pragma once

#include "core/language.h"
#include "programmegrid.h"

#include <optional>

namespace dovrin::meet {
struct MeetSettings;
}
namespace dovrin::docs {
class PrintControl;
struct ExportResult;
} // namespace dovrin::docs

namespace dovrin::programme {

/// The caption of an event's gender and age in the programme ("Mans", "Seuns - 12", "Women - 30").
QString programmeCaption(const QString &genderText, const QString &age, Language l);

struct StandardProgrammeOptions {
    double fontSize = 12;
    std::optional<int> onlyDay; ///< print only this day's events, under its day line
    QString ownLogo;            ///< empty: left out
};

/// The standard programme without records: one table per page under the page heading, a new page
/// at every change of day and after 40 lines. Saved as `documentPath`.
docs::ExportResult PrintStandardProgramme(docs::PrintControl &vsp, const ProgrammeRows &rows,
                                          const meet::MeetSettings &meet, const QString &documentPath,
                                          const StandardProgrammeOptions &options, Language l);

} // namespace dovrin::programme
