#pragma once

#include "programme/domain/analysis.h"
#include "programme/domain/generator.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/records.h"
#include "programme/domain/recordsets.h"
#include "ui/bilingualform.h"
#include "ui/moduleapp.h"

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QProgressBar;

namespace dovrin::ui {
class FrmPP;
class Grid;
class UnsavedWork;
} // namespace dovrin::ui

namespace dovrin::programme {

class ExchangeTab;

/// The main form of the programme program (frmAfr2 / frmEng2): the programme grid with its event
/// editor, record sets and records, and the programme generator. The grid is a working copy that
/// reaches AtlD40 only through "Stoor"; an activation refills it only while it holds no edit.
class ProgrammeForm : public ui::BilingualForm {
    Q_OBJECT
public:
    explicit ProgrammeForm(const ui::ModuleStart &start, QWidget *parent = nullptr);
    ~ProgrammeForm() override;

    const ProgrammeData &data() const { return m_data; }
    bool programmeChanged() const { return m_changed; }
    int editorMode() const { return m_editorMode; }
    ProgrammeRows gridRows() const;
    const ItemList &itemList() const { return m_itemList; }

    // Commands, as the buttons run them (public for the form tests).
    bool SaveProgramme();
    void ReloadProgramme();
    void MainFormActivate();
    /// The question before unsaved edits are left; true when the program may end.
    bool mayEnd();
    void DisplaySelectedDocument();
    void OpenDocumentInEditor();
    void ReadAnalysisData();
    ui::FrmPP *preview() const { return m_preview; }
    const Analysis &analysis() const { return m_analysis; }
    ExchangeTab *exchangeTab() const { return m_exchange; }
    /// Puts rows in place of the programme grid as unsaved edits and shows the Compile page.
    void replaceProgrammeRows(const ProgrammeRows &rows);

protected:
    void retranslate() override;
    void changeEvent(QEvent *event) override;

private:
    void buildCompileTab(QWidget *page);
    void buildRecordsTab(QWidget *page);
    void buildGeneratorTab(QWidget *page);
    void buildPrintTab(QWidget *page);
    void buildAnalysisTab(QWidget *page);
    void retranslatePrintTabs();
    void retranslateCompileTab();
    void retranslateRecordsTab();
    void retranslateGeneratorTab();
    bool guarded(const std::function<void()> &write);

    // Compile tab
    void setGridRows(const ProgrammeRows &rows, int currentRow = 1);
    ProgrammeGridRow gridRow(int row) const;
    void setGridRow(int row, const ProgrammeGridRow &cells);
    void fillProgrammeGrid();
    void showFrame(QWidget *frame);
    void ShowSelectedEvent();
    void fillItemCombo(bool selectFirst);
    void selectAge(int age);
    int currentAge() const;
    void writeEditorInto(ProgrammeGridRow &row) const;
    void NewEvent();
    void EndNewEvents();
    void ClearEvents();
    void DeleteEvent();
    void ModifyEvent();
    void CompleteModify();
    void AddEventToGrid();
    void genderChosen(bool male);
    void ageChosen();
    void StartMove();
    void EndMove();
    void moveClick(int row);
    void OpenRenumber();
    void RenumberEvents();
    void CloseRenumber();
    void DisplayOrder(int order);

    // Record box
    void fillRecordBoxLists(const std::vector<RecordSetRow> &sets);
    void ReadEventRecord();
    void StoreEventRecord();
    void forgetEventRecord();

    // Records tab
    void FillRecordSetList();
    std::vector<RecordSetRow> recordSetRows() const;
    void NewRecordSet();
    void DeleteRecordSet();
    bool SaveRecordSets();
    void ShowRecordSet();
    void ToggleProgrammeEvents();
    bool SaveSetRecords();
    /// Saves whatever holds edits: the programme, the record-set list, the records grid.
    bool saveAll();
    void RecordsExportMessage();
    void fillRecordGridTexts();
    /// The records grid as it stands, edits not yet saved included.
    std::vector<RecordGridRow> shownRecordRows() const;

    // Print and Analyze tabs
    void chooseDocument(int index);
    void resetPrintTab();
    void showDayChoice();
    void showNameForms();
    void endHalfDoneMove();
    void FillAnalysisGrid();
    void showAnalysis();

    // Generator tab
    void CreateProgramme(int index);
    void showItemList();
    void showTemplate();
    HeatSizes heatSizes() const;

    ui::ModuleStart m_start;
    ProgrammeData m_data;
    Language m_shownLanguage;

    bool m_changed = false; // ProgrammeChanged
    int m_editorMode = 1;
    bool m_moveMode = false;
    int m_moveStep = 0;
    int m_moveFromRow = 0;
    int m_deletedRow = 0;
    int m_selectedAge = 0;
    bool m_male = true; // SelectedGender
    bool m_filling = false;
    std::vector<int> m_itemNumbers; // cmbTV
    std::vector<int> m_boxSets;     // cmbPrekR
    std::optional<EventRecord> m_foundRecord;
    std::vector<int> m_removedSets; // DeletedRecordSets
    bool m_setsChanged = false;     // the set list holds edits not saved
    bool m_recordsChanged = false;  // the records grid holds edits not saved
    bool askDropChanges();
    std::vector<RecordGridRow> m_recordRows;
    bool m_programmeEventsOnly = false;
    ItemList m_itemList;

    ui::UnsavedWork *m_unsaved = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_meet = nullptr;
    QLabel *m_owner = nullptr;
    QLabel *m_status = nullptr; // lblStatus
    BiText m_statusText;
    QPushButton *m_language = nullptr;
    QPushButton *m_exit = nullptr;

    // Compile tab
    ui::Grid *m_grid = nullptr; // flxProg
    QGroupBox *m_editor = nullptr; // fraData
    QLabel *m_numberLabel = nullptr, *m_subLabel = nullptr, *m_timeLabel = nullptr, *m_dayLabel = nullptr,
           *m_genderLabel = nullptr, *m_ageLabel = nullptr, *m_itemLabel = nullptr, *m_levelLabel = nullptr,
           *m_pointLabel = nullptr, *m_pointNote = nullptr, *m_ampLabel = nullptr;
    QLineEdit *m_number = nullptr, *m_sub = nullptr, *m_time = nullptr, *m_point = nullptr;
    QComboBox *m_day = nullptr, *m_age = nullptr, *m_item = nullptr, *m_level = nullptr;
    QRadioButton *m_genderMale = nullptr, *m_genderFemale = nullptr, *m_ampAll = nullptr, *m_ampOfficial = nullptr;
    QStackedWidget *m_frames = nullptr;
    QWidget *m_action = nullptr, *m_new = nullptr, *m_modify = nullptr, *m_moveEnd = nullptr, *m_renumber = nullptr;
    QPushButton *m_clear = nullptr, *m_add = nullptr, *m_move = nullptr, *m_delete = nullptr, *m_renum = nullptr,
                *m_wysig = nullptr, *m_volg = nullptr, *m_save = nullptr, *m_reload = nullptr;
    QPushButton *m_update = nullptr, *m_cancel = nullptr, *m_complete = nullptr, *m_endMove = nullptr;
    QLabel *m_newNote = nullptr, *m_modifyNote = nullptr, *m_moveNote1 = nullptr, *m_moveNote2 = nullptr,
           *m_moveNote3 = nullptr;
    QRadioButton *m_renumAll = nullptr, *m_renumSeries = nullptr;
    QGroupBox *m_series = nullptr;
    QLabel *m_beginLabel = nullptr, *m_endLabel = nullptr, *m_newBeginLabel = nullptr;
    QLineEdit *m_begin = nullptr, *m_end = nullptr, *m_newBegin = nullptr;
    QCheckBox *m_keepSubs = nullptr;
    QPushButton *m_renumGo = nullptr, *m_renumExit = nullptr;
    QGroupBox *m_display = nullptr; // fraDisp
    std::vector<QRadioButton *> m_orders;
    QPushButton *m_closeDisplay = nullptr;
    QGroupBox *m_recordBox = nullptr; // fraPRek
    QLabel *m_boxSetLabel = nullptr;
    QComboBox *m_boxSet = nullptr;
    std::vector<QLabel *> m_boxLabels;
    std::vector<QLineEdit *> m_boxTexts;
    QPushButton *m_boxRead = nullptr, *m_boxStore = nullptr;

    // Records tab
    QStackedWidget *m_recordPages = nullptr;
    QGroupBox *m_setFrame = nullptr;    // fraStel
    QGroupBox *m_recordFrame = nullptr; // fraRek
    ui::Grid *m_sets = nullptr;         // flxRekords
    ui::Grid *m_records = nullptr;      // flxRek
    QPushButton *m_setNew = nullptr, *m_setDelete = nullptr, *m_setSave = nullptr, *m_setShow = nullptr,
                *m_setExport = nullptr, *m_setImport = nullptr;
    QLineEdit *m_setFile = nullptr;
    QPushButton *m_recordItems = nullptr, *m_recordSelect = nullptr, *m_recordSave = nullptr;

    // Print tab
    ui::FrmPP *m_preview = nullptr;
    std::vector<QRadioButton *> m_documents; // optDPR
    QWidget *m_recordFields = nullptr;       // fraRAction
    QLabel *m_recordFieldsNote = nullptr;
    std::vector<QCheckBox *> m_fieldBoxes;   // Check1
    QLabel *m_analysisSteps = nullptr;       // fraAnal
    QGroupBox *m_programmeOptions = nullptr; // fraPAction
    std::vector<QRadioButton *> m_printKinds;   // optPrt
    QGroupBox *m_gate = nullptr;                // fraGate
    QCheckBox *m_alternativeLanguage = nullptr; // chkTaal
    std::vector<QCheckBox *> m_nameBoxes;       // chkPopt
    QGroupBox *m_nameForm = nullptr;            // fraVoor
    std::vector<QRadioButton *> m_nameForms;    // optVol
    QLabel *m_placesLabel = nullptr;
    std::vector<QRadioButton *> m_places;       // optPlace
    QLabel *m_recordsLabel = nullptr;
    std::vector<QRadioButton *> m_recordOptions; // optRec
    QGroupBox *m_recordDateFrame = nullptr;      // fraRDat
    std::vector<QRadioButton *> m_recordDates;   // optRDat
    QGroupBox *m_days = nullptr;                 // fraDae
    QCheckBox *m_allDays = nullptr;              // chkDDae
    QComboBox *m_dayChoice = nullptr;            // cmbDDae
    QLabel *m_dayChoiceLabel = nullptr;          // lblDDag
    QGroupBox *m_printOrder = nullptr;           // Frame2
    std::vector<QRadioButton *> m_printOrders;   // optDisp1
    QLabel *m_fontLabel = nullptr;
    QComboBox *m_font = nullptr;             // cmbFont
    QPushButton *m_view = nullptr, *m_edit = nullptr;
    QProgressBar *m_printBar = nullptr;      // proBar
    QString m_shownSetName, m_shownSetSymbol; // the set the records grid shows

    ExchangeTab *m_exchange = nullptr; // the Import/Export page

    // Analyze tab
    Analysis m_analysis;
    ui::Grid *m_anal = nullptr;              // flxAnal
    QPushButton *m_read = nullptr;           // cmdLees
    std::vector<QRadioButton *> m_analOrders; // optAOrde
    std::vector<QLabel *> m_analCaptions, m_analValues;

    // Generator tab
    std::vector<QPushButton *> m_genButtons;
    QLabel *m_startLabel = nullptr;
    QLabel *m_relayNote = nullptr; ///< the generator leaves relays out, and says so
    QLineEdit *m_startTime = nullptr; // txtBeg
    std::vector<QRadioButton *> m_bands;
    ui::Grid *m_template = nullptr;  // flxNitems
    ui::Grid *m_items = nullptr;     // flxItemList
    ui::Grid *m_heatSizes = nullptr; // flxNBane
    ui::Grid *m_order0 = nullptr, *m_order1 = nullptr, *m_fieldPoints = nullptr;
    QLabel *m_order0Label = nullptr, *m_order1Label = nullptr;
    std::vector<QCheckBox *> m_genOptions;
    QLabel *m_trackLabel = nullptr, *m_blockLabel = nullptr, *m_blocksLabel = nullptr;
    QLineEdit *m_trackMinutes = nullptr, *m_fieldBlock = nullptr, *m_blocks = nullptr;
};

} // namespace dovrin::programme
