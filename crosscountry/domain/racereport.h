#pragma once

#include "common/core/language.h"
#include "crosscountry/domain/results.h"
#include "crosscountry/domain/timeslist.h"
#include "common/docs/printcontrol.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace dovrin::crosscountry {

/// What a race report takes besides the ranked finishers.
struct RaceReportContext {
    RaceTitle title;
    QStringList groupLabels; ///< the text of age group n at n - 1
    QVector<AgeGroup> groups; ///< the distance of each group number
    QVector<Team> teams; ///< names and abbreviations by team number
    QImage logo; ///< drawn at the head of every page; null: none
    QString folder; ///< where the document is written
    QDate today;
    Language language = Language::Afrikaans;
};

/// "Pad.doc" or "Road.doc".
QString raceReportFileName(Language language);

/// Lays out the results of the finishers in their present order for the chosen kind of result (none: the
/// page head and the section end only): a section per place 1, each on its own page; the group results with
/// the point system are followed by the team standings by group, by gender and in total. `progress` is told
/// the rows done out of the rows to do. Written to raceReportFileName() in the context's folder.
docs::ExportResult printRaceReport(docs::PrintControl &printer, const FinisherData &data,
                                   std::optional<Ranking> ranking, bool pointSystem, const RaceReportContext &context,
                                   const std::function<void(int done, int total)> &progress = {});

} // namespace dovrin::crosscountry
