/*
 * Holds the attempts of one athlete in a field item between the database, the entry panel and the
 * printed result. loadAttempts fills the attempts member for an entry row and remembers the item,
 * level and athlete; typeWind changes an attempt in memory, and saveAttempts writes the set back
 * under the remembered keys, so a load must come before a save. For printing, collectRows turns
 * either the panel's attempts or freshly read ones into text rows, which printFullFieldResult lays
 * out through attemptsTable. Database errors come back as values rather than as exceptions.
 */
#include "meeting/domain/attempts.h"

#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/units.h"

#include <QRegularExpression>

#include <cmath>

namespace dovrin::meeting {

namespace {
// Fifteen significant digits hide binary rounding noise, so a stored 0.1 + 0.2 shows as 0.3. A
// null column becomes empty text, which keeps it distinct from a stored 0.
QString storedNumber(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? QString::number(v.toDouble(), 'g', 15) : QString();
}
} // namespace

// Empty input is a valid reading of 0.0; nullopt means the text was rejected, so callers must test
// the optional and not the value.
std::optional<double> readWind(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return 0.0;
    // At most one decimal, after a comma or a point: "+1,5", "2." and ",5" pass, while "1.25" and
    // "-" do not.
    static const QRegularExpression shape(u"^[+-]?(\\d+([.,]\\d?)?|[.,]\\d)$"_qs);
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const double value = QString(text).replace(u',', u'.').toDouble();
    // The small tolerance keeps a reading exactly at the limit from being refused through
    // rounding.
    if (std::fabs(value) > kMostWind + 1e-9)
        return std::nullopt;
    return value;
}

bool Attempt::typeWind(const QString &text)
{
    const std::optional<double> reading = readWind(text);
    // A rejected text returns before either field is touched, so windText and wind keep describing
    // the same reading.
    if (!reading)
        return false;
    windText = text.trimmed();
    wind = *reading;
    return true;
}

bool FieldAttempts::detailNavigationShown(bool detailTicked) const { return detailTicked && isFieldItem(); }

// Only slots that have a stored row are written, so the caller must pass an empty set or old
// values remain in the others.
void FieldAttempts::readAttempts(int item, Level level, long long athlete, AttemptRows &into) const
{
    // Rowid order within one attempt number: a later duplicate overwrites an earlier one.
    db::Recordset rs(m_session.data.meeting(),
                     db::Query(db::table::AtlD31)
                         .whereEq(db::col::Tnom, item)
                         .whereEq(db::col::Vlak, storedLevel(level))
                         .whereEq(db::col::Nommer, athlete));
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.isNull(db::col::Poging))
            continue;
        const long long number = rs.integer(db::col::Poging);
        // Attempt numbers count from 1 and the array from 0; this check keeps the index below
        // within bounds.
        if (number < 1 || number > kAttemptCount)
            continue;
        Attempt &a = into[size_t(number - 1)];
        a.mark = rs.text(db::col::Pres);
        const QVariant wind = rs.value(db::col::Wind);
        a.windText = storedNumber(wind);
        // A null wind gives 0 here but empty text above.
        a.wind = wind.toDouble();
        a.remark = rs.text(db::col::Opm);
        a.item = int(rs.integer(db::col::Tnom));
        a.level = int(rs.integer(db::col::Vlak));
        a.athlete = rs.integer(db::col::Nommer);
    }
}

std::optional<db::Error> FieldAttempts::fullResultRows(bool all, int currentRow, std::vector<QStringList> &rows) const
{
    return collectRows(all, currentRow, false, rows);
}

std::optional<db::Error> FieldAttempts::detailRows(std::vector<QStringList> &rows) const
{
    return collectRows(true, 0, true, rows);
}

std::optional<db::Error> FieldAttempts::collectRows(bool all, int currentRow, bool detail,
                                                    std::vector<QStringList> &rows) const
{
    // Rows are emptied first, so without a current field item the caller gets an empty list and no
    // error.
    rows.clear();
    const std::vector<Entrant> &entries = m_session.entrants;
    const ItemListRow *item = m_session.currentItem();
    if (!item || !isFieldItem())
        return std::nullopt;
    const auto append = [&](const Entrant &e, const AttemptRows &attempts) {
        const auto text = [&](EntrantText what) { return m_session.entrantText(e, what); };
        QStringList result{text(EntrantText::Place), text(EntrantText::Athlete), text(EntrantText::Team)};
        // The blanks stand under place and athlete and the label under team, so that each wind
        // falls below its own mark.
        QStringList wind{u" "_qs, u" "_qs, u"Wind"_qs};
        // The detail of the result sheet labels remarks "Opm" in both languages.
        QStringList remarks{u" "_qs, u" "_qs, detail ? u"Opm"_qs : tr(m_session.language, u"Opm", u"Rem")};
        bool anyWind = false, anyRemark = false;
        for (const Attempt &a : attempts) {
            result << a.mark;
            wind << a.windText;
            remarks << a.remark;
            // The test uses the number, not the text: winds of 0 alone add no row, but one
            // non-zero wind prints the texts of all attempts.
            anyWind = anyWind || a.wind != 0;
            anyRemark = anyRemark || !a.remark.isEmpty();
        }
        // With six attempts a full row has 3 + 6 + 4 = 13 cells, matching the columns in
        // printFullFieldResult; a detail row stops at 9.
        if (!detail)
            result << text(EntrantText::Performance) << text(EntrantText::TablePoints) << text(EntrantText::CurvePoints)
                   << text(EntrantText::PersonalBest);
        rows.push_back(result);
        if (anyWind)
            rows.push_back(wind);
        if (anyRemark)
            rows.push_back(remarks);
    };
    if (!all) {
        // What is typed in the panel prints as it stands.
        if (currentRow >= 1 && currentRow <= int(entries.size()))
            append(entries[size_t(currentRow - 1)], attempts);
        return std::nullopt;
    }
    // The stored attempts of every athlete, read beside the panel so that nothing typed there is lost.
    try {
        for (const Entrant &e : entries) {
            // A fresh set for each athlete, since readAttempts would otherwise leave the previous
            // athlete's marks in unfilled slots.
            AttemptRows stored;
            readAttempts(item->Verw, levelOf(item->UVlak), e.number, stored);
            append(e, stored);
        }
    } catch (const db::Error &e) {
        // Drops the athletes already collected, so a failure never yields a partial list.
        rows.clear();
        return e;
    }
    return std::nullopt;
}

docs::Table attemptsTable(const QString &format, const QString &headings, const std::vector<QStringList> &rows)
{
    docs::Table table(docs::Table::parseFormat(format));
    table.addRow(headings.split(u'|'));
    table.setHeaderRows(1);
    for (const QStringList &row : rows)
        table.addRow(row);
    return table;
}

void printFullFieldResult(docs::PrintControl &printer, const std::vector<QStringList> &rows, const QString &itemHeading,
                          const QString &programFolder, Language l)
{
    printer.setExportFile({});
    // The column widths below add up to 22.9 cm, more than the 21 cm width of an upright A4 page.
    printer.setOrientation(docs::Orientation::Landscape);
    printer.startDocument();
    printer.drawPicture(docs::ownLogoFile(programFolder),
                        QRectF(docs::cm(2.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n"_qs);
    printer.text(u"KV Vizedevu\n"_qs);
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"Volle uitslag vir item: ", u"Full results for event: ") + itemHeading + u"\n"_qs);
    printer.text(u"\n"_qs);
    // Formats and both heading texts must keep the same number and order of columns as the rows
    // from fullResultRows.
    printer.addTable(attemptsTable(
        u"^1.4cm|<4.5cm|<1.4cm|>1.6cm|>1.6cm|>1.6cm|>1.6cm|>1.6cm|>1.6cm|>1.5cm|^1.5cm|^1.5cm|>1.5cm"_qs,
        l == Language::English ? u"Place|Athlete|Team|Perf 1|Perf 2|Perf 3|Perf 4|Perf 5|Perf 6|Best|TVW|IAAF|  BP"_qs
                               : u"Plek|Atleet|Span|Pres 1|Pres 2|Pres 3|Pres 4|Pres 5|Pres 6|Beste|TVW|IAAF|  BP"_qs,
        rows));
    printer.text(u"\n"_qs);
    printer.endDocument();
}

std::optional<db::Error> FieldAttempts::loadAttempts(int entryRow)
{
    if (!isFieldItem())
        return std::nullopt;
    attempts = {};
    // Zero marks that no athlete is loaded; saveAttempts then refuses to write, even if shown is
    // still true from an earlier load.
    m_athlete = 0;
    const std::vector<Entrant> &entries = m_session.entrants;
    if (entryRow <= 0 || entryRow > int(entries.size()))
        return std::nullopt;
    const Entrant &entrant = entries[size_t(entryRow - 1)];
    athleteShown = m_session.athleteCaption(entrant);
    shown = true;
    const ItemListRow *item = m_session.currentItem();
    if (!item)
        return std::nullopt;
    // Remembered here so that a save goes to the item and level that were loaded, even if the
    // session's current item has changed since.
    m_item = item->Verw;
    m_level = levelOf(item->UVlak);
    m_session.currentLevel = m_level;
    m_athlete = entrant.number;
    try {
        readAttempts(m_item, m_level, m_athlete, attempts);
    } catch (const db::Error &e) {
        attempts = {};
        return e;
    }
    return std::nullopt;
}

WriteResult FieldAttempts::saveAttempts()
{
    if (!shown || m_athlete <= 0)
        return {WriteResult::Status::NothingLoaded};
    m_session.currentLevel = m_level;
    db::Database &db = m_session.data.meeting();
    try {
        // All attempts are written in one transaction, committed only after the last of them.
        db::Transaction tx(db);
        db::Recordset rs(db,
                         db::Query(db::table::AtlD31)
                             .whereEq(db::col::Tnom, m_item)
                             .whereEq(db::col::Vlak, storedLevel(m_level))
                             .whereEq(db::col::Nommer, m_athlete));
        for (int i = 1; i <= kAttemptCount; ++i) {
            bool found = false;
            // The search restarts from the first row for each number, because the query sets no
            // order by attempt.
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (!rs.isNull(db::col::Poging) && rs.integer(db::col::Poging) == i) {
                    found = true;
                    break;
                }
            }
            if (found) {
                rs.edit();
            } else {
                rs.addNew();
                // Only a new row needs its keys; a found one already matched them through the
                // query and the search.
                rs.setValue(db::col::Poging, i);
                rs.setValue(db::col::Tnom, m_item);
                rs.setValue(db::col::Vlak, storedLevel(m_level));
                rs.setValue(db::col::Nommer, m_athlete);
            }
            const Attempt &a = attempts[size_t(i - 1)];
            // Longer text is cut to the column width in the stored row only; the attempt in memory
            // keeps it whole.
            rs.setValue(db::col::Pres, a.mark.left(kAttemptMarkWidth));
            // The number is stored, not the typed text, so a wind left empty is written as 0.
            rs.setValue(db::col::Wind, a.wind);
            rs.setValue(db::col::Opm, a.remark.left(kAttemptRemarkWidth));
            rs.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    // Reached only after a commit: another save needs a new load, whereas a failed one can be
    // tried again with the same attempts.
    shown = false;
    return {};
}

} // namespace dovrin::meeting
