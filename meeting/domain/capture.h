#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/db/dataversion.h"
#include "common/db/error.h"
#include "common/db/storedvalue.h"
#include "common/db/writes.h"
#include "common/meet/teamrow.h"
#include "meeting/domain/capturestore.h"
#include "meeting/domain/entrant.h"
#include "meeting/domain/meetdata.h"
#include "meeting/domain/timingfile.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace dovrin::meeting {

/// The texts of an entrant that grids and papers show. The entry grid shows every one, in this
/// order: its columns are named by them (entryColumn).
enum class EntrantText {
    Athlete,
    Team,
    Performance,
    Place,
    TablePoints,
    PlacePoints,
    Wind,
    RecordMarks,
    ItemNumber,
    FirstName,
    Surname,
    Heat,
    VestNumber,
    Value,
    Lane,
    Number,
    CurvePoints,
    Level,
    PersonalBest,
};
constexpr int kEntrantTextCount = static_cast<int>(EntrantText::PersonalBest) + 1;

/// An athlete of the add-athletes panel: of the chosen team, the item's age and gender.
struct TeamAthleteRow {
    QString firstName, surname, vestNumber;
    int age = 0;
    std::optional<int> running; ///< the running number in the team
    QString gender; ///< SM: "S" or "M"
    bool isNew = false; ///< typed here, not yet stored
};

/// The most table points a performance scores in result capture: the top of the points table.
constexpr int kMostTablePoints = 1300;

/// A number as the capture grids show it: whole numbers plainly, empty for none.
QString numberText(std::optional<double> value);
/// A number typed into a grid cell or a card: the number the text starts with; none for empty text.
std::optional<double> typedNumber(const QString &typed);

/// One row of the item list: one programme item that has a definition.
struct ItemListRow {
    int Draws = 0;
    QString number; ///< Nommer followed by Sub: "12a"
    QString Tyd;
    int Oud = 0;
    int UVlak = 0;
    QString Invoer; ///< "X" once captured
    int Verw = 0; ///< Tabverw, the definition number
    int Tipe = 0;
    QString HE;
    int Tabel = 0; ///< index into the item definitions
    long long rowId = 0; ///< the programme row in AtlD40
    QString Ges; ///< "S" or "M"
    QString Naam, Jaar; ///< record holder and year
    EventKind kind() const { return eventKind(Tipe); }
};

/// The gender letter of the item list: S/M/V/D in Afrikaans, B/M/W/G in English.
QString genderLetter(const QString &sm, int oud, Language l);
/// The short level caption of the item list ("Finaal", "Uitdun", "5 K" ...).
QString levelCaption(Level level, Language l);
/// The item name of the item list: the event's name in the language, a blank and the note.
QString itemName(const ItemDefinition &d, Language l);

/// A set's record of the loaded item as shown: "Geen" when there is none, "Nuwe Item" for a new item.
QString shownRecord(const ItemRecordSet &set, EventKind itemType, Language l);

/// An active set and its record of the loaded item, as the records frame shows it.
struct ItemRecord {
    QString Naam, Simb;
    QString shown;
};

/// What a save, scratch or mark reports.
struct WriteResult {
    enum class Status { Done, NothingLoaded, UnreadablePerformance, Refused, Failed, Conflicts };
    WriteResult(Status s = Status::Done, std::optional<db::Error> e = std::nullopt, int r = 0)
        : status(s), error(std::move(e)), row(r)
    { }
    Status status;
    std::optional<db::Error> error;
    int row; ///< the entrant concerned (its index), for UnreadablePerformance
    /// Results another program changed since the item was loaded, and rows it moved to another heat or
    /// lane (Been, Baan), by athlete number; nothing was written.
    std::vector<std::pair<long long, db::FieldConflict>> conflicts;
    int stored = 0; ///< a save: the rows written that hold a result (a performance or a special result)
    /// A save that kept their values: the shown rows, by athlete number, another program moved to another
    /// heat or lane; none of them was written.
    std::vector<long long> unsaved;
    /// Conflicts: the athletes of other rows an overwrite would send back to where the load showed them
    /// (a chain: each holds a lane the one before goes back to); an overwrite: those it sent back.
    std::vector<SentBack> sentBack;
    bool ok() const { return status == Status::Done; }
};

/// An item of the list that another program gave another number or day in the programme.
struct ProgrammeMove {
    QString caption; ///< the item as the list named it before: "4 S-14 100m S-Fin"
    QString numberBefore, numberNow;
    int dayBefore = 0, dayNow = 0;
};

/// What reading the programme again found.
struct ProgrammeFollow {
    bool changed = false; ///< another program changed the programme: the list was read again
    std::vector<ProgrammeMove> moved; ///< items renumbered or put on another day
    QStringList gone; ///< items of the list the programme no longer holds, as the list named them
    bool loadedGone = false; ///< the item loaded for capture is among them
};

/// Why "Voeg by" entered nobody, or that it did.
enum class AddResult { Added, AlreadyEntered, RelayItem, NoAthlete, NoItem, Failed };

/// Result capture of one run: the meeting data, the item list and the item being captured with
/// its entrants. Every operation of the capture page works here; the forms only show it. Entrants
/// are counted from 0.
class CaptureSession {
public:
    CaptureData data;

    // Item list and item definitions
    std::vector<ItemDefinition> itemDefinitions;
    std::vector<ItemRecordSet> recordSets; ///< the active record sets, at most 7
    std::vector<ItemListRow> items; ///< index 0 is item-list row 1
    int activeRecordSets = 0;

    using Team = meet::TeamRow;
    std::vector<Team> teams; ///< in order of name, abbreviation

    // Current item
    int currentItemRow = 0; ///< 1-based row of the item list; 0 before the first load
    int currentEvent = 0; ///< the item's event: its definition number (Tnom of its entries)
    Level currentLevel = Level::Final; ///< the item's round (Uvlak)
    EventKind itemType{}; ///< the event's kind (Tipe)
    QString currentGender; ///< "S" or "M"
    int heatCount = 0;
    int currentHeat = 1; ///< the heat the filter shows; 0 for all
    bool surnameFirst = false; ///< names show as "Van, Naam"
    bool recordUpdateAvailable = false;
    int lastPointsShared = 0; ///< the rows of one place that took the points typed last
    QString windBox = u"0"_qs; ///< the heat's wind as typed
    enum class Timing { Electronic = 0, Hand1 = 1, Hand2 = 2 } timing = Timing::Electronic;

    std::vector<Entrant> entrants; ///< the entry grid: entered, captured and placed
    std::vector<Entrant> available; ///< entered for the round, not yet in the entry grid
    std::vector<Entrant> results; ///< the result overview: the stored results as loaded

    TimingFile timingFile; ///< the timing file taken last

    // Add-athletes panel
    int currentTeam = 1; ///< the chosen team's row in `teams`, from 1
    std::vector<TeamAthleteRow> teamAthleteRows;
    int nextRunningNumber = 1;
    int currentTeamAthlete = -1; ///< the row of teamAthleteRows chosen; -1 for none

    /// Opens the data and builds the item list, loading the first item. False when the meeting
    /// file could not be opened (the problems say why).
    bool open(const QString &programFolder);

    void buildItemList();
    /// Reads the item list again when another program changed the programme since it was read. An item
    /// is its event and round, whatever its number: the item loaded stays loaded with what was typed,
    /// at its row of the new list (currentItemRow 0 when the programme no longer holds it).
    ProgrammeFollow followProgramme();
    /// The item-list row of an event and round (from 1); 0 for none.
    int itemRowOf(int event, int level) const;
    /// Loads the item at `row` of the item list (1-based). Unsaved changes are dropped: callers
    /// ask first (hasUnsavedChanges).
    void loadItemForCapture(int row);
    bool hasUnsavedChanges() const { return m_dirty; }
    const ItemListRow *currentItem() const;
    /// The name of the item's result document: "12-S14-100m-Finaal".
    QString itemDocumentName(Language l) const;
    const ItemDefinition *currentDefinition() const;
    /// An item's caption as its heading and papers show it: "3 S-15 100m S-Fin".
    QString itemCaption(const ItemListRow &item, Language l) const;
    /// The loaded item's record in every active set, in the order of the sets: what the records
    /// frame shows and every paper of the item prints.
    std::vector<ItemRecord> itemRecords(Language l) const;
    /// The item-list row whose number reads as the typed one ("12", "12a"); none for no match.
    std::optional<int> findItemByNumber(const QString &typed) const;

    /// What a grid or a paper shows of an entrant.
    QString entrantText(const Entrant &e, EntrantText what) const;
    /// "Naam, Van (lane)", in the chosen name order; a relay team's name.
    QString athleteCaption(const Entrant &e) const;
    /// The performance as typed, as read ("12.30" for "12,3") or as stored ("4:05.50", "DNF").
    QString performanceText(const Entrant &e) const;

    /// Reads the typed performance of an entrant. False when the text cannot be read: the row then
    /// has no performance and the save refuses it until it is corrected.
    bool evaluatePerformance(int index);
    /// The typed performance of an entrant taken and read (as evaluatePerformance).
    bool typePerformance(int index, const QString &typed);
    /// The fields of an entrant the official types into.
    enum class TypedField { Performance, Place, PlacePoints, Wind, Heat };
    /// What the official typed into a field of an entrant. A performance is evaluated (false when it
    /// cannot be read, as evaluatePerformance); a place must be a whole number and place points a
    /// number, neither below 0 (empty clears them): anything else is refused (false) and the row
    /// keeps what it held. Rows of one place carry one points value: points typed for one of them are
    /// the points of all (lastPointsShared counts them); a place typed gives the shown rows of that
    /// place, and of the place the row left, the share of their places' points, unless points were typed
    /// for that place.
    /// Wind and heat take the number the text starts with.
    bool editEntrant(int index, TypedField field, const QString &typed);
    /// Bereken: every visible row; returns the rows whose text could not be read.
    std::vector<int> calculate();
    /// The table points of a performance on the current item's curve, 0..1300.
    int curvePointsOf(double performance, bool handTimed) const;
    void placeEntrants();
    /// The shown rows whose performance reaches the top of the points table (kMostTablePoints): mostly a
    /// mark typed wrong ("4.10" for 4:10), placed only once the official confirmed it.
    std::vector<int> rowsBeyondTable() const;
    /// Orders every row for placing: rows with a result first, then table points, then performance; in
    /// a horizontal jump or a throw equal marks then by the next-best attempts on file. A row with a
    /// result but no points gets its points first.
    void sortForPlacing();
    /// The stored attempts (AtlD31) that decide equal marks in the loaded round, by athlete, best first:
    /// those of a horizontal jump or a throw; none for any other item, nor when they cannot be read (the
    /// ties then stay for the official).
    QHash<long long, std::vector<double>> countBackMarks() const;
    /// Whether equal marks of the loaded item go by the later attempts: a horizontal jump or a throw.
    bool tiesGoByAttempts() const;
    /// After placing a field item: the runs of shown rows (entrant indexes, in place order) whose equal
    /// marks nothing on file decided (a vertical jump, no attempts stored, equal attempts). They stand
    /// in entry order; the official sets their places by hand.
    std::vector<std::vector<int>> undecidedTies;
    /// The shown rows in their order: each with a result gets the place points of its place (and that
    /// place, unless the places stand as given); one without loses place and points. Records are marked.
    void scoreShownRows(bool placesGiven);
    /// Athletes were written here (not by another program): the team lists are read again.
    void athletesChanged() { m_athletes.valid = false; }
    /// Writes the result columns of the rows shown and marks the item, in one transaction. Stored
    /// rows are written field by field where they changed, after checking that no other program
    /// changed those fields since the load, nor the row's heat or lane; with Report such conflicts write
    /// nothing; with Overwrite the heat goes back to what the load showed, and an athlete moved since into
    /// a lane of it back to where the load showed him (athletes without a lane never clash: lane 0 is no
    /// place); with KeepTheirs a row moved to another heat or lane is not
    /// written at all (WriteResult::unsaved names it).
    /// The item is marked captured only when a shown row holds a result, or with markEmpty (the
    /// user said yes to marking an item without results).
    /// An item another program took off the programme since its load (currentItem() none): its rows are
    /// written all the same, as the load found them, and no item is marked.
    WriteResult saveItemResults(db::OnConflict onConflict = db::OnConflict::Report, bool markEmpty = false);
    /// The item loaded for capture as the list held it at the load, on the programme or not any more.
    const ItemListRow &loadedItem() const { return m_loadedItem; }
    /// Whether any shown entry row holds a result (a performance, a special result or a place).
    bool hasShownResults() const;
    /// After a save that another program's changes made a question: the item loaded again from the file,
    /// the heat shown kept, so that every heat shows what is on file. Not while a row of another heat
    /// holds what was typed and not saved (false): a later save compares those with the file and asks.
    bool followFile();
    WriteResult scratchEntrant(int index);
    WriteResult markItemCompleted(int listRow);
    WriteResult resetItemCompleted(int listRow);
    WriteResult resetAllItemsCompleted();

    void setSpecialResult(int index, const QString &code);
    void chooseHeat(int heat);
    void sameHeat();
    bool heatFilterShown() const { return heatCount > 1; }
    /// The loaded item's wind column in the entry grid: a sprint or a horizontal jump that may have wind.
    bool showsWindColumn() const { return m_frames.windColumn; }
    /// The timing choice (electronic or by hand) of a timed item.
    bool showsTimingChoice() const { return m_frames.timing; }
    /// The heat's wind of a race up to 200 m: placing gives it to every shown row.
    bool showsHeatWind() const { return m_frames.heatWind; }
    bool isRelay() const { return isRelayItem(); }
    int shownEntrants() const;

    /// An available athlete moved to the entry grid, with a performance (read at once) where one is given.
    void enterAvailable(int index, const QString &performance = {});
    void enterAllAvailable();
    void sortAvailable();
    void swapNameOrder();
    /// The time at `timingRow` (from 1) of the timing file put on an entry row, to be read with the other
    /// rows ("Bereken"), at an edit of the cell or at the save.
    void dropTimingTime(int index, int timingRow);
    /// The timing option chosen: marks the item "E" or "H".
    void setTiming(Timing t);

    /// Takes a timing file in place of the last one; a refused file changes nothing.
    bool takeTimingFile(const QString &path, TimingFormat format, TimingFileProblem *problem = nullptr);
    void placeTimingTimes();

    void listTeamAthletes();
    void pickTeam(int row);
    /// "Nuwe Atleet": false when the team has no running number left (999 used).
    bool newAthlete();
    /// "Stoor": the current athlete row and every athlete typed here and not stored yet, each in its
    /// own write. Returns the rows that were not stored, with why.
    std::vector<std::pair<int, WriteResult>> storeAthletes();
    WriteResult storeAthlete(int row);
    bool hasUnstoredAthletes() const;
    AddResult addToItem(std::optional<db::Error> *error = nullptr);

    Language language = Language::Afrikaans;

    /// An athlete as the capture page reads it (AtlD30): its own type, as the cache keeps the whole
    /// numbers with a blank apart, read from the shared row again only when the file changed.
    struct Athlete {
        std::optional<int> Nommer; ///< running number in the team
        QString Naam, Van, Bnom, SM;
        std::optional<int> Oud;
    };
    /// The athletes of a team in stored order, read again only after another program changed the file.
    const std::vector<Athlete> &teamAthletes(int team);

private:
    struct AthleteCache {
        bool valid = false;
        long long version = 0;
        QHash<int, std::vector<Athlete>> byTeam;
        /// The first athlete of each team and running number in stored order, by athleteKey()
        QHash<quint64, const Athlete *> byRunning;
        static quint64 athleteKey(int team, int running) { return quint64(quint32(team)) << 32 | quint32(running); }
    } m_athletes;
    CaptureStore m_store;
    ItemListRow m_loadedItem;
    /// The item the entrants are of: its row of the list, or as loaded once the programme no longer holds it.
    const ItemListRow *loadedListItem() const;
    /// The file's version when the item list was read (dataVersion).
    long long m_programmeVersion = -1;
    /// The programme items that have a definition, in list order.
    std::vector<ItemListRow> readItemList() const;
    QHash<int, int> m_teamIndex; ///< the place in `teams` of each team number
    /// The load's steps: the frames the item shows, its records in the active sets, its entrants.
    void showFramesOfItem(const ItemDefinition *def);
    struct ItemFrames {
        bool windColumn = false, timing = false, heatWind = false;
    } m_frames;
    void takeRecordsOfItem(const ItemDefinition *def);
    void loadEntrants();
    /// A loaded row as an entrant, named from its athlete or team; false for an athlete not on file.
    bool fillEntrant(const LoadedEntry &row, Entrant &e);
    /// The team of a number: from the list, else read once a load (a team added since).
    const Team &teamOfNumber(int number);
    /// The athlete of an athlete number in the athletes kept; null for none.
    const Athlete *athleteOfNumber(long long number) const;
    std::map<int, Team> m_unlistedTeams;
    /// The first shown row whose typed performance cannot be read: the save refuses it.
    std::optional<int> firstUnreadableRow();
    /// The shown rows and the item's mark written in one write.
    RoundSave writeShownRows(const ItemListRow &item, db::OnConflict onConflict, bool mark);
    /// The table points of a performance number under the item's timing.
    int pointsOf(double number) const;
    bool isFieldItem() const { return isFieldKind(itemType); }
    /// The record marks of the entrant's performance at `place`; a mark found offers the record update.
    void checkRecords(int index, int place, double performance);
    /// The stored attempt marks (AtlD31) of the loaded item and round by athlete, best first.
    QHash<long long, std::vector<double>> attemptMarks() const;
    bool isRelayItem() const { return isRelayKind(itemType); }
    /// Stored marks of these kinds show as plain numbers, not as times.
    bool plainMarks() const { return hasHandTimeColumn(itemType) || isFieldItem(); }

    bool moveHeatMatches(int heatOfRow) const;
    /// An available athlete (taken out of the list) into the entry grid, its performance read at once.
    void takeIntoEntries(Entrant &&e, const QString &performance);
    /// Within each heat, the rows with a result before those with a special result or none.
    void resultsFirst();
    void refreshFromItem();
    bool m_dirty = false;
};

} // namespace dovrin::meeting
