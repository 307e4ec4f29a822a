#pragma once

#include "common/core/language.h"
#include "crosscountry/domain/raceclocks.h"
#include "crosscountry/domain/linkdata.h"
#include "crosscountry/domain/racefile.h"
#include "common/ui/bilingualform.h"
#include "common/ui/formtexts.h"

#include <QPushButton>
#include <QTime>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>

class QComboBox;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace dovrin::ui {
class PreviewForm;
class UnsavedWork;
} // namespace dovrin::ui

namespace dovrin::crosscountry {

class BackupFrame;
class StickerPanel;
class LinkTab;
class ReportsTab;
class TeamImportPanel;

/// What the form and its tabs share for the run: the files, the clocks and the capture counter.
struct RaceState {
    QString programFolder;
    QString owner;
    std::unique_ptr<RaceFile> file;
    RaceClocks clocks;
    int savedUpTo = 0;
    std::function<QTime()> now = [] { return QTime::currentTime(); };
};

/// The main form of the race program. The language button re-applies its texts in place.
class RaceForm : public ui::BilingualForm {
    Q_OBJECT
public:
    RaceForm(std::shared_ptr<RaceState> state, Language language, QWidget *parent = nullptr);
    ~RaceForm() override;

    /// Opens the files and fills every tab from them; throws db::Error when a file cannot be opened.
    void load();
    /// Einde/Exit and closing: asks about everything typed or captured and not yet stored.
    bool mayEnd();
    /// Asks about every tab's unsaved work (Save / Don't Save / Cancel); false when cancelled.
    bool resolveUnsavedWork();

    // Operations of the buttons, reachable for tests.
    void tickClocks();
    void startGroup();
    void startAll();
    void setStartTimes();
    void adjustClock(int sign);
    void registerPlace();
    void groupIn();
    void remark();
    /// Stores the places captured since the last save; false when the write failed.
    bool savePlaces(bool tell = false);
    void deleteLastPlace();
    void deleteAllPlaces();
    /// Stores the race header and the groups; false when the write failed. `tell`: says what was
    /// saved (the Save button).
    bool saveSetup(bool tell = false);
    void newTeam();
    void deleteTeam();
    /// Stores the team grid; false when the write failed.
    bool saveTeams(bool tell = false);
    void newAthlete();
    void deleteAthlete();
    /// Stores the athlete grid; false when the write failed.
    bool saveAthletes(bool tell = false);
    /// English form: the athletes of every listed team, team by team, each with its team's name and abbreviation.
    void listAllTeamAthletes();
    /// English form: prints the athlete grid as it stands and writes it to "List.doc".
    void printAthleteList();
    ui::PreviewForm *preview() const { return m_pp; }
    /// The preview form, made at its first use.
    ui::PreviewForm *ensurePreview();
    /// Prints the times list of the range in the two boxes and moves the range on to the places taken since.
    void printTimesList();
    /// The word processor of the race header.
    QString wordProcessor() const { return m_word; }
    ReportsTab *reportsTab() const { return m_reports; }
    /// Orders the athlete rows by the current column; nothing is written.
    void sortAthletes();
    /// What a maintenance button clears, or the backup frame it opens.
    enum class Maintenance { Results, Athletes, Teams, Duplicates, Backup, Restore };
    /// Clears what `what` names after asking (the duplicates go without a question), or opens the
    /// backup frame for a backup or a restore.
    void clearRaceData(Maintenance what);
    /// Continue in the backup frame: the backup or the restore it was opened for.
    void backupRaceDatabase();

    QTabWidget *tabs() const { return m_tabs; }
    QTableWidget *headerGrid() const { return m_headerGrid; }
    QTableWidget *groupGrid() const { return m_groupGrid; }
    QLineEdit *groupCount() const { return m_groupCountBox; }
    QTableWidget *clockGrid() const { return m_clockGrid; }
    /// The group starts as the clock grid shows them, for linking, results and documents alike.
    GroupStarts groupStarts() const;
    QTableWidget *placeGrid() const { return m_placeGrid; }
    ui::UnsavedWork *placesWork() const { return m_placesWork; }
    ui::UnsavedWork *setupWork() const { return m_setupWork; }
    QTableWidget *teamGrid() const { return m_teamGrid; }
    QTableWidget *athleteGrid() const { return m_athleteGrid; }
    QComboBox *groupChoice() const { return m_groupBox; }
    QLineEdit *masterClock() const { return m_masterClockBox; }
    QLineEdit *groupInCount() const { return m_groupInCountBox; }
    QLineEdit *remarkText() const { return m_remarkBox; }
    QLineEdit *stepText() const { return m_stepBox; }
    QLabel *savedLabel() const { return m_savedLabel; }
    QLabel *inLabel() const { return m_inLabel; }
    QLineEdit *printFrom() const { return m_printFromBox; }
    QLineEdit *printTo() const { return m_printToBox; }
    /// What the last action of the Time Capture tab did, or why it did nothing.
    QLabel *timeStatus() const { return m_timeStatus; }
    QWidget *maintenanceFrame() const { return m_maintenanceFrame; }
    BackupFrame *backupFrame() const { return m_backupFrame; }
    /// "Plakkers"/"Stickers": lists the teams and shows the sticker panel (not without teams).
    void showStickers();
    StickerPanel *stickerPanel() const { return m_stickers; }
    LinkTab *linkTab() const { return m_link; }
    /// Import on the team panel: the workbook import panel takes the place of the athlete grid.
    void showTeamImport();
    TeamImportPanel *importPanel() const { return m_importPanel; }

protected:
    void retranslate() override;

private:
    void build();
    QWidget *buildControlTab();
    QWidget *buildAthletesTab();
    QWidget *buildTimeTab();
    QWidget *buildMaintenance(QWidget *parent);
    void emptyClearedGrids(Maintenance cleared);
    void relistStoredPlaces();
    void fillGroups(const QVector<AgeGroup> &groups);
    void fillAthletesOfTeam(int row);
    void listTeams();
    void takePlace(const QString &time);
    void showCounters();
    /// Says on the Time Capture tab's status line what an action did.
    void tellTime(const QString &text);
    /// Runs a time capture action that answers in a box, then gives the focus back to the control
    /// the official was on (the places grid, on its cell): a desktop may leave the form without
    /// one while the box is up and then start it on its first control, the race clock.
    void keepingTheFocus(const std::function<void()> &action);
    void storeStart(int slot, double secs, const QString &begin);
    bool guard(const std::function<void()> &write);

    /// A button whose caption follows the language.
    QPushButton *button(QWidget *parent, const char16_t *af, const char16_t *en);
    /// The same, running `action` when it is clicked.
    template <typename Action>
    QPushButton *button(QWidget *parent, const char16_t *af, const char16_t *en, Action action)
    {
        QPushButton *b = button(parent, af, en);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    }
    /// A page's unsaved work: written by `save`, named `af`/`en` in the question, and marked when a
    /// cell of `grids` is typed in (fills by the form do not count).
    ui::UnsavedWork *gridWork(std::initializer_list<QTableWidget *> grids, std::function<bool()> save,
                              const char16_t *af, const char16_t *en);
    void relabelGroups();
    /// Says that team row `row` lacks its name (or abbreviation) and puts the cursor on that cell.
    void refuseTeamRow(int row, bool noName);
    /// Says in a message what a save wrote: `count` rows, with the file's name for %2.
    void tellSaved(int count, BiText one, BiText many, BiText none);
    void showLanguageParts();

    std::shared_ptr<RaceState> m_state;
    ui::FormTexts m_texts;
    QVector<AgeGroup> m_groups; ///< as last read, for the group labels of the current language
    QPushButton *m_printAthletes = nullptr, *m_selectAll = nullptr;

    QTabWidget *m_tabs = nullptr;
    QLabel *m_ownerLabel = nullptr;
    QTableWidget *m_headerGrid = nullptr, *m_groupGrid = nullptr, *m_clockGrid = nullptr, *m_placeGrid = nullptr,
                 *m_teamGrid = nullptr, *m_athleteGrid = nullptr;
    QLineEdit *m_groupCountBox = nullptr, *m_masterClockBox = nullptr, *m_stepBox = nullptr,
              *m_groupInCountBox = nullptr, *m_remarkBox = nullptr;
    QLineEdit *m_printFromBox = nullptr, *m_printToBox = nullptr;
    QComboBox *m_groupBox = nullptr;
    QLabel *m_timeLabel = nullptr, *m_savedLabel = nullptr, *m_inLabel = nullptr, *m_timeStatus = nullptr;
    QTimer *m_timer = nullptr;
    double m_printTo = 0;
    int m_rangeFollows = -1; ///< the places in when the times list range last followed them
    // Lowest place row changed since the last Save (a remark, a place taken back); kNoChange when none.
    static constexpr int kNoChange = std::numeric_limits<int>::max();
    int m_placesChangedFrom = kNoChange;
    QString m_word;
    QWidget *m_maintenanceFrame = nullptr;
    BackupFrame *m_backupFrame = nullptr;
    QWidget *m_athleteSide = nullptr;
    TeamImportPanel *m_importPanel = nullptr;
    ui::PreviewForm *m_pp = nullptr;
    QStackedWidget *m_athletesPages = nullptr;
    StickerPanel *m_stickers = nullptr;
    LinkTab *m_link = nullptr;
    ReportsTab *m_reports = nullptr;
    ui::UnsavedWork *m_placesWork = nullptr;
    ui::UnsavedWork *m_layoutWork = nullptr;
    ui::UnsavedWork *m_teamsWork = nullptr;
    ui::UnsavedWork *m_athletesWork = nullptr;
    ui::UnsavedWork *m_setupWork = nullptr;
    bool m_filling = false; ///< grids filled by code, not typed

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace dovrin::crosscountry
