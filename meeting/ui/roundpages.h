#pragma once

#include "common/core/language.h"
#include "meeting/domain/nextround.h"
#include "meeting/domain/standings.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <array>
#include <functional>

namespace dovrin::meeting {

/// The columns of the round's results on the draw page; the hidden ones carry what a move takes along.
enum RoundResultColumn {
    resultAthlete = 0,
    resultTeam,
    resultPerformance,
    resultPlace,
    resultEvent,
    resultFirstName,
    resultSurname,
    resultHeat,
    resultVest,
    resultValue,
    resultLane,
    resultAthleteNumber,
    resultTablePoints,
    kRoundResultColumns
};
/// The columns of the draw on the draw page.
enum DrawColumn {
    drawAthlete = 0,
    drawTeam,
    drawEvent,
    drawFirstName,
    drawSurname,
    drawHeat,
    drawVest,
    drawValue,
    drawLane,
    drawAthleteNumber,
    drawTablePoints,
    kDrawColumns
};

/// "Lotingskaart": the next round of the loaded item drawn and stored.
class DrawPage : public QWidget {
public:
    DrawPage(CaptureSession &session, QWidget *parent = nullptr);
    NextRound &nextRound() { return m_next; }
    /// The item on the capture page changed: shows the draw or the panel that there is none.
    void itemLoaded(const QString &heading);
    void retranslate(Language l);
    /// The preview form, made when first asked for.
    void setPreview(std::function<ui::PreviewForm *()> preview) { m_preview = std::move(preview); }
    /// Where the page says what its buttons did: the form's status line.
    void setStatus(std::function<void(const BiText &)> status) { m_status = std::move(status); }
    /// "Vertoon": the next round's cards and the round's results to the preview, saved as the item's document.
    void printDrawSheet();

private:
    QString t(const char16_t *af, const char16_t *en) const;
    /// The counts into their boxes, but for the box being typed in.
    void showCounts(const QLineEdit *typing = nullptr);
    /// The least whole number a count box takes; the most is the same for all.
    int leastCount(const QLineEdit *box) const;
    /// The whole number a count box holds; none for a text that is none, or out of its range.
    std::optional<int> countIn(const QLineEdit *box) const;
    /// Why the text of a count box is refused, naming the box.
    BiText unreadCount(const QLineEdit *box) const;
    /// A shown count box left holding what is no count: the status line says so.
    void refuseUnreadCount(const QLineEdit *box);
    /// Whether every box holds a count; else `action` is refused on the status line, naming the first
    /// box that does not, and that box takes the focus.
    bool countsRead(const BiText &action, std::initializer_list<const QLineEdit *> boxes);
    /// A typed cell of the draw into its slot.
    void drawCellTyped(int row, int column, const QString &text);
    void showGrids();
    bool nextRoundOnProgramme();
    void readData();
    void placeAthletes();
    /// Says on the status line what a button did, or why it did nothing.
    void say(const BiText &text);
    /// A tie for the last qualifying place(s): the official picks who goes through; false when cancelled.
    bool chooseTied();
    void replace();
    void store();
    void writeCard();
    void showMethod();

    CaptureSession &m_session;
    NextRound m_next;
    Language m_language = Language::Afrikaans;
    bool m_filling = false;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_none = nullptr, *m_heading = nullptr, *m_nowCaption = nullptr, *m_now = nullptr, *m_nextCaption = nullptr,
           *m_nextLevel = nullptr, *m_inCaption = nullptr, *m_outCaption = nullptr, *m_quotaHeat = nullptr,
           *m_quotaCount = nullptr, *m_resultsNote = nullptr;
    QGroupBox *m_options = nullptr;
    std::array<QLabel *, 4> m_countLabels{};
    std::array<QLineEdit *, 4> m_counts{};
    std::array<QRadioButton *, 3> m_methods{};
    QWidget *m_std = nullptr, *m_results = nullptr, *m_quotas = nullptr;
    std::array<QLabel *, NextRound::kMaxHeats> m_quotaLabels{};
    std::array<QLineEdit *, NextRound::kMaxHeats> m_quotaBoxes{};
    ui::Grid *m_in = nullptr, *m_out = nullptr;
    QPushButton *m_read = nullptr, *m_place = nullptr, *m_move = nullptr, *m_sort = nullptr, *m_store = nullptr;
    QPushButton *m_card = nullptr; ///< "Excel kaart": the officials' card of the draw
    // Card options
    std::function<ui::PreviewForm *()> m_preview;
    std::function<void(const BiText &)> m_status;
    QCheckBox *m_logo = nullptr, *m_addResults = nullptr, *m_resultArea = nullptr, *m_certify = nullptr,
              *m_lapCounter = nullptr, *m_windCard = nullptr;
    QComboBox *m_font = nullptr;
    QLabel *m_fontLabel = nullptr;
    QPushButton *m_display = nullptr;
};

/// "Puntestand / Rugsteun": the team standings and the backup of the meeting file.
class StandingsPage : public QWidget {
public:
    StandingsPage(CaptureSession &session, std::function<ui::PreviewForm *()> preview, QWidget *parent = nullptr);
    void retranslate(Language l);
    void compute();
    void print();
    ui::Grid *grid() { return m_grid; }
    /// The folder the backup goes to.
    void setBackupFolder(const QString &folder);
    void backup();

private:
    QString t(const char16_t *af, const char16_t *en) const;
    /// The ticks, table and top count as set on the page.
    StandingsOptions options() const;
    CaptureSession &m_session;
    Language m_language = Language::Afrikaans;
    std::array<QCheckBox *, 5> m_ticks{};
    std::array<QRadioButton *, 2> m_table{};
    QWidget *m_top = nullptr;
    QLabel *m_topLabel = nullptr, *m_asAt = nullptr, *m_moment = nullptr, *m_relaysNote = nullptr;
    QLineEdit *m_topCount = nullptr;
    ui::Grid *m_grid = nullptr;
    QPushButton *m_compute = nullptr, *m_print = nullptr;
    bool m_computed = false;
    std::function<ui::PreviewForm *()> m_preview;

    QGroupBox *m_backupFrame = nullptr;
    QLabel *m_folderCaption = nullptr, *m_nameCaption = nullptr;
    QLineEdit *m_folder = nullptr, *m_name = nullptr;
    QPushButton *m_chooseFolder = nullptr, *m_backup = nullptr;
    QListWidget *m_files = nullptr;
    void listFiles();
};

} // namespace dovrin::meeting
