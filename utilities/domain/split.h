#pragma once

#include "utilities/domain/datatest.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "utilities/domain/utilitydata.h"

#include <QSet>
#include <QString>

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

struct SplitRequest {
    QString source;
    QString target; ///< from splitTargetPath
    SplitMethod method = SplitMethod::FullCopy;
    std::vector<long long> teams; ///< the teams listed when the file was chosen
    QSet<long long> marked; ///< the marked ones among them
    double limit = 0; ///< age limit, or the last item number of the chosen file
    bool removeEmptyItems = false;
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
/// file's pass is one transaction. The copy is worked on under a temporary name and replaces the
/// target only once both passes have held; the chosen file's pass is committed last.
SplitSummary splitMeeting(const SplitRequest &request, const EventTables &events, const Progress &progress = {});

} // namespace dovrin::utilities
