#pragma once

#include "common/core/language.h"
#include "entries/domain/analysis.h"
#include "entries/ui/formcontext.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::entries {

/// The "Ontleding" / "Statistics" tab: entrants per item, rest periods, unavailable events and
/// entry-count errors. Everything but the deletion of unavailable entries only reads the meeting.
class AnalysisTab : public QWidget, protected FormContext {
    Q_OBJECT
public:
    /// `items`: the draw tab's item list, which the counts, rest periods and unavailable entries walk.
    AnalysisTab(MeetData &data, std::function<Language()> language,
                std::function<const std::vector<DrawProgrammeItem> &()> items, ui::PreviewForm *preview,
                QWidget *parent = nullptr);
    void retranslate();
    /// Where the tab says what a button did.
    void setStatusLine(std::function<void(const BiText &)> show) { m_showStatus = std::move(show); }

    // Also driven by tests.
    void countEntriesPerItem();
    void markThinItems();
    void printEntryDistribution();
    void findShortRestPeriods();
    void removeRestRow();
    void printShortRestList();
    void findUnavailableEntries();
    void printUnavailableEntries();
    void deleteUnavailableEntry();
    void findEntryCountErrors();
    void removeErrorRow();

private:
    ListPrint listPrint() const;
    void showUnavailable();
    void minimumChanged();
    /// The number at "Merk Items met minder as", or nothing when it was refused.
    std::optional<int> minimum();
    void applyMarks();

    void tell(const BiText &done) const;

    std::function<const std::vector<DrawProgrammeItem> &()> m_itemList;
    std::function<void(const BiText &)> m_showStatus;
    ui::PreviewForm *m_preview;
    QTabWidget *m_pages = nullptr; // object name "tabOntleed"

    // Atlete/Item
    ui::Grid *m_items = nullptr; // object name "flxAItems"
    QLineEdit *m_min = nullptr;
    QLabel *m_minBefore = nullptr, *m_minAfter = nullptr;
    QRadioButton *m_all = nullptr, *m_marked = nullptr;
    QPushButton *m_read = nullptr, *m_print = nullptr;
    std::vector<ItemCount> m_counts;
    bool m_countsRead = false; ///< whether an empty list was read (not merely never filled)
    std::vector<RowMark> m_marks;

    // Tydsverskille
    ui::Grid *m_rest = nullptr; // flxtyd
    QLineEdit *m_limit = nullptr;
    QLabel *m_limitLabel = nullptr, *m_athletesLabel = nullptr, *m_athletes = nullptr;
    QPushButton *m_restRead = nullptr, *m_restRemove = nullptr, *m_restPrint = nullptr;
    std::vector<RestRow> m_restRows;
    bool m_restsRead = false;

    // Onbeskikbare items
    ui::Grid *m_unavailable = nullptr; // object name "flxOnb"
    QLabel *m_errorsLabel = nullptr, *m_errors = nullptr;
    QPushButton *m_unRead = nullptr, *m_unPrint = nullptr, *m_unDelete = nullptr;
    QRadioButton *m_deleteAll = nullptr, *m_deleteMarked = nullptr, *m_deleteCurrent = nullptr;
    std::vector<UnavailableEntry> m_unavailableRows;
    bool m_unavailableRead = false;

    // Inskryf foute
    ui::Grid *m_countErrors = nullptr; // object name "flxFout"
    QLineEdit *m_expected = nullptr;
    QLabel *m_team = nullptr;
    QPushButton *m_errRead = nullptr, *m_errRemove = nullptr;
};

} // namespace dovrin::entries
