#pragma once

#include "common/core/language.h"
#include "common/core/levels.h"
#include "reports/domain/reportdata.h"

#include <QStringList>

namespace dovrin::reports {

/// "Mans", "M- 19", "S- 14" / "Men", "M- 19", "B- 14" and the women's words; empty for a
/// definition that was not found.
QString sexAgeWord(const EventDefRow &definition, Language l);
/// " Fin", " TP", " SF", " KF" / " QF", ... by the level code.
QString levelSuffix(Level level, Language l);
/// The text of programme row r in the page lists: key, description, sex and age word, level.
QString programmeEntryText(const ReportData &data, int row, Language l);

/// The programme lists of the pages, entry r standing for programme row r in each.
struct ProgrammeLists {
    QStringList entries; ///< programme lists 0 to 3
    QStringList tabverw; ///< programme list 4: plain Tabverw
    QStringList itemNumbers; ///< the hidden item-number list: the definition's Nommer, empty when none is found
};
ProgrammeLists buildProgrammeLists(const ReportData &data, Language l);

/// One team of `rsTeams` in name order. Not the shared team row: these lists read a Nommer with a
/// fraction down and a text by its leading number.
struct TeamRow {
    int Nommer = 0;
    QString Naam;
    QString Afkort;
};
/// The teams in the order of `rsTeams`; empty when it is not open.
std::vector<TeamRow> readTeams(const ReportData &data);

} // namespace dovrin::reports
