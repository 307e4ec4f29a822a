#pragma once

#include "meeting/domain/capture.h"

#include "common/docs/table.h"

#include <array>
#include <optional>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::meeting {

constexpr int kAttemptCount = 6;
/// Widths the attempt editor allows for the typed mark and the remark.
constexpr int kAttemptMarkWidth = 20;
constexpr int kAttemptRemarkWidth = 60;
/// The strongest wind an attempt's reading takes, in metres per second either way: what a gauge's two
/// digits show. A reading is given in tenths, so a second decimal ("6.20") is a mark, not a wind.
constexpr double kMostWind = 9.9;

/// A typed wind reading: at most one decimal ("." or ","), a sign allowed, from -kMostWind to kMostWind;
/// empty text is no wind (0). None for anything else: letters, a mark typed in the wrong column.
std::optional<double> readWind(const QString &typed);

/// One attempt of an athlete as typed or stored (AtlD31).
struct Attempt {
    QString mark = u"0"_qs; ///< as typed: "5.12", "X", "-"
    QString windText = u"0"_qs;
    double wind = 0;
    QString remark;
    /// The stored row's keys; 0 where the attempt is not stored.
    int item = 0, level = 0;
    long long athlete = 0;
    /// The wind as typed, its number read once; false, and the attempt as it was, for a text that is
    /// no wind reading (readWind).
    bool typeWind(const QString &text);
};
using AttemptRows = std::array<Attempt, kAttemptCount>;

/// The attempts panel of field items: the six attempts of one athlete for the item and round
/// being captured, as stored in AtlD31 (key Tnom, Vlak, Nommer, Poging).
class FieldAttempts {
public:
    explicit FieldAttempts(CaptureSession &session) : m_session(session) { }

    AttemptRows attempts; ///< attempt 1 first
    QString athleteShown; ///< the athlete as the entrants show him
    bool shown = false;

    /// "Detail" ticked shows the navigation with "Voldata" only for field items.
    bool detailNavigationShown(bool detailTicked) const;
    bool isFieldItem() const { return isFieldKind(m_session.itemType); }

    /// Fills the attempts with the stored ones of the athlete at `entryRow` of the entrants and
    /// shows the panel; does nothing for an item that is not a field item. A read failure leaves
    /// the attempts cleared and is returned.
    std::optional<db::Error> loadAttempts(int entryRow);
    /// Stores the six attempts under the athlete the panel shows, in one write, and hides the panel.
    /// A failure writes nothing and keeps the panel open with what was typed.
    WriteResult saveAttempts();
    /// Kanselleer: hides the panel, dropping what was typed.
    void cancel() { shown = false; }

    /// The body rows of the full result: per athlete the result row (place, athlete, team, six
    /// marks, result, table points, IAAF points, best previous), then a wind row and a remark row
    /// where the attempts have them. All athletes print their stored attempts; one athlete (the
    /// entry row `currentRow`) prints the panel as typed. The panel itself is left as it is.
    std::optional<db::Error> fullResultRows(bool all, int currentRow, std::vector<QStringList> &rows) const;

    /// The attempt detail of the result sheet: per athlete of the entrants, hidden heats too, the
    /// place, athlete, team and six stored marks, then its wind and remark rows where it has them.
    std::optional<db::Error> detailRows(std::vector<QStringList> &rows) const;

    /// The athlete number the panel was loaded for (0 when none).
    long long athlete() const { return m_athlete; }

private:
    std::optional<db::Error> collectRows(bool all, int currentRow, bool detail, std::vector<QStringList> &rows) const;
    /// Reads the stored attempts (throws db::Error).
    void readAttempts(int item, Level level, long long athlete, AttemptRows &into) const;
    CaptureSession &m_session;
    long long m_athlete = 0;
    int m_item = 0;
    Level m_level = Level::Final;
};

/// A paper's table of athletes with their attempts: `headings` ("|"-separated) as its heading row, then
/// `rows` cell by cell, so a "|" or ";" in a remark prints as typed.
docs::Table attemptsTable(const QString &format, const QString &headings, const std::vector<QStringList> &rows);

/// The full field result in the print control (landscape, not saved as a file).
void printFullFieldResult(docs::PrintControl &printer, const std::vector<QStringList> &rows, const QString &itemHeading,
                          const QString &programFolder, Language l);

} // namespace dovrin::meeting
