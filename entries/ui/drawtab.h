#pragma once

#include "common/core/language.h"
#include "entries/domain/draw.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"
#include "entries/ui/formcontext.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace dovrin::entries {

class DrawCardOptions;
class WorkProgress;

/// The draw tab (Loting / Draw) of the entries form: programme items, their entrants, the heat and
/// lane draw of one item or of every marked item, and storing it.
class DrawTab : public QWidget, protected FormContext {
    Q_OBJECT
public:
    DrawTab(MeetData &data, std::function<Language()> language, QWidget *parent = nullptr);

    /// Reads the programme, lanes and teams again and loads the first item.
    void load();
    /// Reads the programme again (another program may have saved it), keeping the marks, the current
    /// item and its draw list where the item is still on the programme.
    void refreshProgramme();
    /// Where the tab says what a step did: the form's status line.
    void setStatusLine(std::function<void(const BiText &)> show) { m_showStatus = std::move(show); }
    void retranslate();
    /// For tests: the source of the draw's random numbers.
    void setRandomSource(RandomSource random) { m_random = std::move(random); }
    void setPreview(ui::PreviewForm *preview) { m_preview = preview; }
    /// The last batch's items drawn straight into a final or passed over, one line each, as the
    /// details view lists them; empty when there were none.
    const BiText &batchDetails() const { return m_batchDetails; }

    ui::Grid *itemGrid() const { return m_itemGrid; }
    /// The item list as loaded; the analysis tab walks it too.
    const std::vector<DrawProgrammeItem> &items() const { return m_items; }
    ui::Grid *drawGrid() const { return m_drawGrid; }
    const std::vector<DrawEntrant> &entrants() const { return m_entrants; }
    int currentItem() const { return m_currentItem; }

    void selectDrawItem(int row);
    void onDrawItem();
    void storeItemDraw();
    void onSortDrawOrder();
    void removeDrawEntrant();
    void onMarkAllItems();
    void onMarkTrackItems();
    void onMarkFieldItems();
    void onDrawAndStoreMarkedItems();
    void printDrawSummary();
    void writeExcelDrawCards();
    void printWindGaugeSheet();
    /// The officials' cards: of the current item as the draw list shows it (`allMarked` false), or
    /// of every marked item as stored, the current one as shown.
    void showItemCards(bool allMarked);
    /// The hand timekeepers' sheet of every item that is not a field item.
    void printTimekeeperSheet();
    /// Opens the last document of the tab in the word processor of Paths (the desktop's opener without one).
    void editDrawDocument();
    /// Shows the buttons of the marked items (0) or of the current item (1).
    void showItemFrame(int index);
    int itemFrame() const { return m_itemFrame; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tell(const BiText &done);
    bool noItemMarked() const;
    /// What a finished batch did: the status line's counts, and one line per item it drew straight
    /// into a final or passed over, with why, for the details view.
    struct BatchReport {
        QString counts;
        QStringList notes;
    };
    BatchReport batchReport(const std::vector<BatchItemOutcome> &outcomes, const std::vector<SkippedItem> &skipped,
                            Language l) const;
    void showBatchDetails();
    /// The numbers of the items at `rows`, joined by commas.
    QString itemNumbers(const std::vector<int> &rows) const;
    void updateItemLaneCount();
    void showItemEntrants();
    void fillItemGrid();
    void showMarks();
    void highlight(int row, bool on);
    void fillDrawGrid();
    DrawMethod method() const;
    int drawLanes() const;
    bool refuseNoLanes(int lanes);
    /// Names the two entrants a refused store would have put into one heat and lane.
    QString clashText(const SlotClash &clash, EventKind kind) const;
    QString drawDocumentPath() const;
    /// The items `which` picks with the entrants of their own round as stored; false after a message
    /// when the file failed, or when the user cancelled the count headed `what`.
    bool loadStoredDraws(const std::function<bool(const DrawProgrammeItem &)> &which, const BiText &what,
                         std::vector<DrawnItem> &out);
    void tellKept(int kept);
    /// Items with their entrants for the cards; the current item as the draw list holds it.
    /// False after a message, or when the user cancelled (said in the status line).
    bool cardItems(const std::function<bool(const DrawProgrammeItem &)> &which, std::vector<CardItem> &out,
                   WorkProgress &progress);
    bool cardMeeting(CardMeeting &out);

    RandomSource m_random;
    ui::PreviewForm *m_preview = nullptr;
    std::vector<DrawProgrammeItem> m_items;
    std::vector<DrawEntrant> m_entrants;
    meet::LaneCounts m_laneCounts;
    std::vector<int> m_teamOrder;
    int m_currentItem = -1; ///< index into m_items
    int m_itemLaneCount = 0;
    int m_heatCount = 0;
    bool m_itemsMarkedAll = false;
    bool m_busy = false;
    bool m_currentLevelCaption = false;
    int m_itemFrame = 0;
    std::function<void(const BiText &)> m_showStatus;
    BiText m_batchCounts, m_batchDetails;

    ui::Grid *m_itemGrid = nullptr; // object name "flxILys"
    ui::Grid *m_drawGrid = nullptr;
    QCheckBox *m_allLevels = nullptr, *m_forceLanes = nullptr;
    QLineEdit *m_lanes = nullptr;
    QLabel *m_lanesLabel = nullptr, *m_countLabel = nullptr, *m_count = nullptr;
    QGroupBox *m_methodBox = nullptr, *m_allFrame = nullptr, *m_singleFrame = nullptr;
    QRadioButton *m_methods[3] = {};
    QPushButton *m_reload = nullptr, *m_draw = nullptr, *m_store = nullptr, *m_sort = nullptr, *m_remove = nullptr;
    QPushButton *m_markField = nullptr, *m_markTrack = nullptr, *m_markAll = nullptr, *m_drawAll = nullptr,
                *m_summary = nullptr, *m_excelCards = nullptr, *m_edit = nullptr, *m_wind = nullptr;
    QCheckBox *m_blankCards = nullptr;
    QPushButton *m_detailsButton = nullptr;
    QPushButton *m_showCard = nullptr, *m_showCards = nullptr, *m_switchFrame = nullptr;
    DrawCardOptions *m_cardOptions = nullptr;
    QProgressBar *m_progress = nullptr;
};

} // namespace dovrin::entries
