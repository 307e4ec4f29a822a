// The papers every program prints, built by the programs' own paper functions on a small meeting, in
// both languages: every word of their headings, column headings, captions and fixed texts is in the
// word list of the paper's language (or among the names and the words both forms print), so a new
// typo, or a word of the other language, on a paper fails here.
#include "crosscountry/domain/athletelist.h"
#include "crosscountry/domain/racereport.h"
#include "crosscountry/domain/results.h"
#include "crosscountry/domain/stickers.h"
#include "crosscountry/domain/timeslist.h"
#include "common/docs/printcontrol.h"
#include "entries/domain/analysis.h"
#include "entries/domain/draw.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"
#include "entries/domain/stickers.h"
#include "entries/domain/teamlist.h"
#include "entries/domain/teamlistdoc.h"
#include "entries/domain/teams.h"
#include "entries/tests/everyitemdrawn.h"
#include "meeting/domain/attempts.h"
#include "meeting/domain/capture.h"
#include "meeting/domain/drawsheet.h"
#include "meeting/domain/nextround.h"
#include "meeting/domain/resultsheet.h"
#include "meeting/domain/standings.h"
#include "common/meet/stickersheet.h"
#include "programme/domain/analysis.h"
#include "programme/domain/documentdata.h"
#include "programme/domain/gateprogramme.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/records.h"
#include "programme/domain/standardprogramme.h"
#include "reports/domain/mega.h"
#include "reports/domain/megareport.h"
#include "reports/domain/megascores.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"
#include "tables/domain/meetdata.h"
#include "tables/domain/tabledocuments.h"
#include "tables/domain/tablerows.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/stickerpages.h"
#include "tests/access/wordlists.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/historyreport.h"
#include "utilities/domain/listingdoc.h"
#include "utilities/domain/officials.h"
#include "utilities/domain/teamdocs.h"
#include "utilities/domain/teammail.h"
#include "utilities/domain/teamselect.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

// One fixed moment, handed to the loaders and papers that take a date or time, so that their
// output does not change with the day the tests run.
const QDateTime kPrinted(QDate(2026, 3, 14), QTime(8, 0));

/// The texts a document prints as written: paragraphs, table cells and the page header, each whole
/// (a page's laid-out lines may break a long word inside a narrow cell).
QStringList textsOf(const docs::Document &doc)
{
    // The header text goes in even when it is empty, so the list is never empty; check() therefore
    // counts the words it finds, not the texts.
    QStringList out{doc.header.text};
    // Blocks that are neither a paragraph nor a table add nothing to the list.
    for (const docs::FlowBlock &block : doc.flow) {
        // The runs are joined before words are looked for, since a change of type inside a word
        // splits it over runs: "Res" and "ults" must be checked as "Results".
        if (const auto *p = std::get_if<docs::FlowParagraph>(&block)) {
            QString text;
            for (const docs::FlowRun &run : p->runs)
                text += run.text;
            out << text;
        } else if (const auto *t = std::get_if<docs::FlowTable>(&block)) {
            for (int r = 0; r < t->table.rowCount(); ++r)
                for (int c = 0; c < t->table.columnCount(); ++c)
                    out << t->table.text(r, c);
        }
    }
    return out;
}

/// A small meeting as the programs make one, with results; its papers are checked word by word.
class PaperSpelling : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so each one starts from its own freshly
    // generated meeting. The order matters: the meeting is filled and changed first, and only then
    // are its words collected, so that m_data matches what the papers will read.
    PaperSpelling()
    {
        auto meeting = m_folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 4, .athletes = 40, .entries = 120, .items = 16, .records = 8});
        test::addMeetingResults(*meeting);
        meeting->exec(u"UPDATE AtlD00 SET Nommers = 'J', TabPnt = 'P'"_qs);
        // Gives the athletes numbers that differ from one another: rowid 1 becomes 1001, rowid 2
        // becomes 1002.
        meeting->exec(u"UPDATE AtlD30 SET Bnom = 1000 + rowid"_qs);
        // Closes the database before queryRows opens the same file by its path.
        meeting.reset();
        // The names, teams and places of the meeting are what a user typed, not the papers' words.
        const QString file = m_folder.file(u"Kvd00.mdb"_qs);
        QStringList data;
        data << test::queryRows(file, u"SELECT Naam, Afkort FROM AtlD20"_qs)
             << test::queryRows(file, u"SELECT Naam, Van FROM AtlD30"_qs)
             << test::queryRows(file, u"SELECT Naam, Van, Span, Plek FROM AtlD60"_qs)
             << test::queryRows(file, u"SELECT Naam, Simb FROM AtlD61"_qs)
             << test::queryRows(file, u"SELECT Opm, Plek FROM AtlD00"_qs);
        // Fields of a row are parted by "|", which is no letter, so "Jan|Smit" yields "jan" and
        // "smit". They are stored in lower case because check() looks words up that way. A word
        // stored here passes on the papers of both languages.
        for (auto it = kWord.globalMatch(data.join(u' ')); it.hasNext();)
            m_data.insert(it.next().captured().toLower());
    }

    /// Notes every word of the document that no list holds, with the paper and the text it stands in.
    void check(const char *paper, Language l, const docs::Document *doc)
    {
        // The language goes into the note as well, since the same paper is checked once for each
        // and a word may be missing from only one of the lists.
        const QString where = QString::fromLatin1(paper) + (l == Language::Afrikaans ? u" (af)"_qs : u" (en)"_qs);
        // A fatal assertion in a helper leaves only the helper: the calling test records the
        // failure and goes on to its next paper.
        ASSERT_TRUE(doc) << where.toStdString();
        // Set by any word, a known one or a single letter too, so a paper that came out blank
        // fails instead of passing with nothing to check.
        bool any = false;
        for (QString text : textsOf(*doc)) {
            // Some papers may print where their data lies, and the temporary folder's name is in
            // no list. The path is taken out in both spellings of its separators; what follows it,
            // such as "Data", is still checked.
            text.remove(QDir::cleanPath(m_folder.path())).remove(QDir::toNativeSeparators(m_folder.path()));
            for (auto it = kWord.globalMatch(text); it.hasNext();) {
                const QString word = it.next().captured().toLower();
                any = true;
                // Single letters, such as the M of "M 10-12", are passed over. A word already
                // noted is not noted again, so the message names the first paper and text it stood
                // in, cut to 80 characters. Nothing fails here: words are gathered so that one run
                // shows the whole list.
                if (word.size() > 1 && !known(l).contains(word) && !m_data.contains(word) && !m_unknown.contains(word))
                    m_unknown.insert(word, QStringLiteral("%1: \"%2\"").arg(where, text.simplified().left(80)));
            }
        }
        EXPECT_TRUE(any) << where.toStdString() << " printed no word";
    }
    // Reads the document the printer holds at this moment. The tests use one printer for several
    // papers, so this call has to follow each print before the next one starts.
    void check(const char *paper, Language l, const docs::PrintControl &printer)
    {
        check(paper, l, printer.document().get());
    }

    // Runs after the test body even when a fatal assertion ended it early, so the words found up
    // to then are still reported. The map is ordered by its key, which lists them alphabetically.
    void TearDown() override
    {
        QStringList lines;
        for (auto it = m_unknown.cbegin(); it != m_unknown.cend(); ++it)
            lines << it.key() + u"  ("_qs + it.value() + u")"_qs;
        EXPECT_TRUE(m_unknown.isEmpty()) << "words in no list:\n" << lines.join(u'\n').toStdString();
    }

    // Handed to the papers that take the data folder; it begins with the path that check() strips
    // from the texts.
    QString dataFolder() const { return m_folder.path() + u"/Data"_qs; }

    // A run of letters of any script, accented ones included. Digits, hyphens and apostrophes end
    // a word: "1.5km" gives "km", and a hyphenated word is looked up as its separate parts.
    static inline const QRegularExpression kWord{u"\\p{L}+"_qs};
    test::TempProgramFolder m_folder;
    /// A paper speaks its own language: an Afrikaans word on an English paper is a fault, unless both
    /// forms print it.
    static const QSet<QString> &known(Language l)
    {
        // Function statics, so each list is read from disk once, at the first call, and then
        // shared by the tests of the run. The names and the words of both forms go into both sets.
        static const QSet<QString> af =
            test::readWordLists(QStringLiteral(PAPER_WORDS_DIR), {"words-af.txt", "names.txt", "papers-both.txt"});
        static const QSet<QString> en =
            test::readWordLists(QStringLiteral(PAPER_WORDS_DIR), {"words-en.txt", "names.txt", "papers-both.txt"});
        return l == Language::Afrikaans ? af : en;
    }
    // Words of the meeting's own data, in lower case. A test may add what it types itself, but
    // before the check that meets it; the additions end with that test's fixture.
    QSet<QString> m_data;
    // The unknown word in lower case, with the paper, its language and the text where it was first
    // met.
    QMap<QString, QString> m_unknown;
};

// Afrikaans goes first, so a word missing from both languages' lists is reported under the
// Afrikaans paper.
constexpr Language kBoth[] = {Language::Afrikaans, Language::English};

// Prints the selected reports as one document with as much switched on as the options allow here,
// then the Mega results through the same context.
TEST_F(PaperSpelling, ReportsOfEveryFamily)
{
    for (Language l : kBoth) {
        reports::ReportData data;
        data.loadAll(m_folder.path(), kPrinted.date());
        reports::ReportOptions options = reports::startOptions(l);
        // An unticked box could keep a heading or column off the paper, and its words would then
        // go unchecked; the families and event groups are filled in for the same reason.
        reports::tickEveryBox(options);
        options.families.fill(true);
        options.eventGroups.fill(true);
        reports::ReportCatalogue catalogue;
        catalogue.reset(l);
        // Slots are marked from 1 up to kSlotCount - 1; slot 0 is left alone.
        for (int slot = 1; slot < reports::kSlotCount; ++slot)
            catalogue.mark(slot);
        reports::RunState state;
        docs::PrintControl printer;
        reports::ReportContext ctx{data, options, state, printer, l, QImage(), {}};
        const reports::RunResult run = reports::runSelectedReports(ctx, catalogue, reports::GeneratorTable::builtIn());
        // Checked before the words, since a report that failed to build would leave its texts out
        // unnoticed.
        EXPECT_TRUE(run.failures.empty());
        check("the reports", l, printer);

        // The Mega results on their own, a page per team.
        reports::MegaPage mega;
        // Each step feeds the next: the page is loaded from the report data, the scores are worked
        // out from the page into megaRows, and the printer gets pointers to both, which must
        // therefore outlive the call.
        reports::loadMegaPage(mega, data, reports::readTeams(data));
        std::vector<reports::MegaScoreRow> megaRows;
        reports::generateMegaScores(mega, data, l, megaRows);
        state.MegaReportMode = 2;
        reports::printMegaResults(ctx, {&mega, &megaRows}, true);
        check("the Mega results", l, printer);
    }
}

// Loads the meeting once, then prints the entries program's papers for each language on one
// printer, checking each before the next is printed.
TEST_F(PaperSpelling, EntriesDrawCardsTeamListsAnalysesAndStickers)
{
    entries::MeetData data;
    // The meeting has to be opened first: the loads below and the readers given data.meeting()
    // work on it.
    data.openMeetData(m_folder.path());
    data.loadMeetSettings(kPrinted.date());
    data.loadEventDefinitions();
    data.loadEventTypes();
    data.loadProgrammeItems();
    data.loadActiveRecordSets();
    const entries::EntrantNames names = entries::loadEntrantNames(data.meeting());
    const entries::CardMeeting meeting{data.settings(), data.activeRecordSets(),
                                       entries::loadRecordTable(data.meeting())};
    const entries::StickerData stickerData = entries::readStickerData(data.meeting());
    // SQL joins the name and abbreviation into one text, such as "Noord (NRD)". It is team 1, the
    // same team whose athletes are read for the stickers below.
    const QString team = test::queryRows(m_folder.file(u"Kvd00.mdb"_qs),
                                         u"SELECT Naam || ' (' || Afkort || ')' FROM AtlD20 WHERE Nommer = 1"_qs)
                             .value(0);
    for (Language l : kBoth) {
        // The draw is made anew for each language, which it takes as an argument; the summary and
        // wind gauge sheet use drawn, the cards and timekeeper sheet use items.
        auto [items, drawn] = test::drawEveryItemEightToAHeat(data, names, l);
        const std::vector<entries::DrawProgrammeItem> programme = entries::loadDrawItems(data, l);
        ASSERT_FALSE(items.empty());
        docs::PrintControl printer;
        entries::printDrawSummary(printer, drawn, m_folder.path(), {}, l, kPrinted);
        check("the draw summary", l, printer);
        entries::printWindGaugeSheet(printer, drawn, meeting.settings, m_folder.path(), {}, l, kPrinted);
        check("the wind gauge sheet", l, printer);
        // Both orders of the names are printed, as the card may lay out its captions differently
        // in each.
        for (bool alternative : {false, true}) {
            entries::OfficialCardOptions o;
            o.language = l;
            o.namesFirst = alternative;
            o.lapCounter = o.wind = true;
            entries::printOfficialCards(printer, items, meeting, o, {});
            check("the officials' cards", l, printer);
        }
        entries::TimekeeperOptions timekeeper;
        timekeeper.language = l;
        entries::printTimekeeperSheet(printer, items, meeting, timekeeper, {}, kPrinted);
        check("the timekeeper sheet", l, printer);

        entries::printTeamAbbreviations(printer, entries::loadTeams(data.meeting()), m_folder.path(), {}, l, kPrinted);
        check("the participating teams", l, printer);
        const entries::TeamListData teamList = entries::readTeamListData(data);
        entries::TeamListOptions listOptions;
        listOptions.allTeams = true;
        // These switches are turned on together so that their columns and captions are on the list
        // that gets checked.
        listOptions.tableScores = listOptions.drawInfo = listOptions.includeHeats = true;
        // Fatal, because after a refused print the check below would have no new team list to
        // read.
        ASSERT_TRUE(entries::printTeamList(printer, teamList, {}, listOptions, u" "_qs, m_folder.path(), {}, l));
        check("the team list", l, printer);

        const entries::AnalysisData analysis = entries::readAnalysisData(data.meeting());
        const entries::ListPrint list{m_folder.path(), l, kPrinted};
        // The same counts are printed twice, with a limit of 3 and then of 30. The limit is passed
        // both as a number and as text, and the two must agree; the flag before the list settings
        // tells the two papers apart.
        entries::printEntryDistribution(printer, entries::countEntriesPerItem(programme, analysis, {}), 3, u"3"_qs,
                                        false, list);
        check("the entry distribution", l, printer);
        entries::printEntryDistribution(printer, entries::countEntriesPerItem(programme, analysis, {}), 30, u"30"_qs,
                                        true, list);
        check("the thin items", l, printer);
        entries::printShortRestList(printer, entries::findShortRestPeriods(programme, analysis, 600), list);
        check("the short rest list", l, printer);
        const QString athlete =
            test::queryRows(m_folder.file(u"Kvd00.mdb"_qs), u"SELECT Naam || ' ' || Van FROM AtlD30 LIMIT 1"_qs)
                .value(0);
        // One row made by hand, so the paper has a line to print whatever the generated meeting
        // holds. The athlete's name comes from the file, so its words are already in m_data.
        entries::printUnavailableEntries(
            printer, {{programme.front().text, u"S -  13"_qs, athlete, u"S1"_qs, 1001, 7, 1}}, list);
        check("the unavailable entries", l, printer);

        std::vector<QStringList> stickers;
        for (const entries::Athlete &a : entries::readStickerAthletes(data.meeting(), 1))
            stickers.push_back(entries::stickerLines(a, team, stickerData, data, true, true, l));
        // With no stickers the sheet would show none of the texts that stickerLines builds.
        ASSERT_FALSE(stickers.empty());
        meet::printStickers(printer, stickers, test::stickerLayout(3, 8, 1, 6), {});
        check("the stickers", l, printer);
        entries::printStickerTestPage(printer, test::stickerLayout(3, 5, 1, 6), l);
        check("the sticker test page", l, printer);
    }
}

// Prints the papers for the first item of each kind, since the layout and captions can depend on
// the kind, and after the items the team standings.
TEST_F(PaperSpelling, MeetingResultSheetsDrawSheetAndStandings)
{
    meeting::CaptureSession s;
    ASSERT_TRUE(s.open(m_folder.path()));
    ASSERT_FALSE(s.items.empty());
    for (Language l : kBoth) {
        // An item of each kind.
        std::set<int> kinds;
        for (int row = 1; row <= int(s.items.size()); ++row) {
            // insert() reports false in second when the kind is already in the set. With kinds 1,
            // 1, 2 the rows 1 and 3 are printed. The set is made anew for each language, so both
            // get the same items.
            if (!kinds.insert(s.items[size_t(row - 1)].Tipe).second)
                continue;
            // The session holds one item at a time. The caption, the attempts and the next round
            // below are taken from it, so the item is loaded before any of them.
            s.loadItemForCapture(row);
            meeting::ResultPrintOptions o;
            o.language = l;
            o.detail = true;
            o.itemCaption = s.itemDocumentName(l);
            o.programFolder = m_folder.path();
            o.dataFolder = dataFolder();
            o.printed = kPrinted;
            docs::PrintControl printer;
            meeting::FieldAttempts attempts(s);
            EXPECT_FALSE(meeting::printItemResult(printer, s, attempts, o));
            check("the result sheet", l, printer);
            meeting::printResultForm(printer, s, o);
            check("the result form", l, printer);
            meeting::printFullFieldResult(printer, {}, o.itemCaption, m_folder.path(), l);
            check("the full field result", l, printer);

            // Built from the loaded item; the type, the lanes and a single heat are then set by
            // hand, so the draw sheet does not depend on results that would fill a next round.
            meeting::NextRound next(s);
            next.cardItemType = s.itemType;
            next.laneCount = 8;
            next.nextHeatCount = 1;
            meeting::DrawSheetOptions d;
            d.language = l;
            d.lapCounter = d.wind = true;
            meeting::printDrawSheet(printer, s, next, d, {});
            check("the draw sheet", l, printer);
        }

        auto db = m_folder.open(u"Kvd00.mdb"_qs);
        meeting::StandingsOptions o;
        o.medals = o.handicap = true;
        // The printer takes the standings as rows of ready text, so the computed rows are turned
        // into their cells first.
        std::vector<QStringList> shown;
        for (const meeting::StandingsRow &r : meeting::computeTeamStandings(*db, o))
            shown.push_back(r.cells());
        docs::PrintControl printer;
        meeting::printStandings(printer, o, shown, meeting::standingsMoment(kPrinted, l), dataFolder(), m_folder.path(),
                                l);
        check("the standings", l, printer);
    }
}

// Reads the points tables once, then prints one of each event kind in both languages.
TEST_F(PaperSpelling, TablesDocuments)
{
    const tables::TablesData data = tables::openMeetData(m_folder.path());
    for (Language l : kBoth) {
        // One table of each kind, as the print list reads them.
        std::vector<tables::TableRowValues> marked;
        std::set<EventKind> kinds;
        for (const tables::PointsTableRow &row : data.table) {
            const tables::TableRowValues v = tables::tableRowValues(row, l);
            // The order of the two tests matters: a row without a points table stops at the first
            // one and does not use up its kind, so a later row of that kind can still be chosen.
            if (tables::hasPointsTable(v) && kinds.insert(v.kind).second)
                marked.push_back(v);
        }
        // At least four kinds must turn up, or too few table layouts would be checked.
        ASSERT_GT(marked.size(), 3u);
        // The level's text comes from the caller, so the test must give it in the paper's own
        // language; the Afrikaans word on an English paper would be looked up in the English list.
        const QString level = l == Language::Afrikaans ? u"Seevlak"_qs : u"Sea level"_qs;
        docs::PrintControl printer;
        tables::printMarkedTables(printer, {}, l, marked, level);
        check("the points tables", l, printer);
        tables::printTableList(printer, {}, l, marked, level);
        check("the print list", l, printer);
        tables::compareTables(printer, {}, l, marked, level, true);
        check("the comparison", l, printer);
        tables::printAltitudeAdjustments(printer, {}, l, data.eventTypes);
        check("the altitude adjustments", l, printer);
    }
}

// Reads settings, records and gate data once; the programme rows are loaded for each language
// because their texts depend on it.
TEST_F(PaperSpelling, ProgrammeDocuments)
{
    programme::ProgrammeData data;
    data.openMeetData(m_folder.path());
    data.loadMeetSettings(kPrinted.date());
    // Kept open through the loop, because showRecordSet reads from this database as well as from
    // the meeting's.
    auto catalogue = m_folder.open(u"Kvd11.mdb"_qs);
    programme::ProgrammeRecords records;
    programme::loadRecordSetSymbols(data.meeting(), records.sets);
    records.records = programme::readRecords(data.meeting());
    const programme::GateData gate = programme::readGateData(data.meeting());
    for (Language l : kBoth) {
        const programme::ProgrammeRows rows = programme::loadProgrammeGrid(data.meeting(), data.catalogue(), l);
        ASSERT_FALSE(rows.empty());
        docs::PrintControl printer;
        programme::StandardProgrammeOptions o;
        // The fullest choices for records and dates, so their wording is on the paper.
        o.records = programme::RecordsOption::AllData;
        o.recordDate = programme::RecordDate::Full;
        programme::printStandardProgramme(printer, rows, data.settings(), {}, o, records, l);
        check("the programme", l, printer);
        programme::GateProgrammeOptions g;
        g.records = programme::RecordsOption::AllData;
        g.recordDate = programme::RecordDate::Full;
        g.includeNames = true;
        programme::printGateProgramme(printer, rows, gate, records, g, {}, l);
        check("the gate programme", l, printer);
        // The same rows feed both the records report and the analysis further down.
        const std::vector<programme::RecordGridRow> recordRows =
            programme::showRecordSet(data.meeting(), *catalogue, 1, 0, 99, u"14/03/2026"_qs);
        programme::RecordsReportFields fields;
        // Ticks every column of the report, so no column heading escapes the check.
        std::fill(std::begin(fields.ticked), std::end(fields.ticked), true);
        // The set's title is passed in Afrikaans for both languages. Where the English paper
        // prints it, its word must be in the meeting's data or in the lists the English set is
        // read from.
        programme::printRecordsReport(printer, recordRows, fields, u"Skoolrekords"_qs, u"S"_qs, dataFolder(), 10, l);
        check("the records report", l, printer);
        const programme::Analysis analysis =
            programme::readAnalysisData(rows, recordRows, programme::readEntryCounts(data.meeting()), 40,
                                        programme::analysisSetTitle(u"Skoolrekords"_qs, u"S"_qs, l));
        programme::printAnalysisReport(printer, analysis, dataFolder(), 10, {}, l);
        check("the analysis", l, printer);
    }
}

// One new team is selected from the meeting, and its lists, notices and mailed list are printed
// from that selection; the officials and the athlete history then borrow names from it.
TEST_F(PaperSpelling, UtilitiesTeamListsOfficialsHistoryAndCheckListings)
{
    utilities::UtilityData data;
    ASSERT_TRUE(data.activate(m_folder.path(), kPrinted.date()));
    const utilities::MeetRows rows = utilities::readMeetRows(data.meeting());
    // The new team's name and abbreviation are typed by the user.
    for (const char16_t *typed : {u"distrik", u"dist"})
        m_data.insert(QString::fromUtf16(typed));
    for (Language l : kBoth) {
        utilities::SelectionCriteria criteria;
        criteria.english = l == Language::English;
        // Ages 0 to 99 are let in, so that age keeps nobody in that range out of the selection.
        for (int age = 0; age < 100; ++age)
            criteria.ages.insert(age);
        const utilities::TeamSelection team = utilities::selectNewTeam(rows, data.events(), criteria);
        // Fatal, because team.team.front() is used below and an empty selection has no first
        // athlete.
        ASSERT_FALSE(team.team.empty());
        // "Distrik" and "DIST" pass because their lower-case forms were put in m_data above;
        // another typed name here needs its words added there too.
        const utilities::TeamDocContext context{l,          dataFolder(), u"NuweSpan"_qs, {}, u"Distrik"_qs,
                                                u"DIST"_qs, kPrinted};
        docs::PrintControl printer;
        for (int order : {1, 2}) {
            utilities::printTeamList(printer, context, team, order);
            check("the new team's list", l, printer);
        }
        utilities::printTeamNotices(printer, context, team, rows);
        check("the notices to the teams", l, printer);
        const QString abbreviation = utilities::sourceTeamGroups(team).front().first;
        utilities::printTeamMailList(printer, context, dataFolder() + u"/mail.doc"_qs, rows.teams.front().Naam,
                                     abbreviation, team);
        check("the team's mailed list", l, printer);

        // The template's posts, each given a name.
        std::vector<utilities::OfficialRow> officials = utilities::readOfficials(data.officials(), u"AtlD81"_qs);
        ASSERT_FALSE(officials.empty());
        // The officials get the first athlete's name, whose words are already in m_data. A word of
        // a post that is not in the Afrikaans list is not added, so the check still reports it.
        for (utilities::OfficialRow &o : officials) {
            o.Naam = team.team.front().Naam;
            // The shipped posts are rows of the file, in Afrikaans, printed as they stand on both
            // forms: spelt right in Afrikaans, they pass on the English paper too.
            for (auto it = kWord.globalMatch(o.Pos + u' ' + o.Posisie); it.hasNext();)
                if (const QString word = it.next().captured().toLower(); known(Language::Afrikaans).contains(word))
                    m_data.insert(word);
        }
        utilities::printOfficials(printer, officials, dataFolder(), m_folder.path(), l);
        check("the officials", l, printer);

        const utilities::TeamRow &athlete = team.team.front();
        // A single result line made by hand, so the history has something to print. Its names come
        // from the meeting's rows and the rest is figures and dates, which the word check skips.
        const std::vector<utilities::ReportLine> history{{athlete.Van, athlete.Naam, athlete.caption, u"1"_qs,
                                                          u"12.00"_qs, u"01/01/2010"_qs, u"2025/03/14"_qs, u"0"_qs,
                                                          rows.teams.front().Naam, abbreviation}};
        utilities::ReportFields fields = utilities::defaultReportFields(l);
        // Both page layouts are printed, since headings may differ when each athlete starts a new
        // page.
        for (bool separatePages : {false, true}) {
            ASSERT_TRUE(
                utilities::printAthleteHistory(printer, history, fields, separatePages, l, m_folder.path(), kPrinted));
            check("the athlete history", l, printer);
        }

        // The listing of every check of the data test, as its details panel prints it.
        utilities::DataTest test(data.meeting(), data.events());
        // Check numbers run from 1 to kRepairable, the last one included. The listing document is
        // a temporary that lives until the end of the statement, so the bare pointer stays valid
        // for the whole check.
        for (int c = 1; c <= utilities::DataTest::kRepairable; ++c)
            check("a data test listing", l, utilities::listingDocument(test.list(c, l)).get());
    }
}

// Builds a small race in memory, as the cross-country papers take their athletes, groups and teams
// as arguments; only the names are read from the meeting, which makes their words known.
TEST_F(PaperSpelling, CrossCountryPapers)
{
    const QString file = m_folder.file(u"Kvd00.mdb"_qs);
    const QStringList named = test::queryRows(file, u"SELECT Naam, Van FROM AtlD30 LIMIT 3"_qs);
    const QStringList team = test::queryRows(file, u"SELECT Naam, Afkort FROM AtlD20 LIMIT 1"_qs);
    // The rows are indexed below, [0] to [2] for athletes and [0] for the team, so the counts must
    // hold before that.
    ASSERT_EQ(named.size(), 3);
    ASSERT_EQ(team.size(), 1);
    // Two groups of ages 10 to 12, one M and one V. The athletes below are all 11: the first two
    // are M and the third is V, so both groups have a finisher.
    const QVector<crosscountry::AgeGroup> groups{crosscountry::AgeGroup{10, 12, u"M"_qs, 3, 1, u"2km"_qs},
                                                 crosscountry::AgeGroup{10, 12, u"V"_qs, 2, 2, u"1.5km"_qs}};
    QVector<crosscountry::Athlete> athletes;
    for (int i = 0; i < 3; ++i) {
        crosscountry::Athlete a;
        a.nommer = QString::number(1001 + i);
        a.naam = named[i].section(u'|', 0, 0);
        a.van = named[i].section(u'|', 1);
        a.oud = 11;
        a.ges = i == 2 ? u"V"_qs : u"M"_qs;
        a.span = 1;
        // Gives 00:10:00, 00:11:00 and 00:12:00 for i = 0, 1 and 2. No two times are equal, so the
        // order of the finishers is settled.
        a.klaar = u"00:1%1:00"_qs.arg(i);
        athletes.append(a);
    }
    const crosscountry::Team race{1, team[0].section(u'|', 0, 0), team[0].section(u'|', 1), 1};
    const crosscountry::RaceTitle title{u"2026/05/04"_qs, team[0].section(u'|', 0, 0), {}};
    for (Language l : kBoth) {
        docs::PrintControl printer;
        crosscountry::RaceReportContext context;
        context.title = title;
        // One label for each group, in the same order as groups; a group added there needs its
        // label here.
        context.groupLabels = {u"M 10-12"_qs, u"V 10-12"_qs};
        context.groups = groups;
        context.teams = {race};
        context.folder = dataFolder();
        context.today = kPrinted.date();
        context.language = l;
        for (crosscountry::Ranking ranking : {crosscountry::Ranking::Total, crosscountry::Ranking::Gender,
                                              crosscountry::Ranking::Group, crosscountry::Ranking::Medals}) {
            // Read again for each ranking, because rankFinishers changes the finishers it is given
            // and must start from unranked ones. Ranking comes before printing, which takes the
            // ranked data.
            crosscountry::FinisherData finishers =
                crosscountry::readFinishers(athletes, groups, crosscountry::GroupStarts({u"00:00:00"_qs}), 0, l);
            crosscountry::rankFinishers(finishers, ranking, groups);
            crosscountry::printRaceReport(printer, finishers, ranking, ranking == crosscountry::Ranking::Group,
                                          context);
            check("the race report", l, printer);
        }
        QVector<crosscountry::LinkPlaceRow> places;
        for (int i = 1; i <= 3; ++i)
            places.append({QString::number(i), u"00:%1:00"_qs.arg(10 + i), {}, {}, {}});
        crosscountry::printTimesList(printer, places, {1, 3}, title, dataFolder(), kPrinted.date(), l);
        check("the times list", l, printer);
        // The age is written as the text "11" to agree with the oud of 11 given to the athletes
        // above.
        QVector<crosscountry::AthleteListRow> list;
        for (const crosscountry::Athlete &a : athletes)
            list.append({a.ges, u"11"_qs, a.van, a.naam, race.afkort});
        // Only the English form prints the athlete list; the sticker test page's sample words are
        // Afrikaans on both forms.
        crosscountry::printAthleteList(printer, list, dataFolder(), kPrinted.date());
        check("the athlete list", Language::English, printer);
        std::vector<QStringList> stickers;
        for (const crosscountry::Athlete &a : athletes)
            stickers.push_back(crosscountry::raceStickerLines(a, race));
        meet::printStickers(printer, stickers, test::stickerLayout(3, 5, 1, 6), {});
        check("the race stickers", l, printer);
        // The sheet and its sample rows are given the same layout, so that the rows are made for
        // the page they are printed on.
        meet::printStickerTestPage(printer, test::stickerLayout(3, 5, 1, 6),
                                   crosscountry::raceStickerTestRows(test::stickerLayout(3, 5, 1, 6)));
        check("the race sticker test page", Language::Afrikaans, printer);
    }
}

} // namespace
