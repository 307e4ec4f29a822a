#pragma once

#include "common/docs/printcontrol.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace dovrin::crosscountry {

/// One printed row of the athlete list: gender, age, surname, name and team abbreviation, as the grid shows them.
using AthleteListRow = QStringList;

/// Lays out the athlete list (no title; a table of the rows in their order) and writes it to "List.doc" in
/// `folder`. An empty list still gives the table header.
void printAthleteList(docs::PrintControl &printer, const QVector<AthleteListRow> &rows, const QString &folder,
                      const QDate &today, docs::ExportResult *exported = nullptr);

} // namespace dovrin::crosscountry
