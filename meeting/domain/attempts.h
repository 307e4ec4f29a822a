#pragma once

#include "capture.h"
#include "workgrid.h"

#include "docs/table.h"

#include <optional>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::meeting {

/// Columns of the attempt grid (flxDet).
enum AttemptCol { dPoging = 0, dPres, dWind, dOpm, dTab, dVlak, dANom, kAttemptCols };
constexpr int kAttemptCount = 6;
/// Widths the attempt editor allows for the typed mark and the remark.
constexpr int kAttemptMarkWidth = 20;
constexpr int kAttemptRemarkWidth = 60;

/// The attempts panel of field items (fraDet): the six attempts of one athlete for the item and
/// round being captured, as stored in AtlD31 (key Tnom, Vlak, Nommer, Poging).
class FieldAttempts {
public:
    explicit FieldAttempts(CaptureSession &session);

    /// Headings of flxDet in the language.
    static QStringList headings(Language l);

    WorkGrid flxDet{kAttemptCols}; ///< rows 1..6, one per attempt
    QString lblAtl;                ///< the athlete shown
    bool fraDetShown = false;

    /// "Detail" ticked shows the navigation with "Voldata" only for field items.
    bool detailNavigationShown(bool detailTicked) const;
    bool isFieldItem() const { return m_session.ItemType == 7 || m_session.ItemType == 8; }

    /// Fills flxDet with the stored attempts of the athlete at `entryRow` of the entry grid and shows
    /// the panel; does nothing for an item that is not a field item. A read failure leaves the rows
    /// cleared and is returned.
    std::optional<db::Error> LoadAttempts(int entryRow);
    /// Stores the six rows under the athlete the panel shows, in one write, and hides the panel.
    /// A failure writes nothing and keeps the panel open with what was typed.
    WriteResult SaveAttempts();
    /// Kanselleer: hides the panel, dropping what was typed.
    void Cancel() { fraDetShown = false; }

    /// The body rows of the full result: per athlete the result row (place, athlete, team, six
    /// marks, result, table points, IAAF points, best previous), then a wind row and a remark row
    /// where the attempts have them. All athletes print their stored attempts; one athlete (the
    /// entry row `currentRow`) prints the panel as typed. The panel itself is left as it is.
    std::optional<db::Error> FullResultRows(bool all, int currentRow, std::vector<QStringList> &rows) const;

    /// The attempt detail of the result sheet: per athlete of the entry grid, hidden heats too, the
    /// place, athlete, team and six stored marks, then its wind and remark rows where it has them.
    std::optional<db::Error> DetailRows(std::vector<QStringList> &rows) const;

    /// The athlete number the panel was loaded for (0 when none).
    long long athlete() const { return m_athlete; }

private:
    std::optional<db::Error> collectRows(bool all, int currentRow, bool detail, std::vector<QStringList> &rows) const;
    void clearRows();
    static void clearAttemptRows(WorkGrid &g);
    /// Reads the stored attempts into rows 1..6 of `g` (throws db::Error).
    void readAttempts(int item, int level, long long athlete, WorkGrid &g) const;
    CaptureSession &m_session;
    long long m_athlete = 0;
    int m_item = 0;
    int m_level = 0;
};

/// A paper's table of athletes with their attempts: `headings` ("|"-separated) as its heading row, then
/// `rows` cell by cell, so a "|" or ";" in a remark prints as typed.
docs::Table attemptsTable(const QString &format, const QString &headings, const std::vector<QStringList> &rows);

/// The full field result in the print control (landscape, not saved as a file).
void PrintFullFieldResult(docs::PrintControl &vsp, const std::vector<QStringList> &rows, const QString &itemHeading,
                          const QString &programFolder, Language l);

} // namespace dovrin::meeting
