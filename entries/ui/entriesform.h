#pragma once

#include "entries/domain/athletes.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teams.h"
#include "common/ui/bilingualform.h"
#include "common/ui/firstpaint.h"
#include "common/ui/formfwd.h"
#include "common/ui/moduleapp.h"
#include "common/ui/statusline.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QShortcut;

namespace dovrin::entries {

class AnalysisTab;
class DrawTab;
class EntryGrid;
class ImportTab;
class GeneralMailFrame;
class StickersTab;
class TeamListFrame;

/// The main form of the entries program: the teams with their relays and
/// handicap factors, and the athletes with their entries. Both languages' texts live here; the
/// language button re-applies them without reloading data.
class EntriesForm : public ui::BilingualForm {
    Q_OBJECT
public:
    explicit EntriesForm(const ui::ModuleStart &start, QWidget *parent = nullptr,
                         ui::Opening opening = ui::Opening::AtOnce);
    ~EntriesForm() override;

    const MeetData &data() const { return m_data; }
    int currentTeam() const { return m_currentTeam; }
    long long currentAthleteNo() const { return m_currentAthleteNo; }
    ui::PreviewForm *preview() const { return m_preview; }
    DrawTab *drawTab() const { return m_drawTab; }
    ImportTab *importTab() const { return m_importTab; }
    StickersTab *stickersTab() const { return m_stickers; }
    TeamListFrame *teamListFrame() const { return m_teamListFrame; }
    GeneralMailFrame *mailFrame() const { return m_mailFrame; }
    /// The numbers of the teams marked on the Spanne tab, in grid order.
    std::vector<int> markedTeams() const;

    /// Team details, team name, relay ticks or a new team not saved yet.
    bool teamDirty() const;
    /// Athlete cells, entry ticks, typed best performances or a new athlete not saved yet.
    bool athleteDirty() const;

protected:
    void retranslate() override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Start and activation
    void mainFormLoad();
    void mainFormActivate();
    void reportOpenProblems();
    /// The team lists, the first team's athletes and the entry grids, read again.
    /// Reads the teams again and stands on team `standOn` where it is listed, else on the first.
    void refreshTeamAthleteItems(int standOn = 0);
    void buildTeamsTab(QWidget *page);
    void buildAthletesTab(QWidget *page);
    void retranslateTeamsTab();
    void retranslateAthletesTab();
    /// Runs a write; a failure of the data layer is shown and the lists are read again.
    /// A gender letter typed into the athletes grid must be one of the language's letters for the
    /// row's age; otherwise the user is told what the letters mean and the cell keeps its letter.
    bool acceptGenderLetter(int row, const QString &letter);
    bool guarded(const std::function<void()> &write);
    /// Asks how to save over another program's changes; none when the user cancels the save.
    std::optional<db::OnConflict> conflictChoice(const QString &table, const std::vector<db::FieldConflict> &conflicts);
    /// Asks about both tabs' unsaved work; false when the user cancels.
    bool resolveUnsavedWork();
    /// The same and the sticker layout, before the program ends.
    bool resolveAllUnsavedWork();
    void setUpUnsavedWork();
    void discardTeamEdits();
    void discardAthleteEdits();

    // Teams (Spanne tab)
    void showTeamFields(int standOn = 0);
    void selectTeam(int index);
    void newTeamRow();
    bool onSaveTeam();
    void onDeleteTeam();
    void markAllTeams();
    QString markTeamsCaption() const;
    /// Only the mark column and "Merk" mark a team; picking it does not.
    void toggleTeamMark(ui::Grid *grid, int row);
    void showTeamBoxes(const Team &team);
    void clearTeamBoxes();
    /// The team grid row whose details the boxes show, or -1.
    int shownTeamRow() const;
    void registerAllRelays();
    void saveAllTeamRelays();
    void showProgrammeItems();
    void showAllItems();
    void resetHandicapFactors();
    void setHandicapByTeamSize();
    void refreshHandicapBox();
    void printTeamAbbreviations();
    void showTeamListOptions();
    void showGeneralMail();
    ui::Grid *teamGrid(int index) const;
    void connectTeamGrid(ui::Grid *grid, int index);

    // Athletes (Atlete tab)
    void fillTeamAthletesGrid();
    void selectAthleteRow();
    void newAthleteRow();
    void sortAthletes();
    bool onSaveAthlete();
    void afterAthleteSaved(int row, const AthleteGridRow &saved, const SavedAthlete &result);
    /// The row whose entries the entry grid shows (the row a save writes), or the current row.
    int shownAthleteRow() const;
    /// What the athletes grid rows were loaded from, to tell edits apart.
    void rememberLoadedAthletes();
    /// After a corrected gender or age: lists the entries that no longer fit and asks whether those
    /// without results go (into `drop`). False when the user cancels the save.
    bool askAboutEntriesNotFitting(const AthleteGridRow &row, std::vector<long long> &drop);
    /// A vest number that another athlete of the team wears: asks whether to save it all the same.
    bool confirmVestNumber(const AthleteGridRow &row, const Athlete *loaded);
    void onDeleteAthlete();
    void moveAthleteToOtherTeam();
    QString teamMoveCaption() const;
    void startAthleteCombine();
    void onCombineAthletes();
    void hideCombineFrame();
    void unlinkAthletes();
    void enterCombinedEvent();
    /// The team has its 999 athletes: no further one can be added.
    void tellTeamFull();
    void tellAgeRefused(const AthleteGridRow &row);
    AthleteGridRow athleteRow(int row) const;
    void setAthleteRow(int row, const QStringList &cells);
    int athleteRowOfNumber(long long number) const;

    // Entry grids
    void fillEntryGrid();
    void fillAthleteEntries();
    void fillRelayEntries(int team);
    /// The athlete and group the athlete grid is filled for.
    QString entriesKey() const;
    void updateCounter();

    void toggleHelp(int index);
    /// Says in the status line what a save stored; kept in both languages for a switch.
    void showStatus(const BiText &done);

    ui::ModuleStart m_start;
    MeetData m_data;
    Language m_shownLanguage;

    // Form state
    int m_currentTeam = 0;
    int m_nextTeamNumber = 1;
    /// Numbers of the team rows added and not saved yet; the team grids' rows are keyed by team number.
    QSet<int> m_unsavedTeams;
    /// The team whose details the boxes show, as loaded (Nommer is provisional for a new row).
    Team m_shownTeam;
    QHash<long long, Athlete> m_loadedAthletes; // rowid -> record as listed
    ui::UnsavedWork *m_teamWork = nullptr;
    ui::UnsavedWork *m_athleteWork = nullptr;
    ui::UnsavedWork *m_layoutWork = nullptr; ///< the sticker layout grid
    bool m_rowMoving = false; ///< a grid's current row is moving while its guard asks
    bool m_allTeamsMarked = false;
    bool m_programmeItemsOnly = false;
    QString m_currentAthleteGender = u" "_qs;
    QString m_currentAthleteLetter;
    int m_currentAthleteAge = 0;
    long long m_currentAthleteNo = 0;
    int m_nextRunningNumber = 1;
    int m_enteredEventCount = 0;
    /// Whose entries the grids hold, so that a save writes them only for that athlete or team.
    long long m_athleteEntriesOf = -1;
    QString m_athleteEntriesKey;
    int m_relayEntriesOf = -1;
    bool m_filling = false;

    bool m_teamMovePending = false;
    int m_moveFromTeam = 0;
    long long m_moveFromAthleteNo = 0;
    QStringList m_movedAthleteRow;
    int m_combineFirstRow = -1;

    // Main form
    QTabWidget *m_tabs = nullptr;
    QLabel *m_meet = nullptr;
    QLabel *m_owner = nullptr;
    std::unique_ptr<ui::StatusLine> m_status;
    QPushButton *m_language = nullptr;
    QPushButton *m_exit = nullptr;
    ui::PreviewForm *m_preview = nullptr;
    AnalysisTab *m_analysis = nullptr;
    DrawTab *m_drawTab = nullptr; // Loting tab
    ImportTab *m_importTab = nullptr; // Invoer tab
    StickersTab *m_stickers = nullptr; // Plakkers tab
    ui::Grid *m_stickerTeams = nullptr; // object name "flxSpan2"
    TeamListFrame *m_teamListFrame = nullptr; // object name "fraSLys"
    GeneralMailFrame *m_mailFrame = nullptr; // object name "fraEposA"

    // Spanne tab
    ui::Grid *m_teamsTeams = nullptr; // object name "flxSpan1"
    EntryGrid *m_relays = nullptr; // object name "flxItems1"
    QLabel *m_relaysCaption = nullptr;
    struct Box {
        QLabel *label;
        QLineEdit *edit;
        QShortcut *shortcut; ///< reaches the box where its caption has no letter left
    };
    Box m_kleure{}, m_vrgee{}, m_adres1{}, m_adres2{}, m_town{}, m_pkode{}, m_bestuurder{}, m_tel{}, m_self{}, m_epos{},
        m_fax{};
    QPushButton *m_newTeam = nullptr, *m_saveTeam = nullptr, *m_deleteTeam = nullptr, *m_markTeams = nullptr,
                *m_abbreviations = nullptr, *m_progRelays = nullptr, *m_allRelays = nullptr, *m_registerAll = nullptr,
                *m_regAll = nullptr, *m_ratioOne = nullptr, *m_setRatio = nullptr, *m_help0 = nullptr,
                *m_teamList = nullptr, *m_email = nullptr;
    QProgressBar *m_teamListProgress = nullptr;
    QFrame *m_helpFrame0 = nullptr;
    QLabel *m_helpText0 = nullptr;

    // Atlete tab
    ui::Grid *m_athleteTeams = nullptr; // object name "flxSpan0"
    ui::Grid *m_athletes = nullptr; // object name "flxAtleet"
    EntryGrid *m_items = nullptr; // object name "flxItems0"
    QLabel *m_name = nullptr; // object name "lblNaam"
    QLabel *m_counter = nullptr; // object name "lblItm"
    QPushButton *m_newAthlete = nullptr, *m_saveAthlete = nullptr, *m_deleteAthlete = nullptr, *m_sort = nullptr,
                *m_teamMove = nullptr, *m_combine = nullptr, *m_unlink = nullptr, *m_multiEvent = nullptr,
                *m_progItems = nullptr, *m_allItems = nullptr, *m_help1 = nullptr, *m_combineDone = nullptr,
                *m_combineCancel = nullptr;
    QFrame *m_combineFrame = nullptr;
    QLabel *m_combineText = nullptr;
    QFrame *m_moveFrame = nullptr;
    QLabel *m_moveText = nullptr;
    QFrame *m_helpFrame1 = nullptr;
    QLabel *m_helpText1 = nullptr;
};

} // namespace dovrin::entries
