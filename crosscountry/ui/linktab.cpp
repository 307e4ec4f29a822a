/*
 * Runs the tab on which finish places are linked to athletes. RaceFile rows are loaded into two
 * grids, edited there, and go back to the file only in save(); in between the grids hold the data,
 * and placeRows() and athleteRows() read it out for the domain functions. Grid rows count from 1,
 * with row 0 the heading, while list indexes and QTableWidget items count from 0, hence the + 1
 * and - 1. User changes mark m_work as unsaved; Quiet keeps the program's own refills out of that.
 * m_stored keeps the athletes as last loaded or saved.
 */
#include "crosscountry/ui/linktab.h"

#include "crosscountry/ui/genderlist.h"
#include "crosscountry/ui/raceform.h"

#include "common/core/numbers.h"
#include "common/db/error.h"
#include "common/ui/bilingualform.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/savefocus.h"
#include "common/ui/unsavedwork.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace dovrin::crosscountry {

namespace {

// Heights are given in twips, 15 to a pixel: 5115 makes 341 pixels and 4775, cut by integer
// division, 318. The lower height makes room for the filter frame above the grid.
constexpr int kTwipsPerPixel = 15;
constexpr int kAthletesHeight = 5115, kAthletesFilteredHeight = 4775;

// These must follow the order of the headings and of the lists passed to setRowTexts() and
// addRow(), as cells are read back by these numbers. PSecs must stay the last place column:
// fitPlaceColumns() sums the widths up to it.
enum PlaceCol { PPlek, PTyd, POpm, PNommer, PSecs, PlaceCols };
enum AthleteCol { ANommer, ANaam, AVan, AOud, AGes, ASpan, ATydIn, ATydGrp, AGroep, ABegin, AthleteCols };

// While one of these lives, itemChanged does not count as unsaved work. It keeps a count and not a
// flag, so that the end of an inner Quiet leaves an outer one in force: 0, 1, 2, 1, 0.
struct Quiet {
    explicit Quiet(int &n) : n(n) { ++n; }
    ~Quiet() { --n; }
    int &n;
};

// The widths were set for a small 8-point font: scaled to the grid's own, never narrower than the heading.
void setWidths(ui::Grid *g, const QList<int> &twips)
{
    // With an average character of 6 pixels, 420 twips give 420 * 6 / 95 + 6 = 32 pixels in whole
    // numbers; a heading of 30 pixels would then raise the column to 46.
    const QFontMetrics fm = g->fontMetrics();
    const int perChar = fm.averageCharWidth();
    for (int c = 0; c < twips.size(); ++c)
        g->setColWidth(c, std::max(twips[c] * perChar / 95 + 6, fm.horizontalAdvance(g->textMatrix(0, c)) + 16));
}

void fitTimes(ui::Grid *g, const QList<int> &cols)
{
    // A full time must fit whatever the scaling gave; a column that is already wider keeps its
    // width, so this runs after setWidths().
    const int w = g->fontMetrics().horizontalAdvance(u"00:00:00"_qs) + 14;
    for (int c : cols)
        g->setColWidth(c, std::max(g->columnWidth(c), w));
}

} // namespace

LinkTab::LinkTab(std::shared_ptr<RaceState> state, Language language, QWidget *parent)
    : QWidget(parent), m_state(std::move(state)), m_lang(language), m_texts(language)
{
    // build() connects handlers that use m_work before it exists; they run only when a cell
    // changes, by which time it has been made. Nothing in build() may therefore change a cell
    // after those connections, unless under a Quiet.
    build();
    m_work = new ui::UnsavedWork(this, [this] { return m_lang; });
    m_work->setSave([this] { return save(); });
    m_work->setSubject([this] { return t(u"Koppel", u"Link Data"); });
}

void LinkTab::fitPlaceColumns()
{
    const bool af = m_lang == Language::Afrikaans;
    setWidths(m_placeGrid, {af ? 420 : 525, 645, af ? 945 : 855, af ? 735 : 690, 960});
    fitTimes(m_placeGrid, {PTyd});
    // The places take what their columns need; the athletes the rest.
    int placesWidth = 2 * m_placeGrid->frameWidth() + m_placeGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // Stops before the hidden Seconds column, which takes no room.
    for (int c = 0; c < PSecs; ++c)
        placesWidth += m_placeGrid->columnWidth(c);
    m_placeGrid->setMaximumWidth(placesWidth);
}

QString LinkTab::filterCaption() const
{
    return m_filterOn ? t(u"&Filter Af", u"Fi&lter Off") : t(u"&Filter Aan", u"Fi&lter On");
}

void LinkTab::setLanguage(Language language)
{
    // m_lang must change first, since filterCaption(), fitPlaceColumns() and t() read it. The
    // texts come before the fitting, because the new headings set the least width of a column.
    m_lang = language;
    m_texts.apply(language);
    m_status->clear(); // it spoke the other language
    fitPlaceColumns();
    m_athleteGrid->setColumnCombo(AGes, genderLetters(language));
    {
        // Only the spelling of the gender changes here, not the data, so the tab must not become
        // unsaved.
        Quiet quiet(m_quiet);
        reshowGenders(m_athleteGrid, AGes, language);
    }
    // The stored rows are compared with the grid at Save: they show their letters as the grid does.
    for (LinkAthleteRow &a : m_stored)
        a.ges = reshownGender(a.ges, language);
    // Changes the item texts in place, so that the chosen group stays chosen.
    for (int i = 0; i < m_groups.size() && i < m_filterBox->count(); ++i)
        m_filterBox->setItemText(i, groupLabel(m_groups[i], language));
}

void LinkTab::build()
{
    m_placeGrid = new ui::Grid(this);
    m_placeGrid->setObjectName(u"flxTye2"_qs);
    m_placeGrid->setCols(PlaceCols);
    m_texts.headings(m_placeGrid,
                     {{u"Plek", u"Place"},
                      {u"Tyd in", u"Time in"},
                      {u"Opmerking", u"Remark"},
                      {u"Nommer", u"Number"},
                      {u"Sekondes", u"Seconds"}});
    m_texts.accessibleName(m_placeGrid, {u"Tye om te koppel", u"Times to link"});
    m_placeGrid->setColHidden(PSecs, true);
    fitPlaceColumns();
    for (int c = 0; c < PlaceCols; ++c)
        m_placeGrid->setColumnEditable(c, true);

    m_athleteGrid = new ui::Grid(this);
    m_athleteGrid->setObjectName(u"flxAtl2"_qs);
    m_texts.accessibleName(m_placeGrid, {u"Tye", u"Times"});
    m_texts.accessibleName(m_athleteGrid, {u"Atlete", u"Athletes"});
    m_athleteGrid->setCols(AthleteCols);
    m_texts.headings(m_athleteGrid,
                     {{u"Nommer", u"Number"},
                      {u"Naam", u"Name"},
                      {u"Van", u"Surname"},
                      {u"Oud", u"Age"},
                      {u"Ges", u"Gen"},
                      {u"Span", u"Team"},
                      {u"Tyd in", u"Time in"},
                      {u"Tyd Grp", u"Time Grp"},
                      {u"Groep", u"Group"},
                      {u"Begin", u"Start"}});
    setWidths(m_athleteGrid, {675, 1200, 1545, 405, 675, 480, 720, 810, 540, 645});
    fitTimes(m_athleteGrid, {ATydIn, ATydGrp});
    m_texts.accessibleName(m_athleteGrid, {u"Atlete", u"Athletes"});
    m_athleteGrid->setColHidden(AGroep, true);
    m_athleteGrid->setColHidden(ABegin, true);
    for (int c = 0; c < AthleteCols; ++c)
        m_athleteGrid->setColumnEditable(c, true);
    m_athleteGrid->setColumnCombo(AGes, genderLetters(m_lang));
    m_athleteGrid->setFixedHeight(kAthletesHeight / kTwipsPerPixel);

    // The position of a caption is the button's number, which linkPlaceToAthlete() receives and
    // the Button names stand for; a new button must keep the two in step.
    const BiText captions[8] = {{u"&Voeg in", u"&Add in"},
                                {u"&Skraap", u"&Delete"},
                                {u"&Filter Aan", u"Fi&lter On"},
                                {u"&Nuut", u"&New"},
                                {u"S&toor", u"&Save"},
                                {u"&Herlees", u"&Reread"},
                                {u"<--&Koppel-->", u"<--Lin&k-->"},
                                {u"S&orteer", u"S&ort"}};
    for (int i = 0; i < 8; ++i) {
        // The Filter button gets no fixed pair of texts, as its caption also depends on
        // m_filterOn; the callback added below sets it anew when the language changes.
        m_buttons[size_t(i)] = i == Filter ? new QPushButton(this) : m_texts.text(new QPushButton(this), captions[i]);
        m_buttons[size_t(i)]->setObjectName(u"cmdKop"_qs + QString::number(i));
        connect(m_buttons[size_t(i)], &QPushButton::clicked, this, [this, i] { linkPlaceToAthlete(i); });
    }
    m_texts.add([this](Language) { m_buttons[Filter]->setText(filterCaption()); });
    ui::BilingualForm::addSaveShortcut(this, m_buttons[Save]);
    ui::returnFocusAfter(m_buttons[Save]);

    m_filterFrame = new QGroupBox(u" Filter "_qs, this);
    m_filterBox = new QComboBox(m_filterFrame);
    auto *groupLabel = m_texts.text(new QLabel(m_filterFrame), {u"G&roep", u"&Group"});
    groupLabel->setBuddy(m_filterBox);
    // A screen reader names a list by its own name, not by the label beside it.
    m_texts.accessibleName(m_filterBox, {u"Groep", u"Group"});
    auto *fl = new QHBoxLayout(m_filterFrame);
    fl->addWidget(groupLabel);
    fl->addWidget(m_filterBox, 1);
    m_filterFrame->hide();

    m_teamBox = new QComboBox(this);
    m_teamBox->setMinimumContentsLength(24);
    auto *teamLabel = m_texts.text(new QLabel(this), {u"Sp&an", u"&Team"});
    teamLabel->setBuddy(m_teamBox);
    m_texts.accessibleName(m_teamBox, {u"Span", u"Team"});
    // The numbers belong to the names item by item; the user picks by name only.
    m_teamNumbersBox = new QComboBox(this);
    m_teamNumbersBox->hide();
    // Both boxes take effect when the focus leaves them, in eventFilter(), not on each change of
    // item.
    m_filterBox->installEventFilter(this);
    m_teamBox->installEventFilter(this);

    auto *places = new QVBoxLayout;
    places->addWidget(m_placeGrid, 1);
    auto *placeButtons = new QHBoxLayout;
    placeButtons->addWidget(m_buttons[AddIn]);
    placeButtons->addWidget(m_buttons[Delete]);
    places->addLayout(placeButtons);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_buttons[Link]);
    middle->addStretch();

    auto *athletes = new QVBoxLayout;
    athletes->addWidget(m_filterFrame);
    athletes->addWidget(m_athleteGrid);
    auto *athleteButtons = new QHBoxLayout;
    for (Button b : {New, Save, Reread, Sort, Filter})
        athleteButtons->addWidget(m_buttons[b]);
    athletes->addLayout(athleteButtons);
    auto *team = new QHBoxLayout;
    team->addWidget(teamLabel);
    team->addWidget(m_teamBox, 1);
    team->addWidget(m_teamNumbersBox);
    athletes->addLayout(team);
    athletes->addStretch();

    auto *whole = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addLayout(places);
    row->addLayout(middle);
    row->addLayout(athletes, 1);
    whole->addLayout(row, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(u"lblKoppelStatus"_qs);
    ui::makeStatusLine(m_status);
    whole->addWidget(m_status);

    connect(m_placeGrid, &ui::Grid::currentRowChanged, this,
            [this](int r) { moveMark(m_placeGrid, m_markedPlace, r); });
    connect(m_athleteGrid, &ui::Grid::currentRowChanged, this,
            [this](int r) { moveMark(m_athleteGrid, m_markedAthlete, r); });
    // Every cell change outside a Quiet counts as work by the user, including a colour change, as
    // Qt reports that through itemChanged too.
    for (ui::Grid *g : {m_placeGrid, m_athleteGrid})
        connect(g, &QTableWidget::itemChanged, this, [this] {
            if (!m_quiet)
                m_work->setDirty();
        });
}

void LinkTab::moveMark(ui::Grid *grid, int &marked, int row)
{
    // Colouring a cell raises itemChanged, so without this a mere move to another row would make
    // the tab unsaved.
    Quiet quiet(m_quiet);
    // marked counts from 1, and 0 stands for no mark. The old mark may point past the end after
    // rows were removed, or at a row without an item in column 0.
    if (marked > 0 && marked < grid->rows())
        if (QTableWidgetItem *it = grid->item(marked - 1, 0)) {
            it->setBackground(QBrush());
            it->setForeground(QBrush());
        }
    marked = row > 0 ? row : 0;
    if (marked > 0) {
        grid->setCellBackground(marked, 0, palette().color(QPalette::Highlight));
        grid->item(marked - 1, 0)->setForeground(palette().color(QPalette::HighlightedText));
    }
}

void LinkTab::load(const QVector<AgeGroup> &groups)
{
    // The filter is switched off by hand here, with the caption, frame and height that belong to
    // it, and not through switchFilter(), which would only toggle it.
    m_filterOn = false;
    m_buttons[Filter]->setText(filterCaption());
    m_filterFrame->hide();
    m_athleteGrid->setFixedHeight(kAthletesHeight / kTwipsPerPixel);
    // The marks are forgotten first, as the rows they point at are about to be replaced.
    m_markedPlace = m_markedAthlete = 0;
    m_filterBox->clear();
    m_groups = groups;
    for (const AgeGroup &g : groups)
        m_filterBox->addItem(groupLabel(g, m_lang));
    m_filterBox->setCurrentIndex(groups.isEmpty() ? -1 : 0);
    RaceFile &f = *m_state->file;
    fillPlaces(linkPlaceRows(f.places()));
    fillAthletes(linkAthleteRows(f.athletes(), m_lang));
    // Comes last, as the tab now shows just what the file holds.
    m_work->clear();
}

// Reads the athletes anew and leaves the places as they are. With ask the user first deals with
// unsaved work, and false means that this was not settled and nothing was reread; without ask,
// unsaved athlete edits are replaced.
bool LinkTab::relistAthletes(bool ask)
{
    if (ask && !resolveUnsavedWork())
        return false;
    fillAthletes(linkAthleteRows(m_state->file->athletes(), m_lang));
    return true;
}

void LinkTab::emptyPlaces() { fillPlaces({}); }

void LinkTab::placesStored(const QVector<Place> &stored, int from)
{
    // Without unsaved work the grid is simply filled again. With it, only the places from index
    // from on are added at the end, so that edits stay: with 12 stored and from = 10, the last two
    // are added.
    if (!hasUnsavedWork()) {
        fillPlaces(linkPlaceRows(stored));
        return;
    }
    const QVector<LinkPlaceRow> rows = linkPlaceRows(stored.mid(from));
    Quiet quiet(m_quiet);
    ui::Grid::Batch batch(m_placeGrid);
    for (const LinkPlaceRow &p : rows)
        m_placeGrid->addRow({p.plek, p.tyd, p.opm, p.nommer, p.secs});
}

void LinkTab::emptyAthletes() { fillAthletes({}); }

bool LinkTab::hasUnsavedWork() const { return m_work->isDirty(); }

bool LinkTab::resolveUnsavedWork() { return m_work->resolve(); }

void LinkTab::fillPlaces(const QVector<LinkPlaceRow> &rows)
{
    Quiet quiet(m_quiet);
    ui::Grid::Batch batch(m_placeGrid);
    m_placeGrid->clearRows();
    ui::fillRows(m_placeGrid, rows, [](const LinkPlaceRow &p) -> QStringList {
        return {p.plek, p.tyd, p.opm, p.nommer, p.secs};
    });
}

void LinkTab::fillAthletes(const QVector<LinkAthleteRow> &rows)
{
    Quiet quiet(m_quiet);
    ui::Grid::Batch batch(m_athleteGrid);
    m_athleteGrid->clearRows();
    // One more than the athletes, for the heading row.
    m_athleteGrid->setRows(int(rows.size()) + 1);
    m_stored.clear();
    for (int i = 0; i < rows.size(); ++i) {
        writeAthlete(i + 1, rows[i]);
        // A row with no id has never been stored, so there is nothing to compare it with at Save.
        if (rows[i].id > 0)
            m_stored.insert(rows[i].id, rows[i]);
    }
}

void LinkTab::writeAthlete(int row, const LinkAthleteRow &a)
{
    m_athleteGrid->setRowTexts(row,
                               {a.nommer, a.naam, a.van, a.oud, a.ges, a.span, a.tydIn, a.tydGrp, a.groep, a.begin});
    m_athleteGrid->setRowKey(row, a.id);
}

QVector<LinkPlaceRow> LinkTab::placeRows() const
{
    QVector<LinkPlaceRow> out;
    out.reserve(m_placeGrid->rows() - 1);
    for (int r = 1; r < m_placeGrid->rows(); ++r)
        out.append({m_placeGrid->textMatrix(r, PPlek), m_placeGrid->textMatrix(r, PTyd),
                    m_placeGrid->textMatrix(r, POpm), m_placeGrid->textMatrix(r, PNommer),
                    m_placeGrid->textMatrix(r, PSecs)});
    return out;
}

QVector<LinkAthleteRow> LinkTab::athleteRows() const
{
    QVector<LinkAthleteRow> out;
    out.reserve(m_athleteGrid->rows() - 1);
    for (int r = 1; r < m_athleteGrid->rows(); ++r) {
        LinkAthleteRow a;
        a.nommer = m_athleteGrid->textMatrix(r, ANommer);
        a.naam = m_athleteGrid->textMatrix(r, ANaam);
        a.van = m_athleteGrid->textMatrix(r, AVan);
        a.oud = m_athleteGrid->textMatrix(r, AOud);
        a.ges = m_athleteGrid->textMatrix(r, AGes);
        a.span = m_athleteGrid->textMatrix(r, ASpan);
        a.tydIn = m_athleteGrid->textMatrix(r, ATydIn);
        a.tydGrp = m_athleteGrid->textMatrix(r, ATydGrp);
        a.groep = m_athleteGrid->textMatrix(r, AGroep);
        a.begin = m_athleteGrid->textMatrix(r, ABegin);
        // The row key ties a grid row to its record; a row without a positive key, such as one
        // from newAthlete(), goes out as -1.
        const qint64 key = m_athleteGrid->rowKey(r);
        a.id = key > 0 ? key : -1;
        out.append(a);
    }
    return out;
}

void LinkTab::linkPlaceToAthlete(int index)
{
    switch (index) {
    case AddIn: addIn(); break;
    case Delete: deletePlace(); break;
    case Filter: switchFilter(); break;
    case New: newAthlete(); break;
    case Save: saveAndTell(); break;
    case Reread: reread(); break;
    default: break;
    }
    // Runs after each button, since adding, typing or rereading may have changed what the group
    // times rest on. Link and Sort wait until after it, so that both work with current values.
    deriveGroupTimes();
    if (index == Link) {
        link();
        // The linked athlete shows his group time at once, not at the next click.
        deriveGroupTimes();
    } else if (index == Sort) {
        sort();
    }
}

void LinkTab::deriveGroupTimes()
{
    if (!m_state->file)
        return;
    // Works on a copy and writes back only cells that differ, which spares the grid needless
    // changes. The writes are quiet: derived values alone are no unsaved work, and save() derives
    // them again anyway.
    QVector<LinkAthleteRow> rows = athleteRows();
    const QVector<LinkAthleteRow> before = rows;
    crosscountry::deriveGroupTimes(rows, m_state->file->groups(), m_starts ? m_starts() : GroupStarts(),
                                   m_state->clocks.start(0), m_lang);
    Quiet quiet(m_quiet);
    ui::Grid::Batch batch(m_athleteGrid);
    for (int i = 0; i < rows.size(); ++i) {
        const LinkAthleteRow &a = rows[i], &b = before[i];
        if (a.tydGrp != b.tydGrp)
            m_athleteGrid->setTextMatrix(i + 1, ATydGrp, a.tydGrp);
        if (a.groep != b.groep)
            m_athleteGrid->setTextMatrix(i + 1, AGroep, a.groep);
        if (a.begin != b.begin)
            m_athleteGrid->setTextMatrix(i + 1, ABegin, a.begin);
    }
}

void LinkTab::link()
{
    const int p = m_placeGrid->currentDataRow(), a = m_athleteGrid->currentDataRow();
    if (p < 1 || a < 1) {
        ui::showStatus(m_status,
                       t(u"Kies eers die plek en die atleet wat gekoppel word: niks is gekoppel nie.",
                         u"Choose the place and the athlete to link first: nothing was linked."),
                       ui::Announce::Again);
        return;
    }
    // The link is tried on copies. linkPlace() may put the two questions below, and if it returns
    // false the copies are dropped and the grids were never touched.
    QVector<LinkPlaceRow> places = placeRows();
    QVector<LinkAthleteRow> athletes = athleteRows();
    const QString title = window()->windowTitle();
    LinkQuestions ask;
    ask.athleteLinked = [&](int row) {
        return ui::askYesNo(
            this, m_lang,
            t(u"Hierdie atleet is reeds gekoppel aan posisie ", u"This athlete is already linked to position ") + u' '
                + QString::number(row) + t(u". Moet dit verander?", u". Must this be changed?"),
            title, false);
    };
    ask.placeTaken = [&](int, const QString &other) {
        return ui::askYesNo(
            this, m_lang,
            t(u"Hierdie posisie is reeds gekoppel aan atleet ", u"This position is already linked to athlete ") + other
                + t(u". Moet dit verander?", u". Must this be changed?"),
            title, false);
    };
    const QVector<LinkPlaceRow> placesBefore = places;
    const QVector<LinkAthleteRow> athletesBefore = athletes;
    const LinkAthleteRow &athlete = athletes.at(a - 1);
    // Taken before linkPlace() edits the rows, so both messages name the athlete and place as they
    // were chosen.
    const QString who = (athlete.nommer + u' ' + athlete.naam + u' ' + athlete.van).simplified();
    const QString place = places.at(p - 1).plek;
    if (!linkPlace(places, athletes, p - 1, a - 1, ask)) {
        ui::showStatus(m_status,
                       t(u"Niks is verander nie: plek %1 en %2 bly soos hulle was.",
                         u"Nothing changed: place %1 and %2 stay as they were.")
                           .arg(place, who),
                       ui::Announce::Again);
        return;
    }
    {
        ui::Grid::Batch placeBatch(m_placeGrid);
        ui::Grid::Batch athleteBatch(m_athleteGrid);
        // One link may alter more rows than the chosen two, such as the athlete who had the place
        // before, so all rows are compared and just the changed ones written.
        for (int i = 0; i < places.size(); ++i)
            if (places[i].nommer != placesBefore[i].nommer)
                m_placeGrid->setTextMatrix(i + 1, PNommer, places[i].nommer);
        for (int i = 0; i < athletes.size(); ++i) {
            const LinkAthleteRow &x = athletes[i], &y = athletesBefore[i];
            if (x.tydIn != y.tydIn || x.tydGrp != y.tydGrp || x.groep != y.groep || x.begin != y.begin)
                writeAthlete(i + 1, x);
        }
    }
    m_work->setDirty();
    ui::showStatus(m_status,
                   t(u"Plek %1 is aan %2 gekoppel; \"Stoor\" hou dit in die lêer.",
                     u"Place %1 was linked to %2; \"Save\" keeps it in the file.")
                       .arg(place, who),
                   ui::Announce::Again);
}

void LinkTab::addIn()
{
    const int p = m_placeGrid->currentDataRow();
    if (p < 1) {
        ui::showStatus(m_status,
                       t(u"Kies eers die plek waarna 'n plek ingevoeg moet word: niks is ingevoeg nie.",
                         u"Choose the place after which a place is to be added first: nothing was added."),
                       ui::Announce::Again);
        return;
    }
    // addPlaceAfter() gets a list of just the chosen place, so the new row is at index 1 whatever
    // the place's position in the grid.
    QVector<LinkPlaceRow> pair{placeRows().at(p - 1)};
    addPlaceAfter(pair, 0);
    const LinkPlaceRow &added = pair.at(1);
    {
        Quiet quiet(m_quiet);
        // insertRow() counts from 0, while setRowTexts() counts the heading: with p = 3 the row
        // goes in at index 3, below data row 3, and is filled as data row 4.
        m_placeGrid->insertRow(p);
        m_placeGrid->setRowTexts(p + 1, {added.plek, added.tyd, added.opm, added.nommer, added.secs});
    }
    m_work->setDirty();
    m_placeGrid->setCurrentDataRow(p + 1, m_placeGrid->currentColumn() < 0 ? 0 : m_placeGrid->currentColumn());
    m_placeGrid->setFocus(Qt::OtherFocusReason);
    ui::showStatus(m_status,
                   t(u"'n Plek met die tyd %2 is ná plek %1 ingevoeg; koppel sy atleet en stoor.",
                     u"A place with the time %2 was added after place %1; link its athlete and save.")
                       .arg(added.plek, added.tyd),
                   ui::Announce::Again);
}

void LinkTab::deletePlace()
{
    const int p = m_placeGrid->currentDataRow();
    if (p < 1) {
        ui::showStatus(m_status,
                       t(u"Kies eers die plek wat geskraap moet word: niks is geskraap nie.",
                         u"Choose the place to delete first: nothing was deleted."),
                       ui::Announce::Again);
        return;
    }
    // Read before the row goes, as the message below still names it.
    const QString place = m_placeGrid->textMatrix(p, PPlek), time = m_placeGrid->textMatrix(p, PTyd);
    m_placeGrid->removeRowAt(p);
    m_work->setDirty();
    ui::showStatus(m_status,
                   t(u"Plek %1 (%2) is geskraap; \"Stoor\" haal dit uit die lêer.",
                     u"Place %1 (%2) was deleted; \"Save\" takes it out of the file.")
                       .arg(place, time),
                   ui::Announce::Again);
}

void LinkTab::newAthlete()
{
    int row;
    {
        // The blank row is added quietly: it counts as unsaved work only once something is typed
        // in it. Key -1 marks an athlete who has no record yet.
        Quiet quiet(m_quiet);
        row = m_athleteGrid->addRow({}, -1);
    }
    m_athleteGrid->setCurrentDataRow(row, ANommer);
    m_athleteGrid->scrollToItem(m_athleteGrid->item(row - 1, ANommer));
    m_athleteGrid->setFocus(Qt::OtherFocusReason); // the new athlete is typed next
}

void LinkTab::switchFilter()
{
    m_filterOn = !m_filterOn;
    m_buttons[Filter]->setText(filterCaption());
    m_filterFrame->setVisible(m_filterOn);
    m_athleteGrid->setFixedHeight((m_filterOn ? kAthletesFilteredHeight : kAthletesHeight) / kTwipsPerPixel);
    applyGroupFilter();
}

void LinkTab::applyGroupFilter()
{
    // The group is the position in the list counted from 1: the first entry, index 0, shows the
    // rows with 1 in the hidden Group column. With the filter off the second half of the test
    // below is not reached and each row is shown again.
    const int g = m_filterBox->currentIndex() + 1;
    ui::Grid::Batch batch(m_athleteGrid);
    for (int r = 1; r < m_athleteGrid->rows(); ++r)
        m_athleteGrid->setRowHiddenAt(r, m_filterOn && leadingNumber(m_athleteGrid->textMatrix(r, AGroep)) != g);
}

void LinkTab::fillTeamNumbers()
{
    const int a = m_athleteGrid->currentDataRow();
    const int k = m_teamBox->currentIndex();
    // Without a chosen team the cell keeps what it holds.
    if (a < 1 || k < 0 || k >= m_teamNumbersBox->count())
        return;
    m_teamNumbersBox->setCurrentIndex(k);
    // Rewrites the text through a number with up to 15 digits, as the default of 6 would turn
    // 1234567 into 1.23457e+06.
    const QString number = QString::number(leadingNumber(m_teamNumbersBox->currentText()), 'g', 15);
    if (m_athleteGrid->textMatrix(a, ASpan) != number)
        m_athleteGrid->setTextMatrix(a, ASpan, number); // a change by the user: counts as unsaved work
}

bool LinkTab::save()
{
    if (!m_state->file)
        return false;
    // The stored group times must be those of the links being stored.
    deriveGroupTimes();
    QVector<LinkAthleteRow> athletes = athleteRows();
    try {
        // athletes is passed to be written to: rows new to the file come back with their ids,
        // which are set as keys below so that the next Save finds their records.
        saveLinkData(*m_state->file, placeRows(), athletes, m_lang, &m_stored);
    } catch (const db::Error &e) {
        // Returning false leaves the tab unsaved and the edits in the grids, so the user can try
        // again.
        ui::showError(this, m_lang, e);
        return false;
    }
    {
        Quiet quiet(m_quiet);
        ui::Grid::Batch batch(m_athleteGrid);
        for (int i = 0; i < athletes.size(); ++i)
            if (athletes[i].id > 0) {
                m_athleteGrid->setRowKey(i + 1, athletes[i].id);
                m_stored.insert(athletes[i].id, athletes[i]);
            }
    }
    // Cleared before the signal, so that a listener asking hasUnsavedWork() sees the saved state.
    m_work->clear();
    emit tablesChanged();
    return true;
}

void LinkTab::saveAndTell()
{
    if (!m_state->file)
        return;
    // save() clears the mark, so the state is kept for the message. When save() fails it has shown
    // the error itself.
    const bool changed = m_work->isDirty();
    if (changed && !save())
        return;
    const QString file = QDir::toNativeSeparators(m_state->file->database().path());
    ui::inform(this, m_lang,
               changed ? dovrin::tr(m_lang, u"Die plekke en hulle atlete is gestoor in %1.",
                                    u"The places and their athletes were saved in %1.")
                             .arg(file)
                       : dovrin::tr(m_lang, u"Niks is verander nie: die plekke en atlete in %1 is soos hulle was.",
                                    u"Nothing changed: the places and athletes in %1 are as they were.")
                             .arg(file));
}

void LinkTab::reread()
{
    // Unsaved work is settled first, as both grids are about to be replaced.
    if (!m_state->file || !resolveUnsavedWork())
        return;
    m_teamBox->clear();
    m_teamNumbersBox->clear();
    for (const Team &team : m_state->file->teams()) {
        const QString number = QString::number(team.nommer);
        m_teamBox->addItem(number + u", "_qs + team.afkort + u" - "_qs + team.naam);
        m_teamNumbersBox->addItem(number);
    }
    // Qt selects the first item added to an empty box; with -1 no team is chosen, and leaving the
    // box does not overwrite the athlete's team.
    m_teamBox->setCurrentIndex(-1);
    const QVector<Place> places = m_state->file->places();
    const QVector<Athlete> athletes = m_state->file->athletes();
    fillPlaces(linkPlaceRows(places));
    fillAthletes(linkAthleteRows(athletes, m_lang));
    m_work->clear();
    emit tablesChanged();
    const QString file = QDir::toNativeSeparators(m_state->file->database().path());
    // The singular texts hold no %1 and are returned as they stand; arg() is used on the plural
    // only.
    const auto count = [this](qsizetype n, const char16_t *af1, const char16_t *en1, const char16_t *af,
                              const char16_t *en) { return n == 1 ? t(af1, en1) : t(af, en).arg(n); };
    ui::showStatus(m_status,
                   t(u"Herlees uit %1: %2 en %3.", u"Read again from %1: %2 and %3.")
                       .arg(file, count(places.size(), u"1 plek", u"1 place", u"%1 plekke", u"%1 places"),
                            count(athletes.size(), u"1 atleet", u"1 athlete", u"%1 atlete", u"%1 athletes")),
                   ui::Announce::Again);
}

void LinkTab::sort()
{
    const int column = m_athleteGrid->currentColumn();
    const QVector<int> order = linkSortOrder(athleteRows(), column);
    // An empty order leaves the rows as they are; the first row is made current all the same.
    if (!order.isEmpty()) {
        Quiet quiet(m_quiet);
        ui::Grid::Batch batch(m_athleteGrid);
        m_athleteGrid->reorderRows(std::vector<int>(order.begin(), order.end()));
        // The mark belongs to a row number, not to the athlete that stood there.
        for (int r = 0; r < m_athleteGrid->rowCount(); ++r)
            if (QTableWidgetItem *it = m_athleteGrid->item(r, 0)) {
                it->setBackground(QBrush());
                it->setForeground(QBrush());
            }
        m_markedAthlete = 0;
    }
    if (m_athleteGrid->rows() > 1) {
        m_athleteGrid->setCurrentDataRow(1, ANommer);
        // Called directly, since the row number may already have been 1 and then there is no
        // change of current row to report.
        moveMark(m_athleteGrid, m_markedAthlete, 1);
    }
}

bool LinkTab::eventFilter(QObject *watched, QEvent *event)
{
    // Opening a box's drop-down list also takes the focus from it, with PopupFocusReason; acting
    // then would use the item that stood there before a choice is made.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_teamBox)
            fillTeamNumbers();
        else if (watched == m_filterBox)
            applyGroupFilter();
    }
    // The event is only watched, so it goes on to the box.
    return QWidget::eventFilter(watched, event);
}

} // namespace dovrin::crosscountry
