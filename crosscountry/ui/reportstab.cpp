/*
 * Fills a tab that takes finishers from the open race through reading, ranking and printing.
 * Reading replaces the shared finisher data, ranking then changes that data in place, and the
 * grids and the printed report are both built from it. The chosen radio button is the only record
 * of the ranking kind, so the steps ask for it afresh instead of keeping a copy. Printing
 * therefore needs a read that found finishers and a chosen kind; a read made while a kind is
 * chosen ranks at once. Age groups for ranking and printing come from the form's grid, while the
 * read takes them from the file.
 */
#include "crosscountry/ui/reportstab.h"
#include "crosscountry/ui/racecells.h"

#include "crosscountry/ui/genderlist.h"
#include "crosscountry/ui/racedocument.h"
#include "crosscountry/ui/raceform.h"

#include "crosscountry/domain/racereport.h"
#include "common/docs/logo.h"
#include "common/core/numbers.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/preview/previewform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace dovrin::crosscountry {

using racecells::cell;

namespace {

// The number of headers fixes the number of columns, so a caller may pass empty strings and have
// the captions set later. The parent owns the grid.
QTableWidget *workGrid(QWidget *parent, const QStringList &headers)
{
    auto *g = new ui::PlainGrid(0, int(headers.size()), parent);
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->setVisible(false);
    // Tab moves on to the next control; arrows move between the cells.
    g->setTabKeyNavigation(false);
    // The grids show what was read and ranked; the report prints from the same rows.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// Replaces the whole content of a grid. A row may be shorter than the grid is wide: its remaining
// cells simply get no item and stay blank, which showMedals relies on.
void fillRows(QTableWidget *g, const QVector<QStringList> &rows)
{
    // Painting is held back until the last cell is set, so a long list is not redrawn item by
    // item.
    g->setUpdatesEnabled(false);
    g->clearContents();
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    g->setUpdatesEnabled(true);
    // Refilling moves the current cell back to the top left, giving the arrow keys a place to
    // start; an empty grid has no such cell.
    if (g->rowCount())
        g->setCurrentCell(0, 0);
}

} // namespace

ReportsTab::ReportsTab(std::shared_ptr<RaceState> state, RaceForm *form, Language language)
    : QWidget(form), m_state(std::move(state)), m_form(form), m_lang(language), m_texts(language)
{
    auto *read = m_texts.text(new QPushButton(this), {u"&Lees data", u"&Read Data"});
    auto *display = m_texts.text(new QPushButton(this), {u"&Vertoon", u"&Display"});
    auto *edit = m_texts.text(new QPushButton(this), {u"Re&digeer", u"&Edit"});
    connect(read, &QPushButton::clicked, this, &ReportsTab::readFinishers);
    connect(display, &QPushButton::clicked, this, &ReportsTab::printRaceReport);
    connect(edit, &QPushButton::clicked, this, &ReportsTab::editRaceReport);

    auto *kinds = new QGroupBox(this);
    auto *kl = new QVBoxLayout(kinds);
    const BiText captions[4] = {
        {u"&Totaal", u"&Total"}, {u"&Geslag", u"&Gender"}, {u"Gr&oep", u"Gr&oup"}, {u"&Medalje stand", u"&Medals"}};
    // The position in this array is also the Ranking value, since ranking() casts the index back.
    // The captions must therefore stay in the order of that enum.
    for (int i = 0; i < 4; ++i) {
        m_rankingOptions[i] = m_texts.text(new QRadioButton(kinds), captions[i]);
        kl->addWidget(m_rankingOptions[i]);
        QRadioButton *b = m_rankingOptions[i];
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rankFinishers();
        });
        // Choosing the chosen kind again ranks again, as after a new read.
        connect(b, &QRadioButton::pressed, this, [this, b] { m_pressedChecked = b->isChecked(); });
        // A click on a button that is already checked emits no toggled signal, so the state noted
        // at the press decides here. For a newly chosen button the note is false: toggled has
        // ranked already and this click adds no second ranking.
        connect(b, &QRadioButton::clicked, this, [this] {
            if (std::exchange(m_pressedChecked, false))
                rankFinishers();
        });
    }
    // Radio buttons exclude each other within one parent. A box of its own keeps the choice of
    // points apart from the choice of ranking.
    auto *scoring = new QGroupBox(this);
    auto *sl = new QVBoxLayout(scoring);
    m_pointSystemOptions[0] = m_texts.text(new QRadioButton(scoring), {u"&Slegs posisies", u"&Positions only"});
    m_pointSystemOptions[1] = m_texts.text(new QRadioButton(scoring), {u"&Puntestelsel", u"Point &system"});
    m_pointSystemOptions[0]->setChecked(true);
    sl->addWidget(m_pointSystemOptions[0]);
    sl->addWidget(m_pointSystemOptions[1]);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    // The sixteen columns must keep the order in which showFinishers lists its values.
    m_finisherGrid = workGrid(this, QStringList(16, QString()));
    m_texts.headings(m_finisherGrid,
                     {{u"Nom", u"Num"},
                      {u"Naam", u"Name"},
                      {u"Van", u"Surname"},
                      {u"Oud", u"Age"},
                      {u"Ges", u"Gen"},
                      {u"Span", u"Team"},
                      {u"Tyd in", u"Time in"},
                      {u"Tyd Grp", u"Time Grp"},
                      {u"Groep", u"Group"},
                      {u"Begin", u"Start"},
                      {u"GSek", u"GSek"},
                      {u"Tot", u"Tot"},
                      {u"Ges", u"Gen"},
                      {u"Grp", u"Grp"},
                      {u"GsGp", u"GsGp"},
                      {u"Punte", u"Points"}});
    // Columns count from 0, so these are "Time in", "GSek" and "GsGp". They are hidden, not
    // removed, so the later columns keep their numbers.
    for (int c : {6, 10, 14})
        m_finisherGrid->setColumnHidden(c, true);
    m_medalGrid = workGrid(this, QStringList(5, QString()));
    m_texts.headings(
        m_medalGrid,
        {{u"Span", u"Team"}, {u"Goud", u"Gold"}, {u"Silwer", u"Silver"}, {u"Brons", u"Bronze"}, {u"Totaal", u"Total"}});
    m_medalGrid->hide();
    m_texts.accessibleName(m_finisherGrid, {u"Uitslae", u"Results"});
    m_texts.accessibleName(m_medalGrid, {u"Medaljes", u"Medals"});

    auto *l = new QHBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(u"lblVerslagStatus"_qs);
    m_status->setWordWrap(true);
    m_status->setMaximumWidth(220);
    ui::makeStatusLine(m_status);
    l->addLayout(
        ui::lineUp(new QVBoxLayout, {read, kinds, scoring, display, edit, m_progressBar, m_status, ui::kStretch}));
    // Both grids have the same stretch, but one of them is hidden at a time, so the visible one
    // gets all the spare width.
    l->addWidget(m_finisherGrid, 1);
    l->addWidget(m_medalGrid, 1);
}

// Gives no value until a button is chosen, because none of the four is checked at the start.
std::optional<Ranking> ReportsTab::ranking() const
{
    for (int i = 0; i < 4; ++i)
        if (m_rankingOptions[i]->isChecked())
            return Ranking(i);
    return std::nullopt;
}

// Changes the gender letters in the rows already read, so no new read or ranking is needed. The
// medal rows hold only team names and numbers and are not filled again.
void ReportsTab::setLanguage(Language language)
{
    m_lang = language;
    m_texts.apply(language);
    m_status->clear(); // it spoke the other language
    for (Finisher &f : m_data.rows)
        f.ges = reshownGender(f.ges, language);
    showFinishers();
}

// The name follows the current language, so after a language switch Edit turns to the other
// document. Printing passes on the same folder and language, and the two must stay in step.
QString ReportsTab::documentPath() const { return QDir(m_state->programFolder).filePath(raceReportFileName(m_lang)); }

QVector<AgeGroup> ReportsTab::shownGroups() const
{
    // The points and distances as the Control tab shows them, saved or not.
    const QTableWidget *g = m_form->groupGrid();
    // The values are given by position and must follow the order of AgeGroup's fields. The gender
    // goes back from its shown letter to the stored form, and the distance stays text.
    QVector<AgeGroup> groups;
    for (int r = 0; r < g->rowCount(); ++r)
        groups.append({leadingNumber(cell(g, r, racecells::GroupMin)), leadingNumber(cell(g, r, racecells::GroupMaks)),
                       storedGender(cell(g, r, racecells::GroupGes)), leadingNumber(cell(g, r, racecells::GroupPunte)),
                       leadingInt(cell(g, r, racecells::GroupNom)), cell(g, r, racecells::GroupAfstand)});
    return groups;
}

// Without an open file nothing changes: rows from an earlier read stay in place and can still be
// ranked.
void ReportsTab::readFinishers()
{
    if (!m_state->file)
        return;
    // The namespace is needed here, as the method of the same name would otherwise hide the free
    // function.
    m_data = crosscountry::readFinishers(m_state->file->athletes(), m_state->file->groups(), m_form->groupStarts(),
                                         m_state->clocks.start(0), m_lang);
    m_read = true;
    const qsizetype n = m_data.rows.size();
    const QString file = QDir::toNativeSeparators(m_state->file->database().path());
    // The path goes in last, so a file name that itself contains "%1" is left as it is. The texts
    // without "%1" pass through the first replacement unchanged.
    ui::showStatus(
        m_status,
        (n == 0 ? dovrin::tr(m_lang, u"Geen atleet in %2 het nog 'n tyd nie: daar is niks om te rangskik nie.",
                             u"No athlete in %2 has a time yet: there is nothing to rank.")
             : n == 1
             ? dovrin::tr(m_lang, u"1 atleet met 'n tyd is uit %2 gelees.", u"1 athlete with a time was read from %2.")
             : dovrin::tr(m_lang, u"%1 atlete met 'n tyd is uit %2 gelees.",
                          u"%1 athletes with a time were read from %2."))
            .replace(u"%1"_qs, QString::number(n))
            .replace(u"%2"_qs, file),
        ui::Announce::Again);
    // The kind chosen before the read ranks what was read: the report never prints unranked rows.
    if (ranking()) {
        // Ranking fills the finisher grid itself but the medal grid only for Medals. With Total
        // chosen, the call below it puts the new team names in the medal grid.
        rankFinishers();
        if (ranking() != Ranking::Medals)
            showMedals();
        return;
    }
    showFinishers();
    showMedals();
}

// Runs from the radio buttons and after a read. It works on whatever m_data holds, so before the
// first read it ranks an empty list and only switches the grids.
void ReportsTab::rankFinishers()
{
    const std::optional<Ranking> r = ranking();
    if (!r)
        return;
    crosscountry::rankFinishers(m_data, *r, shownGroups());
    showFinishers();
    if (*r == Ranking::Medals)
        showMedals();
    m_finisherGrid->setVisible(*r != Ranking::Medals);
    m_medalGrid->setVisible(*r == Ranking::Medals);
}

void ReportsTab::showFinishers()
{
    QVector<QStringList> rows;
    rows.reserve(m_data.rows.size());
    // The empty string holds the place of hidden column 14; without it the points would land there
    // instead of in column 15.
    for (const Finisher &f : std::as_const(m_data.rows))
        rows.append({f.nommer, f.naam, f.van, f.oud, f.ges, f.span, f.klaar, f.tyd, f.groep, f.begin, f.gsek, f.tot,
                     f.gesPlace, f.grp, QString(), f.punte});
    fillRows(m_finisherGrid, rows);
}

// With any kind but Medals chosen, or none, a row holds just the team name, and the four count
// columns stay blank instead of showing misleading numbers.
void ReportsTab::showMedals()
{
    // Straight after a read the medal counts are not known yet.
    const bool counted = ranking() == Ranking::Medals;
    QVector<QStringList> rows;
    for (const MedalRow &m : std::as_const(m_data.teams)) {
        QStringList row{m.span};
        if (counted)
            row << QString::number(m.gold) << QString::number(m.silver) << QString::number(m.bronze)
                << QString::number(m.total());
        rows.append(row);
    }
    fillRows(m_medalGrid, rows);
}

// Checks in the order the user must work: read, finishers found, kind chosen. Each failed check
// gives its own message and leaves the preview untouched.
void ReportsTab::printRaceReport()
{
    // An empty page says nothing: the official is told what is missing instead.
    if (!m_read || m_data.rows.isEmpty()) {
        ui::inform(this, m_lang,
                   !m_read
                       ? dovrin::tr(m_lang, u"Daar is niks om te vertoon nie: lees eers die data met \"Lees data\".",
                                    u"There is nothing to display: read the data first with \"Read Data\".")
                       : dovrin::tr(m_lang,
                                    u"Daar is niks om te vertoon nie: geen atleet het die wedloop klaargemaak nie.",
                                    u"There is nothing to display: no athlete has finished the race."));
        return;
    }
    if (!ranking()) {
        ui::inform(this, m_lang,
                   dovrin::tr(m_lang,
                              u"Kies eers hoe die uitslae gerangskik word: Totaal, Geslag, Groep of Medalje stand.",
                              u"Choose first how the results are ranked: Total, Gender, Group or Medals."));
        return;
    }
    RaceReportContext c;
    const QTableWidget *header = m_form->headerGrid();
    c.title = racecells::titleOf(header);
    const QComboBox *labels = m_form->groupChoice();
    for (int i = 0; i < labels->count(); ++i)
        c.groupLabels << labels->itemText(i);
    c.groups = shownGroups();
    // The rows live in m_data, so a report can still be printed when no file is open; the team
    // list then stays empty.
    if (m_state->file)
        c.teams = m_state->file->teams();
    if (m_lang == Language::Afrikaans)
        c.logo = docs::suiteLogo(Language::Afrikaans);
    c.folder = m_state->programFolder;
    c.today = QDate::currentDate();
    c.language = m_lang;

    m_progressBar->setValue(0);
    m_progressBar->show();
    ui::PreviewForm *pp = m_form->ensurePreview();
    crosscountry::printRaceReport(pp->printControl(), m_data, ranking(), m_pointSystemOptions[1]->isChecked(), c,
                                  [this](int done, int total) {
                                      // A maximum of 0 would turn the bar into a busy indicator,
                                      // so a total of 0 becomes 1. The maximum is set before the
                                      // value because QProgressBar ignores a value outside its
                                      // range: 150 would be lost while the maximum is still 100.
                                      m_progressBar->setMaximum(std::max(1, total));
                                      m_progressBar->setValue(done);
                                  });
    pp->showPreview();
    m_progressBar->hide();
}

// Works from the path alone, so it asks for neither a read nor a ranking in this session.
void ReportsTab::editRaceReport() { editRaceDocument(this, m_lang, m_form->wordProcessor(), documentPath()); }

} // namespace dovrin::crosscountry
