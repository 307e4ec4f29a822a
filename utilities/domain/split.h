#pragma once

#include "utilities/domain/datatest.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "utilities/domain/utilitydata.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

namespace dovrin::utilities {

enum class SplitMethod { FullCopy = 0, Teams = 1, Gender = 2, Age = 3, Item = 4 };

/// Why a copy name is refused before anything is touched.
enum class SplitNameProblem { None, Empty, NotAName, ChosenFile, ActiveFile, SuiteFile, ReadOnly };

/// The path of the copy in the folder of `source`: ".mdb" is added when missing. Refuses a name that is
/// empty, holds a separator or "..", or names the chosen file, the active meeting file or a suite
/// file, and an existing copy that is read-only.
SplitNameProblem splitTargetPath(const QString &source, const QString &name, const QString &activeMeetingFile,
                                 const QString &programFolder, QString &target);

/// A team of the chosen file as the page lists it.
struct SplitTeam {
    QString Naam;
    QString Afkort;
    long long Nommer = 0; ///< 0 when the stored number is empty
};

/// The teams of a meeting file in stored order. Throws db::Error when the file or its AtlD20 cannot
/// be read; the file is opened without create and never written.
std::vector<SplitTeam> readSplitTeams(const QString &path);

/// The steps of a split, in order, as a test seam sees them.
enum class SplitStep { CopyMade, PlanWritten, OlderSetAside, CopyInPlace, ChosenPassRun, ChosenPassCommitted };

struct SplitRequest {
    QString source;
    QString target; ///< from splitTargetPath
    SplitMethod method = SplitMethod::FullCopy;
    std::vector<long long> teams; ///< the teams listed when the file was chosen
    QSet<long long> marked; ///< the marked ones among them
    double limit = 0; ///< age limit, or the last item number of the chosen file
    bool removeEmptyItems = false;
    /// Called after each step; a test throws from it to stop the split there as a kill would.
    std::function<void(SplitStep)> afterStep;
};

struct SplitSummary {
    int sourceRowsRemoved = 0;
    int targetRowsRemoved = 0;
};

/// A failure of a split: the chosen file is as it was, and so is an older file of the copy's name
/// (none is made when there was none).
class SplitError : public db::Error {
public:
    SplitError(const db::Error &e, bool copying) : db::Error(e), m_copying(copying) { }
    bool copying() const { return m_copying; }

private:
    bool m_copying;
};

/// Copies the chosen file consistently, then removes from each file what belongs to the other; each
/// file's pass is one transaction. The copy is worked on under a hidden name; before it goes in
/// place a plan beside it says what the chosen file still has to lose, so a split stopped at any
/// step is finished or undone whole by finishInterruptedSplits. Interrupted splits of the target's
/// folder are settled first.
SplitSummary splitMeeting(const SplitRequest &request, const EventTables &events, const Progress &progress = {});

/// What settling the interrupted splits of a folder did, by the copies' paths.
struct SplitRecovery {
    QStringList finished; ///< the copy was in place: the chosen file's pass was run again
    QStringList undone; ///< the copy was not in place: it was removed, an older file put back
    QStringList failed; ///< the chosen file could not be written now: the plan stays for next time
    int staleRemoved = 0; ///< hidden copies of splits stopped before they had a plan
};

/// Settles the splits into `folder` that stopped part way, as seen from their files: each ends as
/// if it had run whole or not at all. Leaves alone what was last written after `before` (a split
/// running now).
SplitRecovery finishInterruptedSplits(const QString &folder, const EventTables &events, const QDateTime &before);

} // namespace dovrin::utilities
