#pragma once

#include "core/language.h"
#include "db/dataversion.h"
#include "db/error.h"
#include "db/writes.h"
#include "meetdata.h"
#include "timingfile.h"
#include "workgrid.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace dovrin::meeting {

/// Columns of the entry grid (flxInvoer).
enum EntryCol {
    eAtleet = 0, eSpan, ePrestasie, ePlek, eTvw, ePunte, eWind, eRek, eVerw, eNaam, eVan, eLp, eBnom,
    eVolWrde, eBn, eAverw, eIaaf, eVlak, ePB, kEntryCols
};
/// Columns of the available-athletes grid (flxBesk).
enum AvailableCol { bAtleet = 0, bSpan, bNom, bAnom, bNaam, bVan, bBeen, bBaan, bAverw, bUvlk, bPB, kAvailableCols };
/// Columns of the result overview (flxUitslag).
enum ResultCol { uPlek = 0, uAtleet, uSpan, uPrestasie, uRek, uLopie, uNaam, uVan, uTabelpunt, kResultCols };
/// Columns of the athlete list of the add-athletes panel (flxNAtleet).
enum NewAthleteCol { nNaam = 0, nVan, nGeslag, nOud, nBnom, nNommer, nGes, kNewAthleteCols };

/// One row of the item list (flxILys): one programme item that has a definition.
struct ItemListRow {
    int Draws = 0;
    QString number; ///< Nommer followed by Sub: "12a"
    QString Tyd;
    int Oud = 0;
    int UVlak = 0;
    QString Invoer; ///< "X" once captured
    int Verw = 0;   ///< Tabverw, the definition number
    int Tipe = 0;
    QString HE;
    int Tabel = 0;        ///< index into the item definitions
    long long rowId = 0;  ///< the programme row in AtlD40
    QString Ges;          ///< "S" or "M"
    QString Naam, Jaar;   ///< record holder and year
};

/// The gender letter of the item list: S/M/V/D in Afrikaans, B/M/W/G in English.
QString genderLetter(const QString &sm, int oud, Language l);
/// The short level caption of the item list ("Finaal", "Utdun", "5 K" ...).
QString levelCaption(int level, Language l);
/// The item name of the item list: the event's name in the language, a blank and the note.
QString itemName(const ItemDefinition &d, Language l);

/// A set's record of the loaded item as shown: "Geen" when there is none, "Nuwe Item" for a new item.
QString shownRecord(const RecordSetRow &set, int itemType, Language l);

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
    {
    }
    Status status;
    std::optional<db::Error> error;
    int row; ///< the entry row concerned, for UnreadablePerformance
    /// Results another program changed since the item was loaded, by athlete number; nothing was written.
    std::vector<std::pair<long long, db::FieldConflict>> conflicts;
    bool ok() const { return status == Status::Done; }
};

/// Why "Voeg by" entered nobody, or that it did.
enum class AddResult { Added, AlreadyEntered, RelayItem, NoAthlete, NoItem, Failed };

/// Result capture of one run: the meeting data, the item list and the item being captured with
/// its grids. Every operation of the capture page works here; the forms only show it.
class CaptureSession {
public:
    MeetData data;

    // Item list and item definitions
    std::vector<ItemDefinition> flxTab;
    std::vector<RecordSetRow> flxRekords;
    std::vector<ItemListRow> items; ///< index 0 is item-list row 1
    int ActiveRecordSetCount = 0;

    struct Team {
        QString Naam, Afkort;
        int Nommer = 0;
    };
    std::vector<Team> teams; ///< flxNSpan rows 1.. in order of name, abbreviation

    // Current item
    int CurrentItemRow = 0; ///< 1-based row of the item list; 0 before the first load
    int CurrentItemRef = 0;
    int CurrentItemLevel = 0;
    int ItemType = 0;
    QString CurrentItemGender;
    int HeatCount = 0;
    int CurrentHeat = 1;
    int NameOrderSwitch = 0;
    bool recordUpdateAvailable = false; ///< cmdRUpd
    bool timingFrameShown = false;      ///< fraTyd
    bool windFrameShown = false;        ///< fraWind
    bool windColumnShown = false;       ///< column 6 of the entry grid
    QString windBox = u"0"_qs;          ///< txtWind
    enum class Timing { Electronic = 0, Hand1 = 1, Hand2 = 2 } timing = Timing::Electronic;

    WorkGrid flxInvoer{kEntryCols};
    WorkGrid flxBesk{kAvailableCols};
    WorkGrid flxUitslag{kResultCols};

    // Timing panel
    TimingFile timingFile;
    bool TimingPanelOpen = false;
    int TimingRow = 0;

    // Add-athletes panel
    int CurrentTeam = 1;
    WorkGrid flxNAtleet{kNewAthleteCols};
    std::vector<bool> newAthleteIsNew; ///< per athlete-list row: typed here, not yet stored
    int nextRunningNumber = 1; ///< txtNAtl
    int currentAthleteRow = 0;

    /// Opens the data and builds the item list, loading the first item. False when the meeting
    /// file could not be opened (the problems say why).
    bool open(const QString &programFolder);

    void BuildItemList();
    /// Loads the item at `row` of the item list (1-based). Unsaved changes are dropped: callers
    /// ask first (hasUnsavedChanges).
    void LoadItemForCapture(int row);
    bool hasUnsavedChanges() const { return m_dirty; }
    const ItemListRow *currentItem() const;
    /// txtItm, the name of the item's result document: "12-S14-100m-Finaal".
    QString itemDocumentName(Language l) const;
    const ItemDefinition *currentDefinition() const;
    /// The loaded item's record in every active set, in the order of the sets: what the records
    /// frame shows and every paper of the item prints.
    std::vector<ItemRecord> itemRecords(Language l) const;
    /// The item-list row whose number reads as the typed one ("12", "12a"); none for no match.
    std::optional<int> findItemByNumber(const QString &typed) const;

    /// Evaluates the typed performance of an entry row. False when the text cannot be read: the
    /// row then has no performance and the save refuses it until it is corrected.
    bool EvaluatePerformance(int row);
    /// What the official typed into a cell of the entry grid, taken into that cell. A performance is
    /// evaluated (false when it cannot be read, as EvaluatePerformance); a place must be a whole
    /// number and place points a number, neither below 0 (empty clears them): anything else is
    /// refused (false) and the cell keeps what it held.
    bool EditEntryCell(int row, int col, const QString &typed);
    /// Bereken: every visible row; returns the rows whose text could not be read.
    std::vector<int> Calculate();
    /// The table points of a performance on the current item's curve, 0..1300.
    int TvwPoints(double performance, bool handTimed) const;
    void CheckRecords(int row, int place, double performance);
    void PlaceEntries();
    /// Orders every row for placing: rows with a result first, then table points, then performance.
    /// A row with a result but no points gets its points first.
    void sortForPlacing();
    /// Athletes were written here (not by another program): the team lists are read again.
    void athletesChanged() { m_athletes.valid = false; }
    /// Writes the result columns of the rows shown and marks the item, in one transaction. Stored
    /// rows are written field by field where they changed, after checking that no other program
    /// changed those fields since the load; with Report such conflicts write nothing.
    /// The item is marked captured only when a shown row holds a result, or with markEmpty (the
    /// user said yes to marking an item without results).
    WriteResult SaveItemResults(db::OnConflict onConflict = db::OnConflict::Report, bool markEmpty = false);
    /// Whether any shown entry row holds a result (a performance, a special result or a place).
    bool hasShownResults() const;
    WriteResult ScratchEntry(int row);
    WriteResult MarkItemCompleted(int listRow);
    WriteResult ResetItemCompleted(int listRow);
    WriteResult ResetAllItemsCompleted();

    void SetSpecialResult(int row, const QString &code);
    void ChooseHeat(int heat);
    void SameHeat();
    bool heatFilterShown() const { return HeatCount > 1; }
    bool isRelay() const { return isRelayItem(); }

    void MoveAvailableToEntry(int row, const QString &performance = {});
    void MoveAllAvailableToEntry();
    void SortAvailableAthletes();
    void SwapNameOrder();
    /// A click on an entry row: copies the picked timing time while the panel is open.
    void EntryClicked(int row);
    /// The timing option chosen: marks the item "E" or "H".
    void setTiming(Timing t);

    /// Takes a timing file in place of the last one; a refused file changes nothing.
    bool ReadTimingFile(const QString &path, TimingFormat format, TimingFileProblem *problem = nullptr);
    void ReadAndPlaceTimes();

    void ListTeamAthletes();
    void PickTeam(int row);
    /// "Nuwe Atleet": false when the team has no running number left (999 used).
    bool NewAthlete();
    /// "Stoor": the current athlete row and every athlete typed here and not stored yet, each in its
    /// own write. Returns the rows that were not stored, with why.
    std::vector<std::pair<int, WriteResult>> StoreAthletes();
    WriteResult StoreAthlete(int row);
    bool hasUnstoredAthletes() const;
    AddResult AddToEvent(std::optional<db::Error> *error = nullptr);

    Language language = Language::Afrikaans;

    /// An athlete as the capture page reads it (AtlD30).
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
    } m_athletes;
    /// The fields an item's save writes, in the order of LoadedEntry::values.
    static const QStringList &savedFields(bool relay);
    struct LoadedEntry {
        std::vector<QVariant> values; ///< the saved fields as loaded, or as this program last saved them
    };
    QHash<long long, LoadedEntry> m_loadedEntries; ///< the item's stored rows as loaded, by Nommer
    QHash<int, int> m_teamIndex; ///< the place in `teams` of each team number
    /// The stored row of each entrant of the loaded round (by Nommer), as the save finds it, and where
    /// the file stood when it was read or last saved.
    struct RowsOnFile {
        bool valid = false;
        db::FileStamp stamp;
        int tnom = 0, level = 0;
        QHash<long long, long long> rows;
    } m_rowsOnFile;
    /// The table points of a performance number under the item's timing.
    int pointsOf(double number) const;
    bool isFieldItem() const { return ItemType == 7 || ItemType == 8; }
    bool isRelayItem() const { return ItemType == 3 || ItemType == 4; }
    bool moveHeatMatches(int heatOfRow) const;
    void numberRows();
    /// Within each heat, the rows with a result before those with a special result or none.
    void resultsFirst();
    void refreshFromItem();
    QString athleteText(const QString &first, const QString &surname, const QString &lane) const;
    bool m_dirty = false;
};

} // namespace dovrin::meeting
