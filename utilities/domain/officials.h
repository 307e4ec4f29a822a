#pragma once

#include "common/core/language.h"
#include "common/db/database.h"
#include "common/db/stores/officialsstore.h"
#include "common/docs/printcontrol.h"

#include <QString>

#include <array>
#include <vector>

namespace dovrin::utilities {

/// One line of the officials list: the kind of post and two texts whose meaning depends on the
/// page (management: name and remark; the others: responsibility and name), and its page TB.
using db::officials::OfficialRow;

constexpr int kOfficialPages = 4;
/// The four pages: management, support, control, meeting.
using OfficialPages = std::array<std::vector<OfficialRow>, kOfficialPages>;

/// The widest text a cell of the officials grids takes.
constexpr int kOfficialTextWidth = 50;

/// The rows of AtlD80 (the list) or AtlD81 (the template) in stored order. A page outside 0 to 3
/// is read as page 0, so that a save keeps the row.
std::vector<OfficialRow> readOfficials(db::Database &file, const QString &table);
OfficialPages officialPages(const std::vector<OfficialRow> &rows);

/// Replaces the stored list by the pages' rows, page 0 first, each page from the top; all or nothing.
void saveOfficials(db::Database &file, const OfficialPages &pages);

/// The two logos of a printout's header side by side, the own logo (left out when there is none)
/// and the suite's, then two empty lines.
void printLogoHeader(docs::PrintControl &printer, const QString &programFolder, Language l, double ownLeftCm,
                     double suiteLeftCm);

/// The stored list as "Beamptes.doc" ("Oficials.doc") in the data folder: the rows whose name
/// column of their page is filled, 35 to a page, without title or heading row.
void printOfficials(docs::PrintControl &printer, const std::vector<OfficialRow> &stored, const QString &dataFolder,
                    const QString &programFolder, Language l);

} // namespace dovrin::utilities
