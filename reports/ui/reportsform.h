#pragma once

#include "reports/domain/catalogue.h"
#include "reports/domain/mega.h"
#include "reports/domain/megascores.h"
#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"
#include "reports/domain/reportrun.h"
#include "common/ui/bilingualform.h"
#include "common/ui/moduleapp.h"

#include <QHash>
#include <QPointer>

#include <array>
#include <memory>
#include <set>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dovrin::ui {
class PreviewForm;
class Grid;
} // namespace dovrin::ui

namespace dovrin::reports {

class ReportsForm;
struct PagePart;

/// `ModReport`: what both main forms share for the whole run.
struct ReportsProgram {
    ui::ModuleStart start;
    Language ModuleLanguage = Language::Afrikaans;
    ReportData data;
    ReportCatalogue catalogue;
    GeneratorTable generators = GeneratorTable::builtIn();
    std::unique_ptr<ui::PreviewForm> preview;
    std::array<QPointer<ReportsForm>, 2> forms;
    bool previewWasActive = false;
    bool wordProcessorWarned = false;
    bool reportLeftoversRemoved = false; ///< once a run, where the paths were first read
    std::set<QString> problemsShown;
    /// Opens the word processor on a document; tests replace it.
    std::function<bool(const QString &program, const QString &document)> openDocument;

    ~ReportsProgram();
    ui::PreviewForm &framePreview();
};

/// The main report form: one instance per language, each with its own
/// option values; the language button hides it and shows its twin.
class ReportsForm : public ui::BilingualForm {
    Q_OBJECT
public:
    ReportsForm(const ui::ModuleStart &start, Language language, std::shared_ptr<ReportsProgram> program = {},
                QWidget *parent = nullptr);
    ~ReportsForm() override;

    /// `ReportFormActivate`: reloads every table, gives the pages their start values, refills the
    /// lists, names and clears the catalogue, repairs the meeting data and loads the Mega page.
    /// Back from the preview, the page shown and the reports marked stay: the family boxes of
    /// page 0 still ticked then run what they say, and a tab chosen meanwhile is not taken back.
    enum class Activation { Fresh, BackFromPreview };
    void activate(Activation kind = Activation::Fresh);
    /// The page options as values, read from the controls.
    ReportOptions readOptions() const;

    ReportsProgram &program() const { return *m_program; }
    RunState &runState() { return m_state; }
    const MegaPage &megaPage() const { return m_mega; }
    /// The twin of the other language (made on first use); hides this form and shows it.
    ReportsForm *switchLanguage();

    // Buttons, also for tests
    void showReports();
    void openInWordProcessor();
    void acceptPageSettings(int index);
    void showPageReports(int index);
    void markAllClick(const QString &button);

protected:
    void retranslate() override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Building the pages (reportspages.cpp)
    void buildPages();
    QWidget *buildOverviewPage();
    QWidget *buildTeamsPage();
    QWidget *buildScoresPage();
    QWidget *buildAnalysisPage();
    QWidget *buildMedalsPage();
    QWidget *buildMultiPage();
    QWidget *buildReprintPage();
    QWidget *buildStatisticsPage();
    QWidget *buildVictorPage();
    QWidget *buildPerformancePage();
    QWidget *buildMegaPage();
    /// Makes the frames and controls a page's table describes, in `parent`.
    void buildParts(QWidget *parent, const std::vector<PagePart> &parts);
    void addColumns(QHBoxLayout *row, const std::vector<PagePart> &columns);
    /// A page of columns side by side.
    QWidget *columnsPage(const std::vector<PagePart> &columns);
    void addEventGroups(int base, QWidget *parent, int columns, const char *markButton);
    void addTeamList(int index, QWidget *parent, const char *markButton);
    void addProgrammeList(int index, QWidget *parent, const char *markButton);
    void addMarkButton(QWidget *parent, const char *name, const QString &tip);
    void addPageButtons(int index, QWidget *parent);
    void addPlaceWeights(QWidget *parent);
    /// How a report family's box on page 0 is ticked ("%1" for its caption).
    QString familyBoxTip() const;
    QCheckBox *addCheck(const QString &name, QWidget *parent, const char16_t *af, const char16_t *en,
                        const char16_t *tipAf = nullptr);
    QButtonGroup *addOptions(const QString &name, QWidget *parent,
                             const std::vector<std::pair<const char16_t *, const char16_t *>> &captions,
                             bool vertical = true);
    QLineEdit *addTextBox(const QString &name, QWidget *parent, const char16_t *af, const char16_t *en);
    void connectHandlers();

    void writeOptions(ReportOptions o);
    void updateMarkCaptions(const QString &caption);
    void fillLists();
    void fillMegaGrids();
    /// The group editor's handlers: count, delete, save.
    void wireMegaEditor();
    void showMegaGroups();
    void showMegaTeams();
    void showMegaScores();
    /// The run's Mega results print this form's Mega page.
    void registerMegaReport();
    void printMegaResults(int mode);
    void reportProblems();
    void updateEnabled();
    void runReports();
    void markPageReports(int pressedPage, bool display);
    /// Both page buttons first: nothing without teams, athletes and entries; then the hidden programme list follows the
    /// shown one.
    bool preparePageButton();
    /// Says that the chosen pages give nothing to print.
    void sayNothingToPrint();
    /// The folder paths could not be read, and what therefore did not happen.
    void sayPathsUnread(const QString &outcome);
    /// The control a preview was asked from keeps the focus through the run and the reload after
    /// the preview: both hide what it stands on for a while, and Qt would give the focus to the
    /// language button, where one Space switches the form's language.
    void rememberFocusForPreview();
    void giveFocusBackFromPreview();

    // Handlers of the options
    void groupChoiceToggled(bool ticked);
    void eventChoiceToggled(bool ticked);
    void teamChoiceToggled(bool ticked);
    void placeScoresTeams(int leftTwips);
    /// The Scores page's groups or items choice: ticked, its frame in front, the other choice unticked and
    /// the teams beside it; unticked, its frame hidden. The other's frame goes either way.
    void toggleScoresChoice(bool ticked, const QString &frame, const QString &otherFrame, const QString &otherCheck,
                            int teamsLeftTwips);

    std::shared_ptr<ReportsProgram> m_program;
    ui::ModuleStart m_start;
    RunState m_state;
    MegaPage m_mega;
    int TeamListLast = -1;
    bool m_activated = false;
    bool m_activationPending = false;
    QPointer<QWidget> m_focusBeforePreview;

    QTabWidget *m_tabs = nullptr;
    QPushButton *m_language = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_meet = nullptr;
    QLabel *m_owner = nullptr;
    QLabel *m_status = nullptr; ///< what the last "Stel" marked

    QHash<QString, QCheckBox *> m_checks;
    QHash<QString, QButtonGroup *> m_groups;
    QHash<QString, QLineEdit *> m_texts;
    /// The controls of the report options, in the order of optionFields' maps: bound once the pages
    /// stand, so that an option whose control is missing stops the form at its start, not a report.
    std::vector<QCheckBox *> m_optionChecks;
    std::vector<QButtonGroup *> m_optionGroups;
    std::vector<QLineEdit *> m_optionTexts;
    void bindOptionControls();
    QHash<QString, QWidget *> m_frames;
    QHash<QString, QPushButton *> m_markButtons;
    std::array<QCheckBox *, kEventGroupBoxes> m_eventGroupBoxes{};
    std::array<QCheckBox *, 10> m_reportFamilyBoxes{};
    std::array<QListWidget *, kTeamLists> m_teamLists{};
    std::array<QListWidget *, kProgrammeLists> m_programmeLists{};
    std::array<QPushButton *, 9> m_acceptButtons{};
    std::array<QPushButton *, 9> m_pageDisplayButtons{};
    QListWidget *m_itemNumberList = nullptr;
    QPushButton *m_displayButton = nullptr;
    QPushButton *m_wordButton = nullptr;
    QListWidget *m_reportList = nullptr;
    QProgressBar *m_reportProgress = nullptr;
    QProgressBar *m_allReportsProgress = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_megaMessage = nullptr;
    QLabel *m_methodLabel = nullptr;
    QTableWidget *m_groupGrid = nullptr;
    ui::Grid *m_teamGrid = nullptr;
    QTableWidget *m_scoreGrid = nullptr;
    std::vector<MegaScoreRow> m_megaRows; ///< the scores of the last generation
    QLineEdit *m_groupCountBox = nullptr;
    QLineEdit *m_resultsPerTeamBox = nullptr;
    QPushButton *m_groupsButton = nullptr;
    QPushButton *m_reportButton = nullptr;
    int m_pSpanLeft = 4300;
    int m_scoresOrigin = 0; ///< where 4300 twips stand on the scores page

public:
    /// The x of a prescribed left position (twips) of the scores page's selection frames.
    int scoresLeft(int twips) const { return m_scoresOrigin + (twips - 4300) / 15; }

    friend class ReportsFormTest;
};

} // namespace dovrin::reports
