#pragma once

#include "common/core/language.h"
#include "common/docs/printcontrol.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace dovrin::utilities {

/// One report line: surname, name, event, place, performance, birth date, result date
/// ("yyyy/MM/dd"), table points, meeting, team.
using ReportLine = std::array<QString, 10>;

/// A date of the report read by character position: year 1-4, month 6-7, day 9-10.
struct ReportDate {
    int year = 0, month = 0, day = 0;
    static ReportDate read(const QString &text);
    auto operator<=>(const ReportDate &) const = default;
};

/// One result of an athlete as the results list shows it.
struct ShownResult {
    QString event, performance, place;
    QString date; ///< "yyyy/MM/dd"
    QString meeting, tablePoints, team;
};

/// One athlete as the athlete list shows him (surname, name, birth date), and his results.
struct ReportAthlete {
    QString Van, Naam, GDatum;
    std::vector<ShownResult> results;
};

/// The report lines and the operations of the report page.
class HistoryReport {
public:
    /// Every result of the athletes in order; `begin` gets the earliest result date up to today.
    void buildHistoryReport(const std::vector<ReportAthlete> &athletes, const QDate &today, QString *begin,
                            QString *end);

    void setRepeatNames(bool on);
    bool repeatNames() const { return m_repeat; }
    void itemOrder();
    void dateOrder();
    /// Keeps the lines dated from `begin` to `end`, both included.
    void applyDates(const QString &begin, const QString &end);
    /// The line (0-based) and the lines of that athlete that follow it.
    void removeAthlete(int line);
    void removeLine(int line);

    std::vector<ReportLine> lines;

private:
    void fillNames();
    void blankNames();
    template <typename F> void withNames(F &&work);
    void sortBy(const std::array<int, 4> &columns);
    bool m_repeat = true;
};

/// One row of the field list: the field (1 to 10), its "use" text, its position, shown or hidden.
struct ReportField {
    int k = 0;
    QString use;
    int position = 0;
    bool visible = true;
};
using ReportFields = std::array<ReportField, 10>;

ReportFields defaultReportFields(Language l);
/// The field's name in the field list.
QString reportFieldName(int k, Language l);
/// Fields whose use is "Nee"/"No" go last and are hidden; the others are numbered from 1.
void sortReportFields(ReportFields &fields, Language l);

/// The report's table: its column format, headings and total width in centimetres.
struct ReportLayout {
    QString format;
    QStringList headings;
    std::vector<int> columns; ///< line cells, in field order
    double totalCm = 0;
};
ReportLayout reportLayout(const ReportFields &fields, Language l);

/// The report in the preview only (no file): one table, or one page per athlete. False when no
/// field is shown (nothing is built then).
bool printAthleteHistory(docs::PrintControl &printer, const std::vector<ReportLine> &lines, const ReportFields &fields,
                         bool separatePages, Language l, const QString &programFolder, const QDateTime &now);

} // namespace dovrin::utilities
