#include "raceform.h"

#include "backupframe.h"
#include "genderlist.h"
#include "stickerpanel.h"
#include "linktab.h"
#include "reportstab.h"
#include "teamimportpanel.h"

#include "crosscountry/domain/athletelist.h"
#include "crosscountry/domain/timeslist.h"

#include "core/numbers.h"
#include "db/error.h"
#include "ui/grid.h"
#include "docs/logo.h"
#include "ui/messages.h"
#include "ui/stickerlayoutpanel.h"
#include "ui/unsavedwork.h"
#include "ui/columnfit.h"
#include "ui/preview/frmpp.h"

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

namespace {

QTableWidget *makeGrid(QWidget *parent, const QStringList &headers, const QList<int> &hidden = {})
{
    auto *g = new QTableWidget(0, int(headers.size()), parent);
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->setVisible(false);
    for (int c : hidden)
        g->setColumnHidden(c, true);
    return g;
}

QString cell(const QTableWidget *g, int row, int col)
{
    const QTableWidgetItem *it = g->item(row, col);
    return it ? it->text() : QString();
}

void setCell(QTableWidget *g, int row, int col, const QString &text)
{
    if (QTableWidgetItem *it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

int appendRow(QTableWidget *g, const QStringList &cells)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(cells[c]));
    return r;
}

QString num(double v) { return QString::number(v); }

QFont bold(double points)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

RaceForm::RaceForm(std::shared_ptr<RaceState> state, Language language, QWidget *parent)
    : ui::BilingualForm(language, parent), m_state(std::move(state)), m_texts(language)
{
    m_texts.windowTitle(this, {u"Dovrin Sport - Landloop", u"Dovrin Sport - Road Races"});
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

void RaceForm::build()
{
    auto *top = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_lblOwn = new QLabel(this);
    auto *lang = button(this, u"&English", u"A&frikaans");
    auto *exit = button(this, u"E&inde", u"E&xit");
    bar->addWidget(m_lblOwn, 1);
    bar->addWidget(lang);
    bar->addWidget(exit);
    connect(lang, &QPushButton::clicked, this, &RaceForm::switchLanguage);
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
    m_link->setGroupStarts([this] { return groupStarts(); });
    connect(m_link, &LinkTab::tablesChanged, this, [this] {
        relistStoredPlaces();
        if (!m_athletesWork->isDirty())
            fillAthletesOfTeam(m_span->currentRow() >= 0 ? m_span->currentRow() : (m_span->rowCount() ? 0 : -1));
    });
    addTab(m_link, u"Koppel", u"Link Data");
    m_reports = new ReportsTab(m_state, this, language());
    addTab(m_reports, u"Verslae", u"Reports");
    top->addLayout(bar);
    top->addWidget(m_tabs, 1);
    resize(900, 640);
}

void RaceForm::showLanguageParts()
{
    // The team columns and their two buttons belong to the English form only.
    const bool english = language() == Language::English;
    m_atl->setColumnHidden(6, !english);
    m_atl->setColumnHidden(7, !english);
    m_printAthletes->setVisible(english);
    m_selectAll->setVisible(english);
}

void RaceForm::retranslate()
{
    // Texts and language-bound letters only: the grids keep their rows, typed or not.
    const Language l = language();
    m_texts.apply(l);
    {
        const QScopedValueRollback filling(m_filling, true);
        reshowGenders(m_grp, 2, l);
        reshowGenders(m_atl, 4, l);
    }
    relabelGroups();
    showLanguageParts();
    m_link->setLanguage(l);
    m_reports->setLanguage(l);
    m_stickers->setLanguage(l);
    m_fraInvoer->setLanguage(l);
    m_fraRug->setLanguage(l);
}

QWidget *RaceForm::buildControlTab()
{
    auto *w = new QWidget(this);
    auto *l = new QVBoxLayout(w);
    m_byeen = makeGrid(w, {QString(), QString()});
    m_byeen->horizontalHeader()->setVisible(false);
    m_byeen->setRowCount(3);
    const BiText captions[3] = {{u"Datum", u"Date"}, {u"Byeenkoms", u"Meeting"}, {u"Plek", u"Place"}};
    for (int r = 0; r < 3; ++r) {
        auto *it = new QTableWidgetItem;
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        m_byeen->setItem(r, 0, it);
        m_byeen->setItem(r, 1, new QTableWidgetItem);
    }
    m_texts.add([this, captions](Language lang) {
        const QScopedValueRollback filling(m_filling, true);
        for (int r = 0; r < 3; ++r)
            m_byeen->item(r, 0)->setText(captions[r].in(lang));
    });
    m_byeen->horizontalHeader()->setStretchLastSection(true);
    m_byeen->setMaximumHeight(110);
    l->addWidget(m_byeen);

    auto *frame = new QGroupBox(w);
    auto *fl = new QGridLayout(frame);
    m_grp = makeGrid(frame, {QString(), QString(), QString(), QString(), u"Nom"_qs, QString()}, {4});
    m_texts.headings(m_grp, {{u"Min O", u"Min A"}, {u"Maks O", u"Max A"}, {u"Ges", u"Gen"}, {u"Punte", u"Points"},
                             {u"Nom", u"Nom"}, {u"Afstand", u"Distance"}});
    offerGenders(m_grp, 2, [this] { return language(); });
    auto *lbl = m_texts.text(new QLabel(frame), {u"&Aantal groepe", u"N&umber of groups"});
    m_txtGrp = new QLineEdit(frame);
    lbl->setBuddy(m_txtGrp);
    auto *save = button(frame, u"&Stoor", u"&Save");
    connect(save, &QPushButton::clicked, this, &RaceForm::saveSetup);
    // The header and the groups typed are not dropped without the question.
    m_setupWork = new ui::UnsavedWork(this, [this] { return language(); });
    m_setupWork->setSave([this] { return saveSetup(); });
    m_setupWork->setSubject([this] { return t(u"Beheer", u"Control"); });
    for (QTableWidget *g : {m_byeen, m_grp})
        connect(g, &QTableWidget::cellChanged, this, [this] {
            if (!m_filling)
                m_setupWork->setDirty();
        });
    // The grid follows the number typed: rows are added or cut back to it.
    connect(m_txtGrp, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_setupWork->setDirty();
        // One row per group, the count rounded half to even as the header row plus groups is.
        const int n = int(std::clamp(roundHalfEven(leadingNumber(text) + 1) - 1, 0LL, 200LL));
        m_grp->setRowCount(n);
    });
    fl->addWidget(m_grp, 0, 0, 1, 3);
    fl->addWidget(lbl, 1, 0);
    fl->addWidget(m_txtGrp, 1, 1);
    fl->addWidget(save, 1, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addWidget(buildMaintenance(w));
    l->addLayout(row, 1);
    return w;
}

QWidget *RaceForm::buildAthletesTab()
{
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    m_span = makeGrid(w, {QString(), QString(), u"Nommer"_qs}, {2});
    m_texts.headings(m_span, {{u"Span", u"Team"}, {u"Afkort", u"Abr"}, {u"Nommer", u"Nommer"}});
    // Team and Abr are shown on the English form only; they are filled on both, so a switch shows them.
    m_atl = makeGrid(w, {QString(), QString(), QString(), QString(), QString(), u"Span"_qs, u"Team"_qs, u"Abr"_qs}, {5});
    m_texts.headings(m_atl, {{u"Nommer", u"Number"}, {u"Naam", u"Name"}, {u"Van", u"Surname"}, {u"Ouderdom", u"Age"},
                             {u"Geslag", u"Gender"}, {u"Span", u"Span"}, {u"Team", u"Team"}, {u"Abr", u"Abr"}});
    ui::setSampleRow(m_atl, {u"99999"_qs, u"Johannes"_qs, u"van der Merwe"_qs, u"13"_qs, u"M"_qs, {}, u"Noord"_qs, u"HSN"_qs});
    auto *athleteButtons = new QVBoxLayout;
    auto *addA = button(w, u"N&uut", u"Ne&w");
    auto *delA = button(w, u"Skr&aap", u"De&lete");
    auto *saveA = button(w, u"Stoor a&tlete", u"Save &athletes");
    auto *sortA = button(w, u"So&rteer", u"&Sort");
    connect(addA, &QPushButton::clicked, this, &RaceForm::newAthlete);
    connect(delA, &QPushButton::clicked, this, &RaceForm::deleteAthlete);
    connect(saveA, &QPushButton::clicked, this, &RaceForm::saveAthletes);
    connect(sortA, &QPushButton::clicked, this, &RaceForm::sortAthletes);
    offerGenders(m_atl, 4, [this] { return language(); });
    for (QPushButton *b : {addA, delA, saveA, sortA})
        athleteButtons->addWidget(b);
    athleteButtons->addStretch();
    // Typed team and athlete cells are never dropped without the question.
    m_teamsWork = new ui::UnsavedWork(this, [this] { return language(); });
    m_teamsWork->setSave([this] { return saveTeams(); });
    m_teamsWork->setSubject([this] { return t(u"Spanne", u"Teams"); });
    m_athletesWork = new ui::UnsavedWork(this, [this] { return language(); });
    m_athletesWork->setSave([this] { return saveAthletes(); });
    m_athletesWork->setSubject([this] { return t(u"Atlete", u"Athletes"); });
    connect(m_span, &QTableWidget::cellChanged, this, [this] {
        if (!m_filling)
            m_teamsWork->setDirty();
    });
    connect(m_atl, &QTableWidget::cellChanged, this, [this] {
        if (!m_filling)
            m_athletesWork->setDirty();
    });
    connect(m_span, &QTableWidget::currentCellChanged, this, [this](int row, int column, int previous, int previousColumn) {
        if (row == previous)
            return;
        if (!m_athletesWork->resolve()) {
            const QSignalBlocker back(m_span);
            m_span->setCurrentCell(previous, previousColumn);
            return;
        }
        Q_UNUSED(column);
        fillAthletesOfTeam(row);
    });
    auto *buttons = new QVBoxLayout;
    auto *add = button(w, u"&Nuut", u"&New");
    auto *del = button(w, u"S&kraap", u"Dele&te");
    auto *save = button(w, u"St&oor", u"Sa&ve");
    connect(add, &QPushButton::clicked, this, &RaceForm::newTeam);
    connect(del, &QPushButton::clicked, this, &RaceForm::deleteTeam);
    connect(save, &QPushButton::clicked, this, &RaceForm::saveTeams);
    auto *import = button(w, u"In&voer", u"&Import");
    connect(import, &QPushButton::clicked, this, &RaceForm::showTeamImport);
    auto *stickers = button(w, u"&Plakkers", u"Stic&kers");
    stickers->setObjectName(u"cmdSpan4"_qs);
    connect(stickers, &QPushButton::clicked, this, &RaceForm::showStickers);
    m_printAthletes = new QPushButton(u"&Print"_qs, w);
    m_selectAll = new QPushButton(u"S&elect all"_qs, w);
    connect(m_printAthletes, &QPushButton::clicked, this, &RaceForm::printAthleteList);
    connect(m_selectAll, &QPushButton::clicked, this, &RaceForm::listAllTeamAthletes);
    for (QPushButton *b : {add, del, save, import, stickers, m_printAthletes, m_selectAll})
        buttons->addWidget(b);
    buttons->addStretch();
    l->addWidget(m_span, 1);
    l->addLayout(buttons);
    m_athleteSide = new QWidget(w);
    auto *side = new QHBoxLayout(m_athleteSide);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(m_atl, 1);
    side->addLayout(athleteButtons);
    l->addWidget(m_athleteSide, 2);
    m_fraInvoer = new TeamImportPanel(m_state, language(), w);
    l->addWidget(m_fraInvoer, 2);
    connect(m_fraInvoer, &TeamImportPanel::closed, m_athleteSide, &QWidget::show);
    // The athlete grid lists the team just imported.
    connect(m_fraInvoer, &TeamImportPanel::imported, this, [this](int team) {
        listTeams();
        m_link->relistAthletes();
        for (int r = 0; r < m_span->rowCount(); ++r)
            if (leadingInt(cell(m_span, r, 2)) == team)
                m_span->setCurrentCell(r, 0);
    });

    // The sticker panel stands in front of the tab while it is open.
    m_athletesPages = new QStackedWidget(this);
    m_athletesPages->addWidget(w);
    StickerPanel::Hooks hooks;
    hooks.preview = [this] { return ensurePreview(); };
    hooks.wordProcessor = [this] { return m_word; };
    m_stickers = new StickerPanel(m_state, language(), std::move(hooks), m_athletesPages);
    m_athletesPages->addWidget(m_stickers);
    m_layoutWork = new ui::UnsavedWork(this, [this] { return language(); });
    m_layoutWork->setDirtyCheck([this] { return m_stickers->layoutPanel()->dirty(); });
    m_layoutWork->setSave([this] { return m_stickers->SaveStickerLayout(); });
    m_layoutWork->setDiscard([this] { m_stickers->layoutPanel()->discardEdits(); });
    m_layoutWork->setSubject([this] { return t(u"Plakker uitleg", u"Sticker layout"); });
    connect(m_stickers, &StickerPanel::closed, this, [this] { m_athletesPages->setCurrentIndex(0); });
    return m_athletesPages;
}

void RaceForm::showStickers()
{
    if (!m_stickers->ShowStickerTeams())
        return;
    m_athletesPages->setCurrentWidget(m_stickers);
    m_stickers->teamGrid()->setFocus();
}

QWidget *RaceForm::buildTimeTab()
{
    auto *w = new QWidget(this);
    auto *l = new QGridLayout(w);
    m_lblTime = new QLabel(t(u"Tyd nou", u"Time now"), w);
    m_txtHor = new QLineEdit(u"00:00:00"_qs, w);
    m_txtHor->setReadOnly(true);
    m_txtStel = new QLineEdit(u"1"_qs, w);
    auto *plus = new QPushButton(u"+"_qs, w);
    auto *minus = new QPushButton(u"-"_qs, w);
    for (QWidget *x : {static_cast<QWidget *>(m_lblTime), static_cast<QWidget *>(m_txtHor), static_cast<QWidget *>(m_txtStel),
                       static_cast<QWidget *>(plus), static_cast<QWidget *>(minus)})
        x->setFont(bold(18));
    connect(plus, &QPushButton::clicked, this, [this] { adjustClock(1); });
    connect(minus, &QPushButton::clicked, this, [this] { adjustClock(-1); });

    m_cmbGroep = new QComboBox(w);
    auto *startGroup = button(w, u"&Begin Groep", u"Start &Group");
    auto *startAll = button(w, u"Begin Al&mal", u"Start &All");
    startGroup->setObjectName(u"cmdBegin(0)"_qs);
    startAll->setObjectName(u"cmdBegin(1)"_qs);
    auto *set = button(w, u"S&tel", u"S&et");
    connect(startGroup, &QPushButton::clicked, this, &RaceForm::startGroup);
    connect(startAll, &QPushButton::clicked, this, &RaceForm::startAll);
    connect(set, &QPushButton::clicked, this, &RaceForm::setStartTimes);
    m_loop = makeGrid(w, {QString(), QString(), QString(), u"Secs1"_qs, u"Secs2"_qs, u"Nom"_qs}, {3, 4, 5});
    m_texts.headings(m_loop, {{u"Groep", u"Group"}, {u"Tyd Begin", u"Start Time"}, {u"Verstreke", u"Race Time"}});

    m_tye = makeGrid(w, {QString(), QString(), QString(), u"Secs"_qs}, {3});
    m_texts.headings(m_tye, {{u"Plek", u"Place"}, {u"Tyd in", u"Time in"}, {u"Opmerking", u"Remark"}});
    ui::setSampleRow(m_loop, {u"10"_qs, u"10:00:00"_qs, u"01:23:45"_qs});
    ui::setSampleRow(m_tye, {u"1000"_qs, u"01:23:45"_qs, u"DNF"_qs});
    m_tye->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_placesWork = new ui::UnsavedWork(this, [this] { return language(); });
    m_placesWork->setDirtyCheck([this] {
        return m_tye->rowCount() != m_state->savedUpTo || m_placesChangedFrom < m_tye->rowCount();
    });
    m_placesWork->setSave([this] { return savePlaces(); });
    m_placesWork->setSubject([this] { return t(u"Tyd Invoer", u"Time Capture"); });
    auto *reg = button(w, u"&Registreer", u"&Register");
    reg->setFont(bold(13.5));
    reg->setMinimumHeight(40);
    auto *grpIn = button(w, u"&Groep in", u"Gr&oup In");
    m_txtAGrp = new QLineEdit(u"10"_qs, w);
    auto *rem = button(w, u"O&pmerking", u"Re&mark");
    m_txtOpm = new QLineEdit(w);
    auto *save = button(w, u"Stoor t&ye", u"Save &Data");
    auto *delLast = button(w, u"Skraap &Laaste", u"Delete &Last");
    auto *delAll = button(w, u"&Verwyder tye", u"Dele&te All");
    connect(reg, &QPushButton::clicked, this, &RaceForm::registerPlace);
    connect(grpIn, &QPushButton::clicked, this, &RaceForm::groupIn);
    connect(rem, &QPushButton::clicked, this, &RaceForm::remark);
    connect(save, &QPushButton::clicked, this, &RaceForm::savePlaces);
    connect(delLast, &QPushButton::clicked, this, &RaceForm::deleteLastPlace);
    connect(delAll, &QPushButton::clicked, this, &RaceForm::deleteAllPlaces);

    m_lblIn = new QLabel(u"0"_qs, w);
    m_lblRIn = new QLabel(u"0"_qs, w);
    m_lblIn->setFont(bold(18));
    m_lblRIn->setFont(bold(18));
    m_txtDrukFrom = new QLineEdit(u"1"_qs, w);
    m_txtDrukTo = new QLineEdit(u"0"_qs, w);
    connect(m_txtDrukTo, &QLineEdit::textEdited, this, [this](const QString &s) { m_printTo = leadingNumber(s); });
    auto *print = button(w, u"&Druk", u"&Print");
    connect(print, &QPushButton::clicked, this, &RaceForm::printTimesList);

    l->addWidget(m_lblTime, 0, 0);
    l->addWidget(m_txtHor, 0, 1);
    l->addWidget(m_txtStel, 0, 2);
    l->addWidget(plus, 0, 3);
    l->addWidget(minus, 0, 4);
    l->addWidget(m_cmbGroep, 1, 0);
    l->addWidget(startGroup, 1, 1);
    l->addWidget(startAll, 1, 2);
    l->addWidget(set, 1, 3, 1, 2);
    l->addWidget(m_loop, 2, 0, 1, 5);
    auto *cap = new QGridLayout;
    cap->addWidget(reg, 0, 0, 1, 2);
    cap->addWidget(grpIn, 1, 0);
    cap->addWidget(m_txtAGrp, 1, 1);
    cap->addWidget(rem, 2, 0);
    cap->addWidget(m_txtOpm, 2, 1);
    cap->addWidget(save, 3, 0);
    cap->addWidget(delLast, 3, 1);
    cap->addWidget(delAll, 4, 0);
    cap->addWidget(m_texts.text(new QLabel(w), {u"Gestoor tot:", u"Saved up to:"}), 5, 0);
    cap->addWidget(m_lblIn, 5, 1);
    cap->addWidget(m_texts.text(new QLabel(w), {u"Reeds in:", u"Alraedy in:"}), 6, 0);
    cap->addWidget(m_lblRIn, 6, 1);
    auto *range = new QHBoxLayout;
    range->addWidget(m_texts.text(new QLabel(w), {u"Begin", u"Start"}));
    range->addWidget(m_txtDrukFrom);
    range->addWidget(m_texts.text(new QLabel(w), {u"Tot", u"To"}));
    range->addWidget(m_txtDrukTo);
    cap->addLayout(range, 7, 0, 1, 2);
    cap->addWidget(print, 8, 0);
    l->addWidget(m_tye, 0, 5, 4, 1);
    l->addLayout(cap, 0, 6, 4, 1);
    return w;
}

void RaceForm::load()
{
    RaceState &s = *m_state;
    m_lblOwn->setText(s.owner);
    m_tabs->setCurrentIndex(0);
    s.clocks.reset();
    s.file = RaceFile::open(s.programFolder);
    RaceFile &f = *s.file;
    const QScopedValueRollback filling(m_filling, true);

    const RaceHeader h = f.header();
    setCell(m_byeen, 0, 1, h.datum);
    setCell(m_byeen, 1, 1, h.baan);
    setCell(m_byeen, 2, 1, h.plek);
    m_txtGrp->setText(QString::number(h.groepe));
    m_word = h.word;

    fillGroups(f.groups());
    m_setupWork->clear();

    listTeams();

    m_tye->setRowCount(0);
    const QVector<Place> places = f.places();
    for (const Place &p : places)
        appendRow(m_tye, {num(p.plek), p.tyd, p.opm, num(p.secs)});
    s.savedUpTo = int(places.size());
    m_placesChangedFrom = kNoChange;
    m_printTo = s.savedUpTo;
    m_txtDrukFrom->setText(u"1"_qs);
    m_txtDrukTo->setText(num(m_printTo));
    showCounters();

    // A stored start sets its slot running again; a row naming no slot is skipped.
    for (const ClockStartRow &r : f.starts()) {
        if (!RaceClocks::isSlot(r.groep))
            continue;
        s.clocks.restore(r.groep, r.secs);
        if (r.groep > 0 && r.groep <= m_loop->rowCount())
            setCell(m_loop, r.groep - 1, 1, r.begin);
    }
    m_link->load(f.groups());
    tickClocks();
    m_timer->start();
    m_stickers->LoadStickerLayout();
}

GroupStarts RaceForm::groupStarts() const
{
    QStringList rows;
    for (int r = 0; r < m_loop->rowCount(); ++r)
        rows << cell(m_loop, r, 1);
    return GroupStarts(rows);
}

void RaceForm::relistStoredPlaces()
{
    // Rows changed or taken since the last capture Save stay as they are, so that Save still writes them.
    const int keepFrom = std::min({m_placesChangedFrom, m_state->savedUpTo, m_tye->rowCount()});
    QVector<Place> kept;
    for (int r = keepFrom; r < m_tye->rowCount(); ++r)
        kept.push_back({0, cell(m_tye, r, 1), cell(m_tye, r, 2), {}, leadingNumber(cell(m_tye, r, 3))});
    m_tye->setUpdatesEnabled(false);
    m_tye->setRowCount(0);
    const QVector<Place> places = m_state->file->places();
    for (int r = 0; r < keepFrom && r < places.size(); ++r)
        appendRow(m_tye, {num(places[r].plek), places[r].tyd, places[r].opm, num(places[r].secs)});
    m_state->savedUpTo = int(places.size());
    for (const Place &p : kept)
        appendRow(m_tye, {QString::number(m_tye->rowCount() + 1), p.tyd, p.opm, num(p.secs)});
    if (m_placesChangedFrom != kNoChange)
        m_placesChangedFrom = std::min(keepFrom, m_tye->rowCount());
    m_tye->setUpdatesEnabled(true);
    showCounters();
}

void RaceForm::fillGroups(const QVector<AgeGroup> &groups)
{
    const QScopedValueRollback filling(m_filling, true);
    m_groups = groups;
    m_grp->setRowCount(0);
    m_loop->setRowCount(0);
    m_cmbGroep->clear();
    for (const AgeGroup &g : groups) {
        appendRow(m_grp, {num(g.min), num(g.maks), shownGender(g.ges, language()), num(g.punte), QString::number(g.nom), g.afstand});
        const QString label = groupLabel(g, language());
        m_cmbGroep->addItem(label);
        appendRow(m_loop, {label, {}, {}, {}, {}, QString::number(g.nom)});
    }
}

void RaceForm::relabelGroups()
{
    // The labels name the groups as stored; the clocks' rows and the chosen group stay.
    for (int i = 0; i < m_groups.size(); ++i) {
        const QString label = groupLabel(m_groups[i], language());
        if (i < m_cmbGroep->count())
            m_cmbGroep->setItemText(i, label);
        if (i < m_loop->rowCount())
            setCell(m_loop, i, 0, label);
    }
}

void RaceForm::listTeams()
{
    QSignalBlocker quiet(m_span);
    m_teamsWork->clear();
    m_span->setRowCount(0);
    for (const Team &team : m_state->file->teams()) {
        const int r = appendRow(m_span, {team.naam, team.afkort, QString::number(team.nommer)});
        m_span->item(r, 0)->setData(Qt::UserRole, team.id);
    }
    // The listed athletes are the current team's, so a move away from it is a move the guard sees.
    if (m_span->rowCount())
        m_span->setCurrentCell(0, 0);
    fillAthletesOfTeam(m_span->rowCount() ? 0 : -1);
}

void RaceForm::newTeam()
{
    // The next number after the highest in the grid, unsaved rows included.
    double n = 1;
    for (int r = 0; r < m_span->rowCount(); ++r)
        n = std::max(n, leadingNumber(cell(m_span, r, 2)) + 1);
    int r;
    {
        const QSignalBlocker quiet(m_span);
        r = appendRow(m_span, {{}, {}, num(n)});
        m_span->item(r, 0)->setData(Qt::UserRole, -1LL);
    }
    m_teamsWork->setDirty();
    m_span->setCurrentCell(r, 0);
}

void RaceForm::deleteTeam()
{
    const int r = m_span->currentRow();
    if (r < 0)
        return;
    Team team;
    team.id = m_span->item(r, 0) ? m_span->item(r, 0)->data(Qt::UserRole).toLongLong() : -1;
    team.naam = cell(m_span, r, 0);
    team.nommer = leadingInt(cell(m_span, r, 2));
    if (team.id < 0) {
        m_span->removeRow(r);
        return;
    }
    // Deleting relists both grids: other typed rows are stored or let go first.
    if (!m_teamsWork->resolve() || !m_athletesWork->resolve())
        return;
    if (!ui::askYesNo(this, language(),
                      language() == Language::Afrikaans ? u"Moet die span "_qs + team.naam + u" en alle atlete geskraap word?"_qs
                                                    : u"The team "_qs + team.naam + u" and all athletes will be removed?"_qs,
                      windowTitle(), false))
        return;
    if (guard([&] { m_state->file->deleteTeam(team); })) {
        listTeams();
        m_link->relistAthletes();
    }
}

bool RaceForm::saveTeams()
{
    // The relist after the save refills the athlete grid too.
    if (!m_athletesWork->resolve())
        return false;
    QVector<Team> rows;
    for (int r = 0; r < m_span->rowCount(); ++r) {
        Team team;
        team.id = m_span->item(r, 0) ? m_span->item(r, 0)->data(Qt::UserRole).toLongLong() : -1;
        team.naam = cell(m_span, r, 0);
        team.afkort = cell(m_span, r, 1);
        team.nommer = leadingInt(cell(m_span, r, 2));
        rows.push_back(team);
    }
    if (!guard([&] { m_state->file->saveTeams(rows); }))
        return false;
    listTeams();
    m_link->relistAthletes();
    return true;
}

void RaceForm::newAthlete()
{
    if (m_span->rowCount() == 0)
        return;
    const int n = m_atl->rowCount();
    QStringList cells{QString(), QString(), QString(), QString(), QString(), QString()};
    if (n > 0) {
        // The next number after the last row, with its age, gender and team.
        cells[0] = num(leadingNumber(cell(m_atl, n - 1, 0)) + 1);
        for (int c = 3; c <= 5; ++c)
            cells[c] = cell(m_atl, n - 1, c);
    } else {
        cells[5] = cell(m_span, std::max(0, m_span->currentRow()), 2);
    }
    m_filling = true;
    const int r = appendRow(m_atl, cells);
    m_atl->item(r, 0)->setData(Qt::UserRole, -1LL);
    m_filling = false;
    m_athletesWork->setDirty();
    m_atl->setCurrentCell(r, 1);
}

void RaceForm::deleteAthlete()
{
    const int r = m_atl->currentRow();
    if (m_span->rowCount() == 0 || r < 0)
        return;
    const long long id = m_atl->item(r, 0) ? m_atl->item(r, 0)->data(Qt::UserRole).toLongLong() : -1;
    if (id < 0) {
        m_atl->removeRow(r);
        return;
    }
    const QString who = cell(m_atl, r, 1) + u", "_qs + cell(m_atl, r, 2);
    // Deleting relists the grid: other typed rows are stored or let go first.
    if (!m_athletesWork->resolve())
        return;
    if (!ui::askYesNo(this, language(), language() == Language::Afrikaans ? u"Moet "_qs + who + u" geskraap word?"_qs : u"Must "_qs + who + u" be deleted?"_qs,
                      windowTitle(), false))
        return;
    if (guard([&] { m_state->file->deleteAthlete(id); }))
        fillAthletesOfTeam(m_span->currentRow());
}

bool RaceForm::saveAthletes()
{
    if (m_span->rowCount() == 0)
        return true;
    QVector<Athlete> rows;
    QVector<int> gridRows;
    for (int r = 0; r < m_atl->rowCount(); ++r) {
        Athlete a;
        a.id = m_atl->item(r, 0) ? m_atl->item(r, 0)->data(Qt::UserRole).toLongLong() : -1;
        a.van = cell(m_atl, r, 2);
        // A new row without a surname stays in the grid unstored.
        if (a.id < 0 && a.van.isEmpty())
            continue;
        a.nommer = cell(m_atl, r, 0);
        a.naam = cell(m_atl, r, 1);
        a.oud = leadingNumber(cell(m_atl, r, 3));
        a.ges = storedGender(cell(m_atl, r, 4), language());
        a.span = leadingInt(cell(m_atl, r, 5));
        rows.push_back(a);
        gridRows.push_back(r);
    }
    if (!guard([&] { m_state->file->saveAthletes(rows); }))
        return false;
    m_filling = true;
    for (int i = 0; i < rows.size(); ++i) {
        if (!m_atl->item(gridRows[i], 0))
            m_atl->setItem(gridRows[i], 0, new QTableWidgetItem);
        m_atl->item(gridRows[i], 0)->setData(Qt::UserRole, rows[i].id);
    }
    m_filling = false;
    m_athletesWork->clear();
    return true;
}

void RaceForm::fillAthletesOfTeam(int row)
{
    const QScopedValueRollback filling(m_filling, true);
    m_athletesWork->clear();
    m_atl->setRowCount(0);
    if (!m_state->file)
        return;
    // Without a team the athletes of no team (Span 0) are listed.
    const int span = row >= 0 ? leadingInt(cell(m_span, row, 2)) : 0;
    QStringList team;
    if (row >= 0)
        team << cell(m_span, row, 0) << cell(m_span, row, 1);
    m_atl->setUpdatesEnabled(false);
    for (const Athlete &a : m_state->file->athletesOfTeam(span)) {
        const int r = appendRow(m_atl, QStringList{a.nommer, a.naam, a.van, num(a.oud), shownGender(a.ges, language()), QString::number(a.span)} + team);
        m_atl->item(r, 0)->setData(Qt::UserRole, a.id);
    }
    m_atl->setUpdatesEnabled(true);
}

void RaceForm::listAllTeamAthletes()
{
    if (!m_athletesWork->resolve())
        return;
    const QScopedValueRollback filling(m_filling, true);
    m_athletesWork->clear();
    m_atl->setRowCount(0);
    if (!m_state->file || m_span->rowCount() == 0)
        return;
    {
        // Moving through the team list must not relist one team's athletes each time.
        const QSignalBlocker block(m_span);
        m_span->setCurrentCell(m_span->rowCount() - 1, m_span->currentColumn() < 0 ? 0 : m_span->currentColumn());
    }
    m_atl->setUpdatesEnabled(false);
    for (int r = 0; r < m_span->rowCount(); ++r) {
        const QStringList team{cell(m_span, r, 0), cell(m_span, r, 1)};
        for (const Athlete &a : m_state->file->athletesOfTeam(leadingInt(cell(m_span, r, 2)))) {
            const int row = appendRow(m_atl, QStringList{a.nommer, a.naam, a.van, num(a.oud), shownGender(a.ges, language()),
                                                         QString::number(a.span)} + team);
            m_atl->item(row, 0)->setData(Qt::UserRole, a.id);
        }
    }
    m_atl->setUpdatesEnabled(true);
}

ui::FrmPP *RaceForm::ensurePreview()
{
    if (!m_pp)
        m_pp = new ui::FrmPP(ui::PreviewProgram::ZAV8, [this] { return language(); }, this);
    return m_pp;
}

void RaceForm::printTimesList()
{
    const TimesRange range{leadingNumber(m_txtDrukFrom->text()), m_printTo};
    if (range.to < range.from)
        return;
    // The grid, not the file: places not saved yet are listed too.
    QVector<LinkPlaceRow> places;
    places.reserve(m_tye->rowCount());
    for (int r = 0; r < m_tye->rowCount(); ++r)
        places.append({cell(m_tye, r, 0), cell(m_tye, r, 1), cell(m_tye, r, 2), {}, cell(m_tye, r, 3)});
    const RaceTitle title{cell(m_byeen, 0, 1), cell(m_byeen, 1, 1), cell(m_byeen, 2, 1)};
    ui::FrmPP *pp = ensurePreview();
    const QImage logo = language() == Language::Afrikaans ? docs::suiteLogo(Language::Afrikaans) : QImage();
    const TimesRange next = crosscountry::printTimesList(pp->printControl(), places, range, title, m_state->programFolder,
                                                         QDate::currentDate(), language(), logo);
    m_printTo = next.to;
    m_txtDrukFrom->setText(num(next.from));
    m_txtDrukTo->setText(num(next.to));
    pp->showPreview();
}

void RaceForm::printAthleteList()
{
    ensurePreview();
    QVector<AthleteListRow> rows;
    for (int r = 0; r < m_atl->rowCount(); ++r)
        rows.append({cell(m_atl, r, 4), cell(m_atl, r, 3), cell(m_atl, r, 2), cell(m_atl, r, 1), cell(m_atl, r, 7)});
    crosscountry::printAthleteList(m_pp->printControl(), rows, m_state->programFolder, QDate::currentDate());
    m_pp->showPreview();
}

void RaceForm::showTeamImport()
{
    // The import relists the teams and their athletes.
    if (!m_teamsWork->resolve() || !m_athletesWork->resolve())
        return;
    m_athleteSide->hide();
    m_fraInvoer->open();
}

void RaceForm::showCounters()
{
    m_lblIn->setText(QString::number(m_state->savedUpTo));
    m_lblRIn->setText(QString::number(m_tye->rowCount()));
}

bool RaceForm::guard(const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return false;
    }
}

void RaceForm::tickClocks()
{
    const QTime now = m_state->now();
    m_lblTime->setText(now.toString(u"HH:mm:ss"_qs));
    RaceClocks &c = m_state->clocks;
    c.tick(clockTextSeconds(m_lblTime->text()));
    if (c.running(0))
        m_txtHor->setText(elapsedClockText(c.elapsed(0)));
    for (int g = 1; g < RaceClocks::kSlots && g <= m_loop->rowCount(); ++g) {
        if (!c.running(g))
            continue;
        setCell(m_loop, g - 1, 2, elapsedClockText(c.elapsed(g)));
        setCell(m_loop, g - 1, 4, num(c.elapsed(g)));
    }
}

void RaceForm::storeStart(int slot, double secs, const QString &begin)
{
    guard([&] { m_state->file->storeStart(slot, secs, begin); });
}

void RaceForm::startGroup()
{
    const QString stamp = m_lblTime->text().left(8);
    const double now = clockTextSeconds(stamp);
    const int g = m_cmbGroep->currentIndex() + 1;
    if (g <= 0)
        return;
    RaceClocks &c = m_state->clocks;
    if (c.startIfNew(0, now))
        storeStart(0, now, {});
    if (c.startIfNew(g, now))
        storeStart(g, now, stamp);
    if (g <= m_loop->rowCount()) {
        setCell(m_loop, g - 1, 1, stamp);
        setCell(m_loop, g - 1, 3, num(now));
    }
    tickClocks();
}

void RaceForm::startAll()
{
    const QString stamp = m_lblTime->text().left(8);
    const double now = clockTextSeconds(stamp);
    RaceClocks &c = m_state->clocks;
    const int last = std::min(leadingInt(m_txtGrp->text()), RaceClocks::kSlots - 1);
    for (int g = 0; g <= last; ++g) {
        // A group already running keeps its start and its cells: links made before and after this press
        // must read the same start. Stored as Start Group stores them, so a restart runs these clocks again.
        if (!c.startIfNew(g, now))
            continue;
        storeStart(g, now, g > 0 ? stamp : QString());
        if (g > 0 && g <= m_loop->rowCount()) {
            setCell(m_loop, g - 1, 1, stamp);
            setCell(m_loop, g - 1, 3, num(now));
        }
    }
    tickClocks();
}

void RaceForm::setStartTimes()
{
    RaceClocks &c = m_state->clocks;
    double earliest = 0;
    for (int g = 1; g < RaceClocks::kSlots && g <= m_loop->rowCount(); ++g) {
        if (c.start(g) <= 0)
            continue;
        const QString begin = cell(m_loop, g - 1, 1);
        const double s = clockTextSeconds(begin);
        c.setStart(g, s);
        if (earliest == 0)
            earliest = s;
        else if (s > 0 && s < earliest)
            earliest = s;
        storeStart(g, s, begin);
    }
    c.setStart(0, earliest);
    storeStart(0, earliest, {});
    tickClocks();
}

void RaceForm::adjustClock(int sign)
{
    m_state->clocks.adjust(sign * leadingNumber(m_txtStel->text()));
    tickClocks();
}

void RaceForm::takePlace(const QString &time)
{
    const int n = m_tye->rowCount() + 1;
    appendRow(m_tye, {QString::number(n), time, {}, num(clockTextSeconds(time))});
}

void RaceForm::registerPlace()
{
    takePlace(m_txtHor->text());
    m_tye->scrollToBottom();
    m_printTo += 1;
    m_txtDrukTo->setText(num(m_printTo));
    showCounters();
}

void RaceForm::groupIn()
{
    const double k = leadingNumber(m_txtAGrp->text());
    const QString time = m_txtHor->text();
    m_tye->setUpdatesEnabled(false);
    for (int j = 1; j <= k && j <= 10000; ++j)
        takePlace(time);
    m_tye->setUpdatesEnabled(true);
    m_tye->scrollToBottom();
    m_printTo += k;
    m_txtDrukTo->setText(num(m_printTo));
    showCounters();
}

void RaceForm::remark()
{
    // With no place yet there is nothing to put the remark on.
    if (m_tye->rowCount() == 0)
        return;
    setCell(m_tye, m_tye->rowCount() - 1, 2, m_txtOpm->text());
    m_placesChangedFrom = std::min(m_placesChangedFrom, m_tye->rowCount() - 1);
    m_txtOpm->clear();
}

bool RaceForm::mayEnd()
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
    QCoreApplication::quit();
}

bool RaceForm::savePlaces()
{
    QVector<Place> grid;
    grid.reserve(m_tye->rowCount());
    for (int r = 0; r < m_tye->rowCount(); ++r)
        grid.push_back({leadingNumber(cell(m_tye, r, 0)), cell(m_tye, r, 1), cell(m_tye, r, 2), {}, leadingNumber(cell(m_tye, r, 3))});
    const int from = m_state->savedUpTo;
    const int changedFrom = m_placesChangedFrom == kNoChange ? -1 : m_placesChangedFrom;
    const bool stored = guard([&] { m_state->file->savePlaces(grid, from, changedFrom); });
    if (stored) {
        m_state->savedUpTo = int(grid.size());
        m_placesChangedFrom = kNoChange;
        m_link->placesStored(m_state->file->places(), from);
    }
    showCounters();
    return stored;
}

void RaceForm::deleteLastPlace()
{
    if (m_tye->rowCount() == 0)
        return;
    m_tye->removeRow(m_tye->rowCount() - 1);
    m_placesChangedFrom = std::min(m_placesChangedFrom, m_tye->rowCount());
    showCounters();
}

void RaceForm::deleteAllPlaces()
{
    if (!ui::askYesNo(this, language(),
                      t(u"Is u seker dat all die bestaande tye geskraap moet word?",
                        u"Are you sure that all the current times must be deleted?"),
                      windowTitle(), false))
        return;
    if (!guard([&] { m_state->file->deleteAllPlaces(); }))
        return;
    m_tye->setRowCount(0);
    m_state->savedUpTo = 0;
    m_placesChangedFrom = kNoChange;
    m_link->placesStored({}, 0);
    showCounters();
}

bool RaceForm::saveSetup()
{
    // Only the rows the table holds are stored: a count above them adds no invented groups.
    const double reading = leadingNumber(m_txtGrp->text());
    const int groepe = int(std::clamp(std::floor(reading), 0.0, double(m_grp->rowCount())));
    QVector<AgeGroup> groups;
    for (int r = 0; r < groepe; ++r)
        groups.push_back({leadingNumber(cell(m_grp, r, 0)), leadingNumber(cell(m_grp, r, 1)), storedGender(cell(m_grp, r, 2)),
                          leadingNumber(cell(m_grp, r, 3)), r + 1, cell(m_grp, r, 5)});
    if (!guard([&] {
            m_state->file->saveSetup(cell(m_byeen, 0, 1), cell(m_byeen, 1, 1), cell(m_byeen, 2, 1), reading, groups);
        }))
        return false;
    // The groups' clocks run on: their start times stay on the rows.
    const GroupStarts starts = groupStarts();
    fillGroups(m_state->file->groups());
    m_setupWork->clear();
    for (int r = 0; r < m_loop->rowCount(); ++r)
        setCell(m_loop, r, 1, starts.of(r + 1));
    if (groepe > RaceClocks::kSlots - 1)
        ui::warn(this, language(),
                 t(u"Net die eerste 20 groepe het 'n horlosie: die ander groepe kan nie begin word nie.",
                   u"Only the first 20 groups have a clock: the other groups cannot be started."),
                 windowTitle());
    return true;
}

} // namespace dovrin::crosscountry
