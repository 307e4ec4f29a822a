// The Invoer van Data (Import Data) tab of the history page: the meeting's teams, athletes and
// results, linked to or registered in the register.
#include "utilities/ui/historypage.h"
#include "utilities/ui/historycells.h"

#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/points/performancetext.h"
#include "common/ui/captions.h"
#include "common/ui/gridmarks.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/windowfit.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QGridLayout>

namespace dovrin::utilities {

using namespace historycells;

// Builds and runs the tab that takes athletes and results from the meeting into the register.
// Choosing a team lists its athletes through listImportAthletes, which also sets m_importTeam, and
// choosing an athlete lists the results stored for that team and number. From there one athlete's
// results can be linked to a register athlete, or the marked athletes registered as new ones. The
// row keys of the grids carry the database numbers between these steps. While m_filling is above
// zero the row-change handlers stay quiet, so code that moves a selection loads the dependent list
// itself.
void HistoryPage::buildImportPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_teamLabel = ui::named<QLabel>(u"lblHSpan"_qs, page);
    ui::showsData(m_teamLabel);
    m_athleteLabel = ui::named<QLabel>(u"lblHAtleet"_qs, page);
    m_teams = ui::named<ui::Grid>(u"flxSpan"_qs, page);
    m_teams->setCols(2);
    // twips(1485) is 1485 * 128 / 1440 = 132, so the name column gets 172 pixels.
    m_teams->setColWidth(kTeamName, twips(1485) + 40);
    m_teams->setColHidden(kTeamNumber, true);
    m_meetAthletes = twipsGrid(page, "flxBAtleet", {1485, 1275, 285, 540, 615}, 20);
    m_meetAthletes->setColHidden(kImportNumber, true);
    // Summed after the number column is hidden, since fullWidth skips hidden columns: 28 + 152 +
    // 133 + 45 + 68 = 426.
    m_meetAthletes->setMinimumWidth(fullWidth(m_meetAthletes));
    m_meetItems = twipsGrid(page, "flxBItems", {1380, 1215, 255, 735, 975}, 30);
    // Replaces the 152 pixels that twips(1380) + 30 gave the event column, and has to come before
    // fullWidth adds up the columns.
    m_meetItems->setColWidth(kMeetEvent, 170);
    m_meetItems->setColHidden(kMeetTnom, true);
    m_meetItems->setColHidden(kMeetPres, true);
    m_meetItems->setMinimumWidth(fullWidth(m_meetItems));
    grid->addWidget(m_teamLabel, 0, 0);
    grid->addWidget(m_athleteLabel, 0, 1);
    grid->addWidget(m_teams, 1, 0, 2, 1);
    grid->addWidget(m_meetAthletes, 1, 1);
    grid->addWidget(m_meetItems, 1, 2);
    auto *buttons = buttonGrid(this, page,
                               {{&m_link, "cmdKoppel", 0, 0, [this] { linkToHistoryAthlete(); }},
                                {&m_register, "cmdRegistreer", 0, 1, [this] { registerHistoryAthletes(); }},
                                {&m_markFinals, "cmdMerk", 1, 0, [this] { markImportable(); }},
                                {&m_unmark, "cmdOnMerk", 1, 1, [this] { clearImportMarks(); }},
                                {&m_search, "cmdSoek", 2, 0, [this] { findHistoryName(); }}});
    grid->addLayout(buttons, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    // The row passed on is a data row, counted from 1 with the headings as row 0. Testing
    // m_filling keeps activate() from listing athletes while it is still clearing and refilling
    // the teams.
    connect(m_teams, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling)
            showTeamAthletesForHistory(row);
    });
    connect(m_meetAthletes, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling)
            showMeetingAthleteResults(row);
    });
    ui::tickOnClick(
        m_meetAthletes, [this](int row, int) { ui::toggleMark(m_meetAthletes, row, kImportMark); }, kImportMark);
}

// Headings go by position and must follow the column constants in historycells.h. The mark column
// has an empty heading, and the hidden columns keep one fixed text in both languages.
void HistoryPage::retranslateImportPage()
{
    m_teams->setHeadings({t(u"Span", u"Team"), u"Nommer"_qs});
    m_teams->setAccessibleName(t(u"Spanne", u"Teams"));
    m_meetAthletes->setHeadings(
        {t(u"Van", u"Surname"), t(u"Naam", u"Name"), QString(), t(u"G-O", u"G-A"), u"Nommer"_qs});
    m_meetAthletes->setAccessibleName(t(u"Atlete van die byeenkoms", u"Athletes of the meeting"));
    m_meetItems->setHeadings(
        {t(u"Item", u"Event"), t(u"Prestasie", u"Performance"), QString(), u"Nommer"_qs, u"Prestasie"_qs});
    m_meetItems->setAccessibleName(t(u"Uitslae van die byeenkoms", u"Results of the meeting"));
    ui::setCaptions(language(),
                    {
                        {m_link, u"&Koppel aan gemerkte atleet", u"&Link to marked athlete"},
                        {m_register, u"&Registreer as nuwe data", u"&Register as new data"},
                        {m_markFinals, u"&Merk almal met plek in 'n finaal", u"&Mark all with final placings"},
                        {m_unmark, u"&Verwyder merke", u"&Unmark"},
                        {m_search, u"&Soek naam", u"&Search"},
                    });
}

// Fills the athletes grid for a team and empties the results grid, which would otherwise still
// show an athlete of the team listed before. After a db::Error the message is shown and the grid
// keeps the rows added so far, possibly none.
void HistoryPage::listImportAthletes(long long team)
{
    // Set before the rows change, because showing, linking and registering results pair this team
    // with the athlete number in a row key.
    m_importTeam = team;
    ++m_filling;
    {
        // The inner block ends the batch before m_filling drops, so whatever the end of the batch
        // sets off still meets the raised counter.
        ui::Grid::Batch b1(m_meetAthletes);
        m_meetAthletes->clearRows();
        m_meetItems->clearRows();
        try {
            for (const MeetingAthlete &a : MeetingHistorySource(m_data.meeting()).athletes(team))
                m_meetAthletes->addRow(
                    {a.Van, a.Naam, QString(), a.SM + u'-' + QString::number(a.Oud), QString::number(a.Nommer)},
                    a.Nommer);
        } catch (const db::Error &e) {
            ui::showError(this, language(), e);
        }
    }
    --m_filling;
    m_athleteLabel->clear();
}

// Ignores the heading row and rows past the end: with 5 rows, 1 to 4 are accepted. The first
// athlete is selected under m_filling and its results are then loaded by a direct call, which
// gives one load whether or not the selection moved.
void HistoryPage::showTeamAthletesForHistory(int row)
{
    if (row < 1 || row >= m_teams->rows())
        return;
    m_teamLabel->setText(m_teams->textMatrix(row, kTeamName));
    listImportAthletes(m_teams->rowKey(row));
    if (m_meetAthletes->rows() > 1) {
        ++m_filling;
        m_meetAthletes->setCurrentDataRow(1);
        --m_filling;
        showMeetingAthleteResults(1);
    }
}

// The query goes by m_importTeam and not by the selected team row, because findHistoryName can
// list a team without selecting it.
void HistoryPage::showMeetingAthleteResults(int row)
{
    if (row < 1 || row >= m_meetAthletes->rows())
        return;
    m_athleteLabel->setText(m_meetAthletes->textMatrix(row, kImportSurname) + u", "_qs
                            + m_meetAthletes->textMatrix(row, kImportName));
    const long long number = m_meetAthletes->rowKey(row);
    const EventTables &events = m_data.events();
    ++m_filling;
    ui::Grid::Batch batch(m_meetItems);
    m_meetItems->clearRows();
    try {
        for (const MeetingResult &r : MeetingHistorySource(m_data.meeting()).results(m_importTeam, number)) {
            // A result whose event has no definition is still listed, with its performance
            // formatted as for a Sprint.
            const EventDefinition *d = events.definition(r.Tnom);
            // An event without a text shows its number instead: Tnom 12 becomes "? 12".
            const QString name =
                events.eventText(r.Tnom, language() == Language::English).value_or(u"? "_qs + QString::number(r.Tnom));
            // toLongLong gives 0 for text that is not a number, so such a level is tested as code
            // 0.
            const long long level = r.UVlak.toLongLong();
            const int added =
                m_meetItems->addRow({name, meetingResultText(r, d ? d->kind() : EventKind::Sprint),
                                     (isFinalCode(double(level)) || isPastRoundsCode(double(level))) ? kX : QString(),
                                     QString::number(r.Tnom), points::plainNumberText(r.Pres)});
            m_meetItems->setCellAlignment(added, kMeetPerformance, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
    }
    --m_filling;
}

// Searches the meeting for the athlete selected in the register list, then lists the team found
// and marks and selects the athlete there. The selection is what linkToHistoryAthlete works on;
// the mark is what registerHistoryAthletes reads.
void HistoryPage::findHistoryName()
{
    const int row = m_athletes->currentDataRow();
    if (row < 1) {
        tellNoAthleteChosen(u"daar is geen naam om te soek nie.", u"there is no name to search for.");
        return;
    }
    const QString van = m_athletes->textMatrix(row, kAthleteSurname);
    const QString naam = m_athletes->textMatrix(row, kAthleteName);
    std::optional<std::pair<long long, MeetingAthlete>> found;
    try {
        found = MeetingHistorySource(m_data.meeting()).findAthlete(van, naam);
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return;
    }
    const QString name = athleteName(row);
    const QString file = QDir::toNativeSeparators(m_data.meeting().path());
    if (!found) {
        emit status({u"%1 is nie in die byeenkoms (%2) gevind nie."_qs.arg(name, file),
                     u"%1 was not found in the meeting (%2)."_qs.arg(name, file)});
        return;
    }
    const long long team = found->first;
    // findRowByKey counts from 1 with the headings as row 0, while item() counts data rows from 0,
    // hence r - 1.
    if (const int r = m_teams->findRowByKey(team); r > 0) {
        m_teams->setCellBackground(r, kTeamName, QColor(0, 0, 128));
        m_teams->item(r - 1, kTeamName)->setForeground(Qt::white);
        m_teamLabel->setText(m_teams->textMatrix(r, kTeamName));
    }
    // Listing rebuilds the rows and so drops earlier marks, which is why the new mark is set
    // further down. It runs even when the team has no row in the teams grid.
    listImportAthletes(team);
    // The source gave the team, and the row is looked up here by exact surname and name. If
    // several rows match, the last one is taken; if none does, only the team is reported.
    int hit = -1;
    for (int r = 1; r < m_meetAthletes->rows(); ++r)
        if (m_meetAthletes->textMatrix(r, kImportSurname) == van && m_meetAthletes->textMatrix(r, kImportName) == naam)
            hit = r;
    const QString teamName = m_teamLabel->text();
    if (hit < 1) {
        emit status({u"%1 is in die span %2 gevind."_qs.arg(name, teamName),
                     u"%1 was found in the team %2."_qs.arg(name, teamName)});
        return;
    }
    emit status({u"%1 is in die span %2 gevind en gemerk."_qs.arg(name, teamName),
                 u"%1 was found in the team %2 and marked."_qs.arg(name, teamName)});
    m_meetAthletes->setTextMatrix(hit, kImportMark, kX);
    ++m_filling;
    m_meetAthletes->setCurrentDataRow(hit);
    --m_filling;
    m_meetAthletes->scrollToItem(m_meetAthletes->item(hit - 1, kImportSurname));
    showMeetingAthleteResults(hit);
}

// Adds the results of the selected meeting athlete to the one register athlete marked with an x.
// The marks in the meeting list play no part here. Both choices are checked before anything is
// written.
void HistoryPage::linkToHistoryAthlete()
{
    const int row = m_meetAthletes->currentDataRow();
    if (row < 1) {
        emit status({u"Kies eers 'n span en 'n atleet van die byeenkoms: niks is gekoppel nie."_qs,
                     u"Choose a team and an athlete of the meeting first: nothing was linked."_qs});
        return;
    }
    std::vector<long long> marked;
    for (int r = 1; r < m_athletes->rows(); ++r)
        if (m_athletes->textMatrix(r, kAthleteMark) == kX)
            marked.push_back(m_athletes->rowKey(r));
    // With no mark there is no target, and with two or more the target would be ambiguous, so both
    // cases stop here.
    if (marked.size() != 1) {
        ui::warn(
            this, language(),
            t(u"Merk een atleet op die bladsy \"Atlete\" met 'n \"x\" om die uitslae aan te koppel. Niks is gestoor nie.",
              u"Mark one athlete with an \"x\" on the page \"Athletes\" to link the results to. Nothing was stored."));
        return;
    }
    const long long number = m_meetAthletes->rowKey(row);
    size_t linked = 0;
    // linked is set after addResults has returned, so it counts results that were handed over
    // without an error. The results are read from the meeting inside the guarded step too, so a
    // failing read is handled like a failing write.
    const bool stored = ui::guardedWrite(this, language(), [&] {
        MeetingHistorySource source(m_data.meeting());
        const auto results = historyResultsFrom(source.results(m_importTeam, number), m_data.settings().Datum,
                                                m_data.settings().Opm, source.teamAbbreviation(m_importTeam));
        HistoryRegister(m_data.history()).addResults(marked.front(), results);
        linked = results.size();
    });
    if (!stored)
        return;
    const int target = m_athletes->findRowByKey(marked.front());
    const QString name = target > 0
        ? m_athletes->textMatrix(target, kAthleteSurname) + u", "_qs + m_athletes->textMatrix(target, kAthleteName)
        : QString();
    // The first arg fills %1 with the count; the call with two strings then fills %2 and %3 in one
    // pass, so a percent sign in a surname is not taken for a marker.
    emit status(
        {u"%1 uitslae van %2 aan %3 gekoppel."_qs.arg(linked).arg(m_meetAthletes->textMatrix(row, kImportSurname),
                                                                  name),
         u"%1 results of %2 linked to %3."_qs.arg(linked).arg(m_meetAthletes->textMatrix(row, kImportSurname), name)});
    // The results in view are reloaded when they belong to the linked athlete. With unsaved edits
    // they are left alone, because reloading would replace those edits.
    if (m_shown == marked.front() && !m_unsaved->isDirty())
        showHistoryResults(m_athletes->findRowByKey(marked.front()));
}

// Registers each marked meeting athlete as a new register athlete together with the results taken
// over. Unlike linking, it goes by the marks and ignores the selected row.
void HistoryPage::registerHistoryAthletes()
{
    bool anyMarked = false;
    for (int r = 1; r < m_meetAthletes->rows(); ++r)
        anyMarked = anyMarked || m_meetAthletes->textMatrix(r, kImportMark) == kX;
    if (!anyMarked) {
        emit status({u"Geen atleet van die byeenkoms is gemerk nie: niks is geregistreer nie."_qs,
                     u"No athlete of the meeting is marked: nothing was registered."_qs});
        return;
    }
    int registered = 0;
    size_t stored = 0;
    // Used on success and on failure alike, so the counts cover what was stored before an error:
    // if the third of five athletes fails, it reports 2.
    const auto done = [&] {
        emit status({u"%1 atlete met %2 uitslae as nuwe data geregistreer."_qs.arg(registered).arg(stored),
                     u"%1 athletes with %2 results registered as new data."_qs.arg(registered).arg(stored)});
    };
    try {
        MeetingHistorySource source(m_data.meeting());
        HistoryRegister reg(m_data.history());
        const QString team = source.teamAbbreviation(m_importTeam);
        // Names and ages come from this fresh reading of the meeting; the grid supplies just the
        // marks and the athlete numbers.
        const auto athletes = source.athletes(m_importTeam);
        for (int r = 1; r < m_meetAthletes->rows(); ++r) {
            if (m_meetAthletes->textMatrix(r, kImportMark) != kX)
                continue;
            const long long number = m_meetAthletes->rowKey(r);
            const auto a = std::find_if(athletes.begin(), athletes.end(),
                                        [&](const MeetingAthlete &x) { return x.Nommer == number; });
            if (a == athletes.end())
                continue; // gone from the meeting since it was listed
            const QDate date = m_data.settings().Datum;
            const auto results =
                historyResultsFrom(source.results(m_importTeam, number), date, m_data.settings().Opm, team);
            const QString born = importedBirthDate(date, a->Oud);
            // largestShownReference() is asked again for each athlete, after the row of the one
            // before has gone into the register list. Moving addAthleteRow out of the loop would
            // change what it sees.
            const long long verw = reg.registerAthlete(a->Van, a->Naam, born, results, largestShownReference());
            ++registered;
            stored += results.size();
            // Raised so that adding a row to the register list is treated as filling and not as
            // the user choosing an athlete.
            ++m_filling;
            addAthleteRow({verw, a->Van.trimmed(), a->Naam.trimmed(), born});
            --m_filling;
        }
    } catch (const db::Error &e) {
        // Each athlete is stored on its own: those before the failure stay registered.
        done();
        ui::showError(this, language(), e);
        return;
    }
    done();
}

// The row count includes the headings, so 1 means an empty list. Callers return at once on true,
// the message having been sent.
bool HistoryPage::tellNoMeetingAthletes()
{
    if (m_meetAthletes->rows() > 1)
        return false;
    emit status({u"Kies eers 'n span van die byeenkoms: die lys het geen atlete nie."_qs,
                 u"Choose a team of the meeting first: the list holds no athletes."_qs});
    return true;
}

// Sets the mark of each listed athlete from the results: an x if at least one passes
// isHistoryResult, otherwise blank. Marks set by hand are therefore overwritten. The results are
// read per athlete, and if a read fails the rows already handled keep their new marks.
void HistoryPage::markImportable()
{
    if (tellNoMeetingAthletes())
        return;
    int marked = 0;
    try {
        MeetingHistorySource source(m_data.meeting());
        ui::Grid::Batch batch(m_meetAthletes);
        for (int r = 1; r < m_meetAthletes->rows(); ++r) {
            const auto results = source.results(m_importTeam, m_meetAthletes->rowKey(r));
            const bool counts = std::any_of(results.begin(), results.end(), isHistoryResult);
            m_meetAthletes->setTextMatrix(r, kImportMark, counts ? kX : QString());
            marked += counts ? 1 : 0;
        }
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return;
    }
    // The headings take one row, so 13 rows are 12 athletes.
    const int athletes = m_meetAthletes->rows() - 1;
    emit status({u"%1 van die %2 atlete met 'n plek in 'n finaal is gemerk."_qs.arg(marked).arg(athletes),
                 u"%1 of the %2 athletes with a place in a final are marked."_qs.arg(marked).arg(athletes)});
}

void HistoryPage::clearImportMarks()
{
    if (tellNoMeetingAthletes())
        return;
    ui::Grid::Batch batch(m_meetAthletes);
    for (int r = 1; r < m_meetAthletes->rows(); ++r)
        m_meetAthletes->setTextMatrix(r, kImportMark, QString());
    // Counts the listed athletes, not those that had a mark: with 3 of 12 marked the message says
    // 12.
    const int athletes = m_meetAthletes->rows() - 1;
    emit status({u"Die merke van die %1 atlete is verwyder."_qs.arg(athletes),
                 u"The marks of the %1 athletes were removed."_qs.arg(athletes)});
}

} // namespace dovrin::utilities
