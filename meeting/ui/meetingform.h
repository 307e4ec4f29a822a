#pragma once

#include "meeting/domain/capture.h"
#include "meeting/ui/captureformstate.h"
#include "common/ui/bilingualform.h"
#include "common/ui/firstpaint.h"
#include "common/ui/formfwd.h"
#include "common/ui/moduleapp.h"

#include <QPointer>

#include <array>

class QGridLayout;
class QScrollArea;

namespace dovrin::meeting {

class AttemptsPanel;
class ExcelImportPanel;
class DrawPage;
class RecordHolderFrame;
class RecordsPage;
class HelpForm;
class StandingsPage;

/// The main form of the meeting program: the item list and the capture page. Everything it does
/// goes through the capture session; the form shows the session's grids.
class MeetingForm : public ui::BilingualForm {
    Q_OBJECT
public:
    explicit MeetingForm(const ui::ModuleStart &start, QWidget *parent = nullptr,
                         ui::Opening opening = ui::Opening::AtOnce);

    CaptureSession &session() { return m_session; }
    ui::PreviewForm *preview() const { return m_preview; }
    /// The preview form, made on first use.
    ui::PreviewForm *previewForm();
    DrawPage *drawPage() { return m_drawPage; }
    StandingsPage *standingsPage() { return m_standingsPage; }
    HelpForm *help() const { return m_help; }
    /// Shows the item at `row` after asking about unsaved results; false when the user cancelled.
    bool goToItem(int row);
    /// Save / Don't Save / Cancel for unsaved results; true when the caller may go on.
    bool settleUnsaved();
    /// Takes a timing file into the timing panel; a file refused says why and changes nothing.
    bool takeTimingFile(const QString &path);
    /// The status line: what the last write did, in the form's language.
    QString statusText() const;

protected:
    void retranslate() override;

private:
    // Each page is built, shown and translated in a file of its own: itemlistpage.cpp, capturepage.cpp,
    // timingpanel.cpp and addpanel.cpp; they share the one capture session and its showing.
    void openMeeting();
    void buildItemListPage(QWidget *page);
    void buildCapturePage(QWidget *page);
    void buildTimingPanel(QWidget *page);
    void buildAddPanel(QWidget *page);
    void buildHelp();
    void retranslateItemListPage();
    void retranslateCapturePage();
    void retranslateTimingPanel();
    void retranslateAddPanel();
    /// The loaded item marked in the item list and its copy, and made their current row.
    void markCurrentItem();
    /// The item list and its copy load the item of their current row, after asking about unsaved results.
    void followItemRow(ui::Grid *list);
    /// A help button closes the help when it is open, else opens it at its page.
    void toggleHelp(int topic);

    void showItemList();
    void showItem();
    void showGrids();
    /// Names the athlete of entry-grid row `row` (from 0) above the grids; nothing for no such row.
    void showAthleteOfRow(int row);
    void showTimingGrid();
    void showAddPanel();
    void showNavigation();
    void printFullFieldResult(bool all);
    void showItemResult();
    void showRecords();
    void editRecords();
    void entryEdited(int row, int col);
    void save();
    /// Reads the item list again when another program changed the programme, and names the items it
    /// renumbered, moved or took out; false when the item loaded is not on the programme.
    bool followProgramme();
    /// Loads the item at `row` of the list shown, where the programme on file has it now; what was
    /// typed is settled already.
    bool openItem(int row);
    /// "Plaas": a mark beyond the points table is placed only once confirmed; ties nothing decided are named.
    void place();
    void scratch();
    void special(const QString &code);
    void reportWrite(const WriteResult &r);
    /// Says why the first of these entrants' typed performance was refused.
    void reportRefused(const std::vector<int> &entrants);
    void chooseTimingFile();
    void addToEvent();
    void storeNewAthletes();
    void showStatus(const BiText &done);
    /// The side column of the capture page as wide as its widest control, so nothing in it is cut.
    void fitSideColumn();
    /// The capture grid the official last worked in (the entry grid until another is used).
    QWidget *workGrid() const;
    /// Puts the focus back in that grid, unless a panel or window the action opened holds it.
    void backToWork();
    void keepFocusInWork();
    /// The two capture grids share their width by what their shown columns need.
    void shareGridWidths();

    ui::ModuleStart m_start;
    CaptureSession m_session;
    CaptureFormState m_captureState;
    bool m_open = false;
    ui::UnsavedWork *m_unsaved = nullptr;
    bool m_filling = false;

    QLabel *m_meet = nullptr, *m_owner = nullptr;
    QLabel *m_status = nullptr; ///< object name "lblStatus"
    BiText m_statusText;
    QPushButton *m_language = nullptr, *m_exit = nullptr;
    QTabWidget *m_tabs = nullptr;
    DrawPage *m_drawPage = nullptr;
    StandingsPage *m_standingsPage = nullptr;
    RecordsPage *m_recordsPage = nullptr;
    RecordHolderFrame *m_recordHolder = nullptr;
    QPushButton *m_editRecords = nullptr;
    HelpForm *m_help = nullptr;
    std::array<QPushButton *, 4> m_helpButtons{};

    // Item list page
    ui::Grid *m_items = nullptr, *m_results = nullptr;
    QLabel *m_itemHeading1 = nullptr;
    QGroupBox *m_listOptions = nullptr;
    std::array<QRadioButton *, 3> m_het{};
    QPushButton *m_nameOrder = nullptr, *m_complete = nullptr, *m_reset = nullptr;
    QFrame *m_resetFrame = nullptr;
    QPushButton *m_resetThis = nullptr, *m_resetAll = nullptr;

    // Capture page
    QLabel *m_itemHeading0 = nullptr, *m_athlete = nullptr;
    ui::Grid *m_itemNumbers = nullptr; ///< object name "flxLys2"; the item list's copy
    std::array<QRadioButton *, 2> m_itemOptions{}; ///< OptItems
    QLineEdit *m_documentName = nullptr; ///< object name "txtItm"
    ui::Grid *m_available = nullptr, *m_entries = nullptr, *m_records = nullptr;
    QGroupBox *m_recordsFrame = nullptr;
    QPushButton *m_prev = nullptr, *m_next = nullptr, *m_jump = nullptr;
    QLineEdit *m_jumpBox = nullptr;
    QCheckBox *m_detail = nullptr; ///< object name "chkDet"
    QCheckBox *m_logo = nullptr; ///< object name "chkULogo"
    QPushButton *m_showResult = nullptr; ///< object name "cmdUitslag"
    QPushButton *m_fullData = nullptr; ///< object name "cmdDet"
    AttemptsPanel *m_attemptsPanel = nullptr;
    ExcelImportPanel *m_excelPanel = nullptr; ///< object name "fraExcelIn"
    QPushButton *m_excelImport = nullptr; ///< object name "cmdExcelInvoer"
    ui::PreviewForm *m_preview = nullptr;
    QGroupBox *m_resultOptions = nullptr;
    QPushButton *m_calculate = nullptr, *m_place = nullptr, *m_save = nullptr, *m_scratch = nullptr,
                *m_didNot = nullptr, *m_rebuild = nullptr, *m_order = nullptr, *m_recordUpdate = nullptr;
    QGroupBox *m_specialFrame = nullptr;
    std::array<QPushButton *, 6> m_specials{};
    QGroupBox *m_heatFrame = nullptr;
    std::array<QRadioButton *, 11> m_heats{};
    QGroupBox *m_timingFrame = nullptr;
    std::array<QRadioButton *, 3> m_timing{};
    QGroupBox *m_windFrame = nullptr;
    QLineEdit *m_wind = nullptr;
    QLabel *m_windLabel = nullptr;
    QPushButton *m_readAll = nullptr, *m_sameHeat = nullptr, *m_electronic = nullptr, *m_addAthletes = nullptr;
    QScrollArea *m_side = nullptr;
    QGridLayout *m_captureGrid = nullptr;
    QFrame *m_clockFrame = nullptr;
    QLabel *m_clock = nullptr;
    QPushButton *m_clockButton = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<QWidget> m_workGrid;

    // Timing panel
    QGroupBox *m_timingPanel = nullptr;
    std::array<QRadioButton *, 2> m_format{};
    QPushButton *m_chooseFile = nullptr, *m_readPlace = nullptr, *m_shrink = nullptr, *m_closeTiming = nullptr;
    ui::Grid *m_timingGrid = nullptr;
    std::array<QLabel *, 6> m_timingLabels{};
    QLabel *m_timingFileName = nullptr;

    // Add-athletes panel
    QGroupBox *m_addPanel = nullptr;
    QLabel *m_teamCaption = nullptr, *m_athleteCaption = nullptr;
    ui::Grid *m_teams = nullptr, *m_newAthletes = nullptr;
    std::array<QPushButton *, 4> m_addButtons{};
};

} // namespace dovrin::meeting
