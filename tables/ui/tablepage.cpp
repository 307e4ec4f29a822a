/*
 * Shows the points tables in a filtered grid, marks them singly or by group, works out points from
 * a performance and back, and sends marked tables, comparisons and altitude adjustments to the
 * preview. The grid's current row drives the calculator: its kind decides which entry boxes show,
 * and both calculations take their values from that row. Grid rows hold 1-based keys into the
 * shared catalogue, so showData has to run whenever that data is replaced. Filter, selection and
 * language changes go through retranslate, which derives the button texts from the page's flags.
 * The altitude combo feeds the level in the shared state.
 */
#include "tables/ui/tablepage.h"

#include "tables/ui/cataloguegrid.h"

#include "common/core/numbers.h"
#include "common/points/performancereader.h"
#include "common/points/performancetext.h"
#include "tables/domain/tabledocuments.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/gridmarks.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/numberbox.h"
#include "common/ui/panelkeys.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/windowfit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dovrin::tables {

namespace {

QPushButton *button(QWidget *parent, const char *name) { return ui::named<QPushButton>(QLatin1String(name), parent); }

/// A box as wide as the values it takes.
QLineEdit *box(QWidget *parent, const char *name, int width)
{
    auto *e = ui::named<QLineEdit>(QLatin1String(name), parent);
    e->setFixedWidth(width);
    return e;
}

/// A performance as the status line says it: metres with two decimals, times in the time form.
QString performanceText(double value, points::Measure measure)
{
    // Only distances get the plain form; other measures keep the format's default.
    points::PerformanceFormat format;
    format.plain = measure == points::Measure::Distance;
    return points::formatPerformance(value, format);
}

// Builds names of the form optGes(2), the index in brackets after the array's name.
QString arrayName(const char *name, int index) { return QLatin1String(name) + u'(' + QString::number(index) + u')'; }

/// Option buttons stacked in a borderless frame of their own, so that the group keeps its own choice.
template <size_t N> QWidget *optionGroup(QWidget *parent, const char *name, std::array<QRadioButton *, N> &options)
{
    // Qt keeps radio buttons exclusive among those with the same parent. A parent per group lets
    // one age option and one event option be chosen at the same time within the filter frame.
    auto *group = new QWidget(parent);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < N; ++i) {
        options[i] = ui::named<QRadioButton>(arrayName(name, int(i)), group);
        column->addWidget(options[i]);
    }
    return group;
}

/// The points box reads any number of points the calculator shows (to their tenth decimal).
constexpr double kAnyPoints = 1e9;
// The same range and decimals go to the box's input check and to readNumber in computePerformance,
// so what the box accepts and what the calculation accepts stay alike.
constexpr int kPointsDecimals = 11;

} // namespace

// The build methods come first because the layout below uses what they make; the altitude label
// and combo, for instance, come from buildCalculator. Texts are set before showData, and showData
// may well run on empty data here, to be called again by the form once the files are read.
TablePage::TablePage(TablesState &state, ui::PreviewForm &preview, QWidget *parent)
    : QWidget(parent), PageContext(state, preview)
{
    // Made in the order of the tab key: top to bottom, left to right.
    buildGrid();
    buildFilterFrame();
    buildCalculator();
    buildGroupFrame();
    m_selectButton = button(this, "cmdSelect");
    m_displayButton = button(this, "cmdDisplay");
    m_compareButton = button(this, "cmdVergelyk");
    m_filterButton = button(this, "cmdFilter");
    m_markGroupButton = button(this, "cmdSelGrp");
    m_altitudeButton = button(this, "cmdAanpas");
    connect(m_selectButton, &QPushButton::clicked, this, &TablePage::selectAllOrNone);
    connect(m_filterButton, &QPushButton::clicked, this, &TablePage::toggleFilter);
    connect(m_displayButton, &QPushButton::clicked, this, &TablePage::printMarkedTables);
    connect(m_markGroupButton, &QPushButton::clicked, this, &TablePage::markGroup);
    connect(m_compareButton, &QPushButton::clicked, this, &TablePage::compareTables);
    connect(m_altitudeButton, &QPushButton::clicked, this, &TablePage::printAltitudeAdjustments);
    // The filter stands over the grid's lower rows: while it is open the grid takes no keys (the
    // refill at its close drops every mark anyway), Escape closes it as its button does, and the
    // focus goes back to the grid.
    ui::holdKeys(m_filterFrame, {.cancel = m_filterButton, .covered = {m_grid}, .back = [this] { return m_grid; }});

    auto *altitude = new QHBoxLayout;
    altitude->setContentsMargins(8, 0, 0, 0);
    ui::lineUp(altitude, {m_altitudeLabel, m_levelBox, ui::kStretch});
    auto *buttons = new QGridLayout;
    int place = 0;
    // Three buttons to a row: the filter button is at place 3, so 3 / 3 and 3 % 3 put it in row 1,
    // column 0.
    for (QPushButton *b :
         {m_selectButton, m_displayButton, m_compareButton, m_filterButton, m_markGroupButton, m_altitudeButton}) {
        b->setMinimumWidth(116);
        buttons->addWidget(b, place / 3, place % 3);
        ++place;
    }
    auto *side = new QVBoxLayout;
    side->addWidget(m_calculator);
    side->addLayout(altitude);
    side->addStretch(1);
    side->addWidget(m_groupFrame);
    side->addSpacing(24);
    side->addLayout(buttons);
    m_status = ui::named<QLabel>(u"lblStatus"_qs, this);
    ui::makeStatusLine(m_status);
    m_status->setWordWrap(true);
    ui::showsData(m_status);
    side->addWidget(m_status);
    side->addStretch(1);
    placeBesideGrid(this, m_grid, side, m_filterFrame);

    // The start values of the form's load.
    m_ageFromBox->setText(u"6"_qs);
    m_ageToBox->setText(u"25"_qs);
    m_genderOptions[0]->setChecked(true);
    m_timingOptions[0]->setChecked(true);
    retranslate();
    // Gives the calculator a valid entry form before a row has been chosen, so performanceBoxes
    // matches the frame that shows.
    showPerformanceForm(PerformanceForm::Single);
    showData();
}

// Brings the event list, altitude level and grid in line with the shared data. It can be run again
// after the data is replaced, and must be, because the grid's keys point into the catalogue.
void TablePage::showData()
{
    fillItemsBox();
    m_itemsBox->setCurrentIndex(0);
    m_levelBox->setCurrentIndex(m_state.data.limits.altitude);
    // Set directly as well, because the combo reports only a change of text: if it already showed
    // this entry, readAltitudeLevel would not run.
    m_state.altitudeLevel = m_state.data.limits.altitude;
    fillTableGrid();
}

void TablePage::buildGrid()
{
    // Twenty-seven widths, one for each ItemsColumn, with the eleven height columns at places 13
    // to 23.
    m_grid =
        makeCatalogueGrid(this, u"flxItems"_qs, {195, 405, 420, 405, 960, 960, 450, 960, 675, 675, 555, 555, 495, 705,
                                                 960, 960, 960, 960, 960, 960, 960, 960, 960, 960, 660, 960, 555});
    // Space marks the row as a click does; the calculator takes the frame of the current row, however it moved.
    ui::tickOnClick(m_grid, [this](int row, int) { clickRow(row); });
    connect(m_grid, &ui::Grid::currentRowChanged, this, [this](int row, int) { followRow(row); });
}

void TablePage::buildFilterFrame()
{
    m_filterFrame = ui::named<QGroupBox>(u"fraFilter"_qs, this);
    m_filterFrame->setAutoFillBackground(true); // it covers the lower part of the grid
    auto *column = new QVBoxLayout(m_filterFrame);
    // The two groups are separate choices. Neither takes effect on a click; toggleFilter reads
    // both when the frame is closed.
    column->addWidget(optionGroup(m_filterFrame, "optAge", m_ageOptions));
    column->addSpacing(8);
    column->addWidget(optionGroup(m_filterFrame, "optFilter", m_itemOptions));
    m_itemOptions[2]->hide(); // own items are never offered
    m_filterFrame->hide();
}

void TablePage::buildGroupFrame()
{
    m_groupFrame = ui::named<QGroupBox>(u"fraKies"_qs, this);
    const auto label = [&](const char *name, QWidget *buddy) {
        auto *l = ui::named<QLabel>(QLatin1String(name), m_groupFrame);
        // The buddy link makes the letter after & in the label's caption move the focus to the
        // box.
        l->setBuddy(buddy);
        return l;
    };
    m_ageFromBox = box(m_groupFrame, "txtVan", 34);
    m_ageToBox = box(m_groupFrame, "txtTot", 34);
    m_itemsBox = ui::named<QComboBox>(u"cmbItems"_qs, m_groupFrame);
    // The user may type an event instead of picking one. NoInsert keeps the typed text out of the
    // list, and markGroup works with the text, not with the index.
    m_itemsBox->setEditable(true);
    m_itemsBox->setInsertPolicy(QComboBox::NoInsert);
    m_itemsBox->setMinimumWidth(148);
    m_ageFromLabel = label("Label8", m_ageFromBox);
    m_ageToLabel = label("Label9", m_ageToBox);
    m_eventLabel = label("Label10", m_itemsBox);
    // The index is the gender code markGroup passes on: 0 male, 1 female, 2 both.
    for (int i = 0; i < 3; ++i)
        m_genderOptions[size_t(i)] = ui::named<QRadioButton>(arrayName("optGes", i), m_groupFrame);
    auto *rows = new QGridLayout(m_groupFrame);
    rows->addLayout(ui::lineUp(new QHBoxLayout, {m_ageFromLabel, m_ageFromBox, m_ageToLabel, m_ageToBox, m_eventLabel}),
                    0, 0, 1, 2);
    rows->addWidget(m_itemsBox, 0, 2);
    for (int i = 0; i < 3; ++i)
        rows->addWidget(m_genderOptions[size_t(i)], 1, i);
    const QString lowest = u"Laagste ouderdom wat gemerk word"_qs;
    m_ageFromBox->setToolTip(lowest);
    m_ageToBox->setToolTip(u"Hoogste ouderdom wat gemerk word"_qs);
    m_itemsBox->setToolTip(u"Kies die item wat benodig word"_qs);
}

void TablePage::fillItemsBox()
{
    // Cleared first because showData can run more than once; otherwise the events would be listed
    // twice.
    m_itemsBox->clear();
    m_itemsBox->addItem(allItemsText());
    // The events are listed by their Afrikaans names in both form languages, which is also how the
    // grid names them, so a chosen entry can match its rows after a language switch.
    for (const meet::EventType &type : m_state.data.eventTypes)
        m_itemsBox->addItem(type.Ita);
}

void TablePage::buildCalculator()
{
    m_calculator = ui::named<QGroupBox>(u"fraBer"_qs, this);

    // The three entry frames share one place; the row's kind decides which one shows.
    const char *frames[] = {"Fra4", "Fra5", "Fra6"};
    // Frame 0 holds the single box, frame 1 minutes and seconds, frame 2 hours, minutes and
    // seconds. showPerformanceForm relies on this order.
    for (int i = 0; i < 3; ++i)
        m_entryFrames[size_t(i)] = ui::named<QFrame>(QLatin1String(frames[i]), m_calculator);
    const auto colon = [](QWidget *parent) { return new QLabel(u":"_qs, parent); };
    const auto entryRow = [](QFrame *frame, std::initializer_list<QWidget *> items) {
        auto *row = ui::lineUp(new QHBoxLayout(frame), items);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
    };
    m_performanceBox = box(m_entryFrames[0], "txtPres", 80);
    entryRow(m_entryFrames[0], {m_performanceBox});
    m_minutesBox = box(m_entryFrames[1], "txtPrm1", 40);
    auto *minutesColon = colon(m_entryFrames[1]);
    m_secondsBox = box(m_entryFrames[1], "txtPrs1", 60);
    entryRow(m_entryFrames[1], {m_minutesBox, minutesColon, m_secondsBox});
    m_hoursBox = box(m_entryFrames[2], "txtPrh2", 34);
    auto *hoursColon = colon(m_entryFrames[2]);
    m_longMinutesBox = box(m_entryFrames[2], "txtPrm2", 34);
    auto *minutesColon2 = colon(m_entryFrames[2]);
    m_longSecondsBox = box(m_entryFrames[2], "txtPrs2", 60);
    entryRow(m_entryFrames[2], {m_hoursBox, hoursColon, m_longMinutesBox, minutesColon2, m_longSecondsBox});

    m_performanceLabel = ui::named<QLabel>(u"Label12"_qs, m_calculator);
    m_pointsLabel = ui::named<QLabel>(u"Label15"_qs, m_calculator);
    m_pointsBox = box(m_calculator, "txtTab", 80);
    m_pointsLabel->setBuddy(m_pointsBox);
    // Any number is taken, out of range too: "Prestasie" bounds it to 0..1200 where it is seen.
    ui::acceptNumbers(m_pointsBox, -kAnyPoints, kAnyPoints, kPointsDecimals);

    // A parent of its own keeps the electronic and hand options exclusive between themselves.
    auto *timing = new QWidget(m_calculator);
    m_timingOptions[0] = ui::named<QRadioButton>(arrayName("optHE", 0), timing);
    m_timingOptions[1] = ui::named<QRadioButton>(arrayName("optHE", 1), timing);
    auto *timingRow = new QGridLayout(timing);
    timingRow->setContentsMargins(0, 0, 0, 0);
    timingRow->addWidget(m_timingOptions[0], 0, 0);
    timingRow->addWidget(m_timingOptions[1], 0, 1);

    m_pointsButton = button(m_calculator, "cmdBTabel");
    m_performanceButton = button(m_calculator, "cmdBPres");
    for (QPushButton *b : {m_pointsButton, m_performanceButton})
        b->setMinimumWidth(130);
    connect(m_pointsButton, &QPushButton::clicked, this, &TablePage::computeTablePoints);
    connect(m_performanceButton, &QPushButton::clicked, this, &TablePage::computePerformance);

    auto *entries = new QHBoxLayout;
    entries->setContentsMargins(0, 0, 0, 0);
    // The frames sit side by side in one row, but a layout gives hidden widgets no room, so the
    // one that shows takes the same place each time.
    for (QFrame *f : m_entryFrames)
        entries->addWidget(f);
    auto *rows = new QGridLayout(m_calculator);
    rows->addWidget(m_performanceLabel, 0, 0);
    rows->addLayout(entries, 0, 1);
    rows->addWidget(m_pointsLabel, 1, 0);
    rows->addWidget(m_pointsBox, 1, 1, Qt::AlignLeft);
    rows->addWidget(timing, 2, 0, 1, 2);
    rows->addWidget(m_pointsButton, 3, 0);
    rows->addWidget(m_performanceButton, 3, 1, Qt::AlignLeft);

    m_levelBox = ui::named<QComboBox>(u"cmbLevel"_qs, this);
    m_levelBox->setEditable(true);
    m_levelBox->setInsertPolicy(QComboBox::NoInsert);
    m_levelBox->setMinimumWidth(100);
    m_levelBox->setToolTip(u"Kies die hoogte bo seevlak"_qs);
    // Entry 0 stands for sea level and stays blank until retranslate gives it its text.
    m_levelBox->addItem(QString());
    // Fills entries 1 to 11, so an entry's index is its height / 100 - 9: 1000m is 1, 1500m is 6
    // and 2000m is 11. The level in the shared state is this index, not a height in metres.
    for (int h = 1000; h <= 2000; h += 100)
        m_levelBox->addItem(QString::number(h) + u'm');
    m_altitudeLabel = ui::named<QLabel>(u"Label14"_qs, this);
    m_altitudeLabel->setBuddy(m_levelBox);
    // Connected after the entries are in, so that filling the combo does not write a level to the
    // shared state.
    connect(m_levelBox, &QComboBox::currentTextChanged, this, &TablePage::readAltitudeLevel);
}

// Besides a language switch, this runs after the filter or select button is pressed, since the
// captions of those two follow m_filterOpen and m_selectAllNext. Set the flag first, then call it.
void TablePage::retranslate()
{
    QStringList heights;
    // Eleven height headings, with the 13 shared and 3 closing ones, make up the grid's 27
    // columns.
    for (int h = 0; h <= 10; ++h)
        heights << u"Hoog%1"_qs.arg(h);
    m_grid->setHeadings(catalogueHeadings(m_state.language, heights));
    m_grid->setAccessibleName(t(u"Puntetabelle", u"Points tables"));
    // One caption serves the three entry frames: each box is named for screen readers.
    m_performanceBox->setAccessibleName(t(u"Prestasie", u"Performance"));
    m_minutesBox->setAccessibleName(t(u"Prestasie: minute", u"Performance: minutes"));
    m_secondsBox->setAccessibleName(t(u"Prestasie: sekondes", u"Performance: seconds"));
    m_hoursBox->setAccessibleName(t(u"Prestasie: ure", u"Performance: hours"));
    m_longMinutesBox->setAccessibleName(t(u"Prestasie: minute", u"Performance: minutes"));
    m_longSecondsBox->setAccessibleName(t(u"Prestasie: sekondes", u"Performance: seconds"));

    ui::setCaptions(
        m_state.language,
        {
            {m_filterFrame, u" Filter Opsies ", u" Filter Options "},
            {m_ageOptions[0], u"Alle ouderdomme", u"All ages"},
            {m_ageOptions[1], u"Instel ouderdomme", u"Setting ages"},
            {m_itemOptions[0], u"Alle items", u"All events"},
            {m_itemOptions[1], u"Amptelike items", u"Official events"},
            {m_itemOptions[2], u"Eie items", u"Own events"},
            {m_groupFrame, u" Groep keuses ", u"Group selection"},
            {m_ageFromLabel, u"&Van", u"&From"},
            {m_ageToLabel, u"&tot", u"&To"},
            {m_eventLabel, u"&en", u"&and"},
            {m_genderOptions[0], u"Manlik", u"Male"},
            {m_genderOptions[1], u"Vroulik", u"Female"},
            {m_genderOptions[2], u"Beide", u"Both"},
            {m_markGroupButton, u"&Merk Groep", u"&Mark group", u"Merk die geselekteerde ouderdomme en item(s)"},
            {m_calculator, u" Berekeninge ", u" Calculations "},
            {m_performanceLabel, u"&Prestasie", u"&Perform."},
            {m_pointsLabel, u"Tabelpunt &benodig", u"&Score"},
            {m_timingOptions[0], u"Elektronies", u"Electronic"},
            {m_timingOptions[1], u"Hand"},
            {m_pointsButton, u"Tabelp&unt", u"Ta&ble score"},
            {m_performanceButton, u"P&restasie", u"Perf&ormance"},
            {m_altitudeLabel, u"&Hoogte bo seevlak", u"&Height above sea level"},
            {m_displayButton, u"Vert&oon", u"&Display", u"Vertoon gemerkte tabel(le)"},
            {m_compareButton, u"Verge&lyk", u"&Compare", u"Vertoon gemerkte tabel(le)"},
            {m_altitudeButton, u"&Aanpas", u"Ad&just", u"Vertoon die hoogte aanpassings"},
        });
    m_filterButton->setText(m_filterOpen ? t(u"&Filter Aktief", u"F&ilter Active")
                                         : t(u"Stel &Filter", u"Set F&ilter"));
    m_filterButton->setToolTip(u"Stel die item filter opsies"_qs);
    m_selectButton->setText(m_selectAllNext ? t(u"&Kies almal", u"Se&lect all") : t(u"&Kies geen", u"Se&lect none"));

    // The all-items and sea-level entries are the form's own texts; other choices stay.
    const auto renameFirst = [](QComboBox *combo, const QString &af, const QString &en, const QString &now) {
        // The text may still be in the other language, so it is compared with both; empty counts
        // too, as on the first call. This is settled before entry 0 is renamed. With 1500m chosen,
        // only the entry in the list changes and the shown text stays.
        const bool chosen = combo->currentText() == af || combo->currentText() == en || combo->currentText().isEmpty();
        combo->setItemText(0, now);
        // The entry already has its new text here, so when this change triggers readAltitudeLevel
        // for the altitude combo, the lookup finds entry 0.
        if (chosen)
            combo->setEditText(now);
    };
    renameFirst(m_itemsBox, u"Alle items"_qs, u"All events"_qs, allItemsText());

    m_performanceBox->setAccessibleName(t(u"Prestasie", u"Performance"));
    m_hoursBox->setAccessibleName(t(u"Ure", u"Hours"));
    for (QLineEdit *e : {m_minutesBox, m_longMinutesBox})
        e->setAccessibleName(t(u"Minute", u"Minutes"));
    for (QLineEdit *e : {m_secondsBox, m_longSecondsBox})
        e->setAccessibleName(t(u"Sekondes", u"Seconds"));
    renameFirst(m_levelBox, u"Seevlak"_qs, u"Sea level"_qs, t(u"Seevlak", u"Sea level"));
    ui::nameTextField(m_itemsBox, t(u"Items", u"Events"));
    // The combo is labelled by "en" for its Alt key; a reader hears what it chooses instead.
    m_eventLabel->setAccessibleName(t(u"Items", u"Events"));
    ui::nameTextField(m_levelBox, t(u"Hoogte bo seevlak", u"Height above sea level"));
}

// Rebuilds the grid from the catalogue with the filter now in force. The rows are new and start
// with a blank mark, so earlier marks are lost.
void TablePage::fillTableGrid()
{
    // The filter's value serves as the index of its button, so the two must be numbered alike; the
    // clamp keeps the index within the three buttons.
    m_itemOptions[size_t(std::clamp(m_itemFilter, 0, 2))]->setChecked(true);
    m_ageOptions[m_ageFilter == AllAges ? 0 : 1]->setChecked(true);
    const MeetLimits &limits = m_state.data.limits;
    const PointsTable &table = m_state.data.table;
    std::vector<QStringList> rows;
    std::vector<qint64> keys;
    // The catalogue's size is the most the filter can let through, so the vectors never need to
    // grow.
    rows.reserve(table.size());
    keys.reserve(table.size());
    CellTexts texts;
    for (size_t i = 0; i < table.size(); ++i) {
        // The age limits come from the meeting's settings; the age filter goes along with them to
        // say which ages are wanted.
        if (!passesFilter(table[i], m_itemFilter, m_ageFilter, limits.ageMin, limits.ageMax))
            continue;
        rows.push_back(itemsGridRow(table[i], texts));
        // The key is the place in the whole catalogue plus 1. When the filter drops table[0], the
        // first grid row gets key 2 and still leads to table[1].
        keys.push_back(qint64(i + 1));
    }
    m_grid->replaceRows(rows, keys);
}

// Works as a switch: the first press opens the frame, the next one closes it and takes over its
// choices. The grid is refilled both times; on opening, that still happens with the old filter.
void TablePage::toggleFilter()
{
    if (m_filterOpen) {
        m_filterOpen = false;
        m_filterFrame->hide();
        // The buttons are read before fillTableGrid runs, because that sets them again from these
        // two fields.
        m_itemFilter = m_itemOptions[0]->isChecked() ? AllItems
            : m_itemOptions[1]->isChecked()          ? OfficialItems
                                                     : OwnItems;
        m_ageFilter = m_ageOptions[0]->isChecked() ? AllAges : MeetingAges;
    } else {
        m_filterOpen = true;
        m_filterFrame->show();
        // Puts the frame above the grid, whose lower rows it covers.
        m_filterFrame->raise();
    }
    retranslate();
    fillTableGrid();
}

void TablePage::selectAllOrNone()
{
    // The flag alone decides, not the marks already in the grid. Its old value is kept for this
    // press before it is turned round for the next, and retranslate then changes the caption to
    // match.
    const bool mark = m_selectAllNext;
    ui::setMarks(m_grid, IcMark, [mark](int) { return mark; });
    m_selectAllNext = !m_selectAllNext;
    retranslate();
}

// Replaces the marks instead of adding to them: the function gives a yes or no for a row, and a
// row outside the group loses its mark. Marking boys and then girls therefore leaves only the
// girls.
void TablePage::markGroup()
{
    const double from = leadingNumber(m_ageFromBox->text());
    const double to = leadingNumber(m_ageToBox->text());
    const int gender = m_genderOptions[0]->isChecked() ? 0 : m_genderOptions[1]->isChecked() ? 1 : 2;
    const QString item = m_itemsBox->currentText();
    // The all-events text is passed in the form's language, the same text entry 0 of the combo
    // has, so the match can tell that choice from an event name.
    const QString all = allItemsText();
    int marked = 0;
    ui::setMarks(m_grid, IcMark, [&](int r) {
        const bool in = groupMatches(rowValues(r), gender, from, to, item, all);
        // Counted while the marks are set, so the number reported includes rows that were already
        // marked before.
        marked += in ? 1 : 0;
        return in;
    });
    const QString said = marked == 0
        ? t(u"Geen tabel pas by die groep nie: niks is gemerk nie.", u"No table fits the group: nothing is marked.")
        : marked == 1 ? t(u"1 tabel is gemerk.", u"1 table is marked.")
                      : t(u"%1 tabelle is gemerk.", u"%1 tables are marked.").arg(marked);
    ui::showStatus(m_status, said, ui::Announce::Again);
}

// The form calls this after a language switch, as the message is not kept in the other language.
void TablePage::clearStatus() { m_status->clear(); }

QString TablePage::eventText(int row) const
{
    // Uses the form's language for the event, unlike the grid, because it goes into status
    // messages written in that language.
    return comparisonItemText(rowValues(row, m_state.language), m_state.language);
}

void TablePage::sayNoTableChosen()
{
    ui::showStatus(m_status, t(u"Kies eers 'n tabel in die lys.", u"Choose a table in the list first."),
                   ui::Announce::Again);
}

// A click here only sets the mark and never removes it; a second click leaves the x in place.
// Marks go through the select button, a group marking or a refill.
void TablePage::clickRow(int row)
{
    if (row < 1 || row >= m_grid->rows())
        return;
    m_grid->setTextMatrix(row, IcMark, u"x"_qs);
    // Called here as well as from the grid's signal, so the entry frame is right even when the
    // click did not move the current row.
    followRow(row);
}

void TablePage::followRow(int row)
{
    // Row 0 is the heading and has no table behind it, so it and rows outside the grid are dropped
    // before rowValues looks up a key.
    if (row < 1 || row >= m_grid->rows())
        return;
    showPerformanceForm(performanceFormForKind(rowValues(row).kind));
}

void TablePage::showPerformanceForm(PerformanceForm form)
{
    // Stored first, because performanceBoxes at the end of the method reads it to find the label's
    // new buddy.
    m_form = form;
    // Forms count from 1 and frames from 0: form value 2 shows m_entryFrames[1], the minutes and
    // seconds.
    const int shown = int(form) - 1;
    for (int i = 0; i < 3; ++i)
        m_entryFrames[size_t(i)]->setVisible(i == shown);
    m_entryFrames[size_t(shown)]->raise();
    m_performanceLabel->setBuddy(performanceBoxes()[0]);
}

// Gives the boxes of the current form from the largest unit to the smallest. Unused places are
// nullptr and callers must check for it; the first place is always a real box.
std::array<QLineEdit *, 3> TablePage::performanceBoxes() const
{
    switch (m_form) {
    case PerformanceForm::MinutesSeconds: return {m_minutesBox, m_secondsBox, nullptr};
    case PerformanceForm::HoursMinutesSeconds: return {m_hoursBox, m_longMinutesBox, m_longSecondsBox};
    case PerformanceForm::Single: break;
    }
    return {m_performanceBox, nullptr, nullptr};
}

// Returns the text as it stands, typed text included, for headings in the documents. The print
// list page reads it through the function it was given.
QString TablePage::levelText() const { return m_levelBox->currentText(); }

void TablePage::readAltitudeLevel()
{
    // Gives the index of the entry, so 1500m becomes level 6. Typed text that is not an entry
    // gives -1.
    m_state.altitudeLevel = m_levelBox->findText(m_levelBox->currentText(), Qt::MatchExactly);
}

// Needs a data row, from 1 to rows() - 1. The row's key minus 1 is the index in the full
// catalogue, which is why the lookup holds whatever the filter left out.
TableRowValues TablePage::rowValues(int row, Language names) const
{
    // The table grid, its group marking and the printed tables name every event in Afrikaans,
    // whatever the form's language; the comparison speaks the form's.
    return tableRowValues(m_state.data.table[size_t(m_grid->rowKey(row) - 1)], names);
}

// Goes from performance to points for the current row. The boxes are read as text and checked
// together, and a refused entry stops the calculation before the points box is touched.
void TablePage::computeTablePoints()
{
    readAltitudeLevel();
    const int row = m_grid->currentDataRow();
    if (row < 1) {
        sayNoTableChosen();
        return;
    }
    const TableRowValues values = rowValues(row);
    // The second timing option is hand timing; computePerformance passes the same choice, so both
    // directions use the same basis.
    const points::TvwCalc calc = tvwFromRow(values, m_timingOptions[1]->isChecked());
    std::array<QString, 3> typed;
    const auto boxes = performanceBoxes();
    // Places without a box become empty texts, so typedPerformance gets three whatever the form.
    for (size_t i = 0; i < 3; ++i)
        typed[i] = boxes[i] ? boxes[i]->text() : QString();
    const points::Measure measure = points::measureOfKind(values.kind);
    const TypedBoxes read = typedPerformance(m_form, typed, measure);
    if (!read.reading.ok()) {
        // refusedBox counts in the same order as boxes, so the focus lands on the entry that could
        // not be read, with its text selected for typing over.
        QLineEdit *box = boxes[size_t(read.refusedBox)];
        ui::warn(this, m_state.language,
                 ui::unreadablePerformance(m_state.language, box->text().trimmed(), measure, read.reading.error));
        box->setFocus();
        box->selectAll();
        return;
    }
    m_pointsBox->setText(points::plainNumberText(points::pointsForPerformance(calc, read.reading.value)));
    // The points are quoted from the box, so the message and the field show the same figure.
    ui::showStatus(m_status,
                   t(u"%1: %2 gee %3 tabelpunte.", u"%1: %2 scores %3 points.")
                       .arg(eventText(row), performanceText(read.reading.value, measure), m_pointsBox->text()),
                   ui::Announce::Again);
    showResult(m_pointsBox);
}

void TablePage::showResult(QLineEdit *box)
{
    // The answer stands in a field: the focus goes there, so a screen reader reads it out and the
    // next figure can be typed over it.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// The reverse of computeTablePoints: takes the points box and fills the entry boxes of the current
// form. A missing row or an unreadable number ends it before those boxes change.
void TablePage::computePerformance()
{
    readAltitudeLevel();
    const int row = m_grid->currentDataRow();
    if (row < 1) {
        sayNoTableChosen();
        return;
    }
    const points::TvwCalc calc = tvwFromRow(rowValues(row), m_timingOptions[1]->isChecked());
    // This check is only for text that is no number, an empty box included. A number outside the
    // table's range passes and is bounded below.
    if (!ui::readNumber(m_pointsBox->text(), -kAnyPoints, kAnyPoints, kPointsDecimals)) {
        const QString typed = m_pointsBox->text().trimmed();
        ui::warn(this, m_state.language,
                 typed.isEmpty()
                     ? t(u"Tik eers die tabelpunte by \"Tabelpunt benodig\", soos 850.",
                         u"Type the points at \"Score\" first, such as 850.")
                     : t(u"\"%1\" by \"Tabelpunt benodig\" is nie 'n getal nie: tik die tabelpunte, soos 850.",
                         u"\"%1\" at \"Score\" is not a number: type the points, such as 850.")
                           .arg(typed));
        m_pointsBox->setFocus(Qt::OtherFocusReason);
        m_pointsBox->selectAll();
        return;
    }
    const QString bounded = boundedPointsText(m_pointsBox->text());
    // The bounded figure is written back and then read from the box again, so the user sees the
    // points that were really used. The box is left alone when nothing changed.
    if (bounded != m_pointsBox->text())
        m_pointsBox->setText(bounded);
    const double performance = points::performanceForPoints(calc, leadingNumber(m_pointsBox->text()));
    // Qualified because the member of the same name would hide it. This one splits the result into
    // texts; the member gives the boxes, in the same order.
    const std::array<QString, 3> shown = tables::performanceBoxes(m_form, performance);
    const auto boxes = performanceBoxes();
    for (size_t i = 0; i < 3; ++i)
        if (boxes[i])
            boxes[i]->setText(shown[i]);
    const points::Measure measure = points::measureOfKind(rowValues(row).kind);
    ui::showStatus(m_status,
                   t(u"%1: %2 tabelpunte vra %3.", u"%1: %2 points need %3.")
                       .arg(eventText(row), m_pointsBox->text(), performanceText(performance, measure)),
                   ui::Announce::Again);
    // The first box is the largest unit of the form, the hours for a long time, and is never
    // nullptr.
    showResult(boxes[0]);
}

// Collects the marked rows from top to bottom, so documents follow the grid's order. Without marks
// the result is empty. The language decides only how the events are named.
std::vector<TableRowValues> TablePage::markedRows(Language names) const
{
    std::vector<TableRowValues> rows;
    for (int r = 1; r < m_grid->rows(); ++r)
        if (m_grid->textMatrix(r, IcMark) == u"x")
            rows.push_back(rowValues(r, names));
    return rows;
}

void TablePage::printMarkedTables()
{
    const Language l = m_state.language;
    // Qualified because the member of the same name would otherwise be found. The rows keep the
    // default Afrikaans event names, while the document is chosen by the form's language.
    tables::printMarkedTables(m_preview.printControl(), documentFile(m_state.data.paths, pointsTableFileName(l)), l,
                              markedRows(), levelText());
    m_preview.showPreview();
}

void TablePage::compareTables()
{
    readAltitudeLevel();
    const Language l = m_state.language;
    // Unlike the printed tables, the comparison names events in the form's language and also takes
    // the timing choice from the calculator.
    tables::compareTables(m_preview.printControl(), documentFile(m_state.data.paths, comparisonFileName(l)), l,
                          markedRows(l), levelText(), m_timingOptions[1]->isChecked());
    m_preview.showPreview();
}

void TablePage::printAltitudeAdjustments()
{
    const Language l = m_state.language;
    // Works from the list of event types, so neither the marks nor the filter affect this
    // document.
    tables::printAltitudeAdjustments(m_preview.printControl(), documentFile(m_state.data.paths, altitudeFileName(l)), l,
                                     m_state.data.eventTypes);
    m_preview.showPreview();
}

} // namespace dovrin::tables
