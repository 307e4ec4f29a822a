/*
 * Builds the race program's main window, fills its tabs from the race file and asks about unsaved
 * work before the program ends. The constructor only builds the widgets; load() has to follow,
 * because it opens the file the other operations write through, restores the clocks and starts
 * their timer. The form shares one RaceState with the link and reports tabs, so file, clocks and
 * saved count are the same for all of them. Grid edits mark a page's unsaved work unless m_filling
 * is set, and a language switch changes texts in place without reading the file again.
 */
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/racecells.h"

#include "crosscountry/ui/backupframe.h"
#include "crosscountry/ui/genderlist.h"
#include "crosscountry/ui/stickerpanel.h"
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/reportstab.h"
#include "crosscountry/ui/teamimportpanel.h"

#include "crosscountry/domain/athletelist.h"
#include "crosscountry/domain/timeslist.h"

#include "common/core/numbers.h"
#include "common/db/error.h"
#include "common/ui/grid.h"
#include "common/ui/guardedwrite.h"
#include "common/docs/logo.h"
#include "common/ui/messages.h"
#include "common/ui/stickerlayoutpanel.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/columnfit.h"
#include "common/ui/formkeys.h"
#include "common/ui/tabkeys.h"
#include "common/ui/preview/previewform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dovrin::crosscountry {

using namespace racecells;

RaceForm::RaceForm(std::shared_ptr<RaceState> state, Language language, QWidget *parent)
    : ui::BilingualForm(language, parent), m_state(std::move(state)), m_texts(language)
{
    m_texts.windowTitle(this, {u"Dovrin Sport - Landloop", u"Dovrin Sport - Road Races"});
    ui::titleBoxesByForm(this); // one title for the boxes of every page
    // build() has to come first: showLanguageParts() uses the athlete grid and the two buttons,
    // which are null until the tabs exist.
    build();
    showLanguageParts();
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &RaceForm::tickClocks);
}

RaceForm::~RaceForm() = default;

QPushButton *RaceForm::button(QWidget *parent, const char16_t *af, const char16_t *en)
{
    return m_texts.text(new QPushButton(parent), {af, en});
}

// The subject is worked out when the question is asked, so it follows a later language switch.
// `af` and `en` are kept as bare pointers, so pass string literals or other text that outlives the
// form.
ui::UnsavedWork *RaceForm::gridWork(std::initializer_list<QTableWidget *> grids, std::function<bool()> save,
                                    const char16_t *af, const char16_t *en)
{
    auto *work = new ui::UnsavedWork(this, [this] { return language(); });
    work->setSave(std::move(save));
    work->setSubject([this, af, en] { return t(af, en); });
    for (QTableWidget *g : grids)
        connect(g, &QTableWidget::cellChanged, this, [this, work] {
            // Qt sends cellChanged for cells written by code as well as for typing, so code that
            // fills these grids has to set m_filling first, or the page counts as edited.
            if (!m_filling)
                work->setDirty();
        });
    return work;
}

void RaceForm::build()
{
    auto *top = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_ownerLabel = new QLabel(this);
    auto *lang = button(this, u"&English", u"A&frikaans", &RaceForm::switchLanguage);
    auto *exit = button(this, u"E&inde", u"E&xit");
    bar->addWidget(m_ownerLabel, 1);
    bar->addWidget(lang);
    bar->addWidget(exit);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (mayEnd())
            QCoreApplication::quit();
    });

    m_tabs = new QTabWidget(this);
    const auto addTab = [this](QWidget *page, const char16_t *af, const char16_t *en) {
        m_tabs->addTab(page, QString());
        m_texts.tab(m_tabs, page, {af, en});
    };
    addTab(buildControlTab(), u"Beheer", u"Control");
    addTab(buildAthletesTab(), u"Atlete", u"Athletes");
    addTab(buildTimeTab(), u"Tyd Invoer", u"Time Capture");
    m_link = new LinkTab(m_state, language(), this);
    // Handed over as a function, so the link tab reads the start cells as they are when it asks,
    // not as they were at build time.
    m_link->setGroupStarts([this] { return groupStarts(); });
    connect(m_link, &LinkTab::tablesChanged, this, [this] {
        relistStoredPlaces();
        // Athletes typed and not yet saved stay in the grid; otherwise the current team is listed
        // again. With no current row the first team is used, and -1 is passed when the team grid
        // is empty.
        if (!m_athletesWork->isDirty())
            fillAthletesOfTeam(m_teamGrid->currentRow() >= 0 ? m_teamGrid->currentRow()
                                                             : (m_teamGrid->rowCount() ? 0 : -1));
    });
    addTab(m_link, u"Koppel", u"Link Data");
    m_reports = new ReportsTab(m_state, this, language());
    addTab(m_reports, u"Verslae", u"Reports");
    ui::switchTabsByKeys(m_tabs);
    ui::showTabKeys(m_tabs);
    top->addLayout(bar);
    top->addWidget(m_tabs, 1);
    resize(900, 640);
}

void RaceForm::showLanguageParts()
{
    // The team columns and their two buttons belong to the English form only.
    const bool english = language() == Language::English;
    m_athleteGrid->setColumnHidden(AthleteTeam, !english);
    m_athleteGrid->setColumnHidden(AthleteAbr, !english);
    m_printAthletes->setVisible(english);
    m_selectAll->setVisible(english);
}

void RaceForm::retranslate()
{
    // Texts and language-bound letters only: the grids keep their rows, typed or not.
    const Language l = language();
    m_texts.apply(l);
    m_timeStatus->clear(); // it spoke the other language
    ui::showTabKeys(m_tabs);
    {
        // Showing the genders in the new language rewrites cells, which must not count as typing.
        const QScopedValueRollback filling(m_filling, true);
        reshowGenders(m_groupGrid, 2, l);
        reshowGenders(m_athleteGrid, 4, l);
    }
    relabelGroups();
    showLanguageParts();
    m_link->setLanguage(l);
    m_reports->setLanguage(l);
    m_stickers->setLanguage(l);
    m_importPanel->setLanguage(l);
    m_backupFrame->setLanguage(l);
}

void RaceForm::load()
{
    RaceState &s = *m_state;
    m_ownerLabel->setText(s.owner);
    m_tabs->setCurrentIndex(0);
    s.clocks.reset();
    s.file = RaceFile::open(s.programFolder);
    RaceFile &f = *s.file;
    // Held until load() returns or throws, so none of the fills below marks a page as edited.
    const QScopedValueRollback filling(m_filling, true);

    const RaceHeader h = f.header();
    setCell(m_headerGrid, HeaderDatum, HeaderValue, h.datum);
    setCell(m_headerGrid, HeaderBaan, HeaderValue, h.baan);
    setCell(m_headerGrid, HeaderPlek, HeaderValue, h.plek);
    m_groupCountBox->setText(QString::number(h.groepe));
    m_word = h.word;

    fillGroups(f.groups());
    m_setupWork->clear();

    listTeams();

    m_placeGrid->setRowCount(0);
    const QVector<Place> places = f.places();
    for (const Place &p : places)
        appendRow(m_placeGrid, {num(p.plek), p.tyd, p.opm, num(p.secs)});
    // The grid and the file now agree. With 12 stored places this is 12, and the capture page
    // counts as unsaved once a 13th is taken.
    s.savedUpTo = int(places.size());
    m_placesChangedFrom = kNoChange;
    m_printFromBox->setText(u"1"_qs);
    // No row count equals -1, so the next showCounters() sets the print range even when the new
    // file holds as many places as the old one.
    m_rangeFollows = -1;
    showCounters();

    // A stored start sets its slot running again; a row naming no slot is skipped.
    for (const ClockStartRow &r : f.starts()) {
        if (!RaceClocks::isSlot(r.groep))
            continue;
        s.clocks.restore(r.groep, r.secs);
        // Slot 0 is the master clock and has no row; group g stands on row g - 1, so slot 3 fills
        // row 2.
        if (r.groep > 0 && r.groep <= m_clockGrid->rowCount())
            setCell(m_clockGrid, r.groep - 1, ClockBegin, r.begin);
    }
    m_link->load(f.groups());
    // One tick by hand shows the restored clocks at once instead of after the first timer
    // interval.
    tickClocks();
    m_timer->start();
    m_stickers->loadStickerLayout();
}

GroupStarts RaceForm::groupStarts() const
{
    // Groups without a start keep their empty entry, so that entry r goes on meaning group r + 1.
    QStringList rows;
    for (int r = 0; r < m_clockGrid->rowCount(); ++r)
        rows << cell(m_clockGrid, r, ClockBegin);
    return GroupStarts(rows);
}

ui::PreviewForm *RaceForm::ensurePreview()
{
    if (!m_pp)
        m_pp = new ui::PreviewForm(
            ui::PreviewProgram::ZAV8, [this] { return language(); }, this);
    return m_pp;
}

bool RaceForm::guard(const std::function<void()> &write) { return ui::guardedWrite(this, language(), write); }

bool RaceForm::mayEnd() { return resolveUnsavedWork(); }

bool RaceForm::resolveUnsavedWork()
{
    // Captured finishes and links are results: never dropped without the question, nor typed rows.
    for (ui::UnsavedWork *work : {m_placesWork, m_setupWork, m_teamsWork, m_athletesWork, m_layoutWork})
        if (!work->resolve())
            return false;
    return m_link->resolveUnsavedWork();
}

void RaceForm::closeEvent(QCloseEvent *event)
{
    if (!mayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    // Quitting outright ends the program even when another of its windows, such as the preview, is
    // still open.
    QCoreApplication::quit();
}

} // namespace dovrin::crosscountry
