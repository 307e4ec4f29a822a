#include "tablepage.h"

#include "cataloguegrid.h"

#include "core/numbers.h"
#include "points/performancetext.h"
#include "tabledocuments.h"
#include "twips.h"
#include "ui/captions.h"
#include "ui/formkeys.h"
#include "ui/grid.h"
#include "ui/gridmarks.h"
#include "ui/messages.h"
#include "ui/preview/previewform.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace dovrin::tables {

namespace {

// The page starts where the tab control's pages start on the form.
constexpr int kPageTop = 360;
QRect onPage(int left, int top, int width, int height) { return twips(left, top - kPageTop, width, height); }

QPushButton *button(QWidget *parent, const char *name, const QRect &place)
{
    auto *b = placed<QPushButton>(parent, QLatin1String(name), place);
    return b;
}

QLineEdit *box(QWidget *parent, const char *name, const QRect &place)
{
    auto *e = placed<QLineEdit>(parent, QLatin1String(name), place);
    return e;
}

QRadioButton *option(QWidget *parent, const QString &name, const QRect &place)
{
    auto *o = placed<QRadioButton>(parent, name, place);
    return o;
}

QString arrayName(const char *name, int index) { return QLatin1String(name) + u'(' + QString::number(index) + u')'; }

} // namespace

TablePage::TablePage(TablesState &state, ui::PreviewForm &preview, QWidget *parent)
    : QWidget(parent), PageContext(state, preview)
{
    // Made in the order of the tab key: top to bottom, left to right.
    buildGrid();
    buildFilterFrame();
    buildCalculator();
    buildGroupFrame();
    m_selectButton = button(this, "cmdSelect", onPage(4440, 7185, 1740, 400));
    m_displayButton = button(this, "cmdDisplay", onPage(6240, 7185, 1740, 400));
    m_compareButton = button(this, "cmdVergelyk", onPage(8160, 7185, 1740, 400));
    m_filterButton = button(this, "cmdFilter", onPage(4440, 7680, 1740, 400));
    m_markGroupButton = button(this, "cmdSelGrp", onPage(6240, 7680, 1740, 400));
    m_altitudeButton = button(this, "cmdAanpas", onPage(8160, 7680, 1740, 400));
    connect(m_selectButton, &QPushButton::clicked, this, &TablePage::selectAllOrNone);
    connect(m_filterButton, &QPushButton::clicked, this, &TablePage::toggleFilter);
    connect(m_displayButton, &QPushButton::clicked, this, &TablePage::printMarkedTables);
    connect(m_markGroupButton, &QPushButton::clicked, this, &TablePage::markGroup);
    connect(m_compareButton, &QPushButton::clicked, this, &TablePage::compareTables);
    connect(m_altitudeButton, &QPushButton::clicked, this, &TablePage::printAltitudeAdjustments);
    growWithGrid(this, m_grid, m_filterFrame);

    // The start values of the form's load.
    m_ageFromBox->setText(u"6"_qs);
    m_ageToBox->setText(u"25"_qs);
    m_genderOptions[0]->setChecked(true);
    m_timingOptions[0]->setChecked(true);
    retranslate();
    m_cmbItems->setCurrentIndex(0);
    m_cmbLevel->setCurrentIndex(m_state.data.limits.altitude);
    m_state.altitudeLevel = m_state.data.limits.altitude;
    showPerformanceForm(PerformanceForm::Single);
    fillTableGrid();
}

void TablePage::buildGrid()
{
    m_grid = makeCatalogueGrid(this, u"flxItems"_qs, {195, 405, 420, 405, 960, 960, 450, 960, 675, 675, 555, 555, 495, 705,
                                                    960, 960, 960, 960, 960, 960, 960, 960, 960, 960, 660, 960, 555});
    // Space marks the row as a click does; the calculator takes the frame of the current row, however it moved.
    ui::tickOnClick(m_grid, [this](int row, int) { clickRow(row); });
    connect(m_grid, &ui::Grid::currentRowChanged, this, [this](int row, int) { followRow(row); });
}

void TablePage::buildFilterFrame()
{
    m_filterFrame = placed<QGroupBox>(this, u"fraFilter"_qs, onPage(135, 5820, 3135, 2340));
    m_filterFrame->setAutoFillBackground(true); // it covers the lower part of the grid
    // Each option group in a borderless frame of its own keeps its own choice.
    auto *ages = new QWidget(m_filterFrame);
    ages->setGeometry(8, 18, 190, 52);
    for (int i = 0; i < 2; ++i)
        m_ageOptions[size_t(i)] = option(ages, arrayName("optAge", i), QRect(4, 2 + 24 * i, 180, 22));
    auto *items = new QWidget(m_filterFrame);
    items->setGeometry(8, 76, 190, 76);
    for (int i = 0; i < 3; ++i)
        m_itemOptions[size_t(i)] = option(items, arrayName("optFilter", i), QRect(4, 2 + 24 * i, 180, 22));
    m_itemOptions[2]->hide(); // own items are never offered
    m_filterFrame->hide();
}

void TablePage::buildGroupFrame()
{
    m_groupFrame = placed<QGroupBox>(this, u"fraKies"_qs, onPage(4200, 5640, 5130, 1065));
    const auto label = [&](const char *name, const QRect &place, QWidget *buddy) {
        auto *l = placed<QLabel>(m_groupFrame, QLatin1String(name), place);
        l->setBuddy(buddy);
        return l;
    };
    m_ageFromBox = box(m_groupFrame, "txtVan", QRect(42, 20, 34, 22));
    m_ageToBox = box(m_groupFrame, "txtTot", QRect(112, 20, 34, 22));
    m_cmbItems = new QComboBox(m_groupFrame);
    m_cmbItems->setObjectName(u"cmbItems"_qs);
    m_cmbItems->setEditable(true);
    m_cmbItems->setInsertPolicy(QComboBox::NoInsert);
    m_cmbItems->setGeometry(186, 20, 148, 22);
    m_ageFromLabel = label("Label8", QRect(8, 22, 32, 18), m_ageFromBox);
    m_ageToLabel = label("Label9", QRect(82, 22, 28, 18), m_ageToBox);
    m_eventLabel = label("Label10", QRect(152, 22, 32, 18), m_cmbItems);
    for (int i = 0; i < 3; ++i)
        m_genderOptions[size_t(i)] = option(m_groupFrame, arrayName("optGes", i), QRect(8 + 100 * i, 46, 96, 20));
    const QString lowest = u"Laagste ouderdom wat gemerk word"_qs;
    m_ageFromBox->setToolTip(lowest);
    m_ageToBox->setToolTip(u"Hoogste ouderdom wat gemerk word"_qs);
    m_cmbItems->setToolTip(u"Kies die item wat benodig word"_qs);
    for (const EventTypeRow &type : m_state.data.eventTypes)
        m_cmbItems->addItem(cellText(type.ita));
    m_cmbItems->insertItem(0, QString());
}

void TablePage::buildCalculator()
{
    m_calculator = placed<QGroupBox>(this, u"fraBer"_qs, onPage(4200, 360, 5130, 2550));

    // The three entry frames lie on one spot; the row's kind decides which one shows.
    const char *frames[] = {"Fra4", "Fra5", "Fra6"};
    for (int i = 0; i < 3; ++i) {
        auto *f = placed<QFrame>(m_calculator, QLatin1String(frames[i]), QRect(100, 20, 230, 26));
        m_entryFrames[size_t(i)] = f;
    }
    const auto colon = [](QWidget *parent, int x) {
        auto *c = new QLabel(u":"_qs, parent);
        c->setGeometry(x, 2, 8, 20);
    };
    m_performanceBox = box(m_entryFrames[0], "txtPres", QRect(0, 0, 80, 24));
    m_minutesBox = box(m_entryFrames[1], "txtPrm1", QRect(0, 0, 40, 24));
    colon(m_entryFrames[1], 43);
    m_secondsBox = box(m_entryFrames[1], "txtPrs1", QRect(50, 0, 60, 24));
    m_hoursBox = box(m_entryFrames[2], "txtPrh2", QRect(0, 0, 34, 24));
    colon(m_entryFrames[2], 37);
    m_longMinutesBox = box(m_entryFrames[2], "txtPrm2", QRect(44, 0, 34, 24));
    colon(m_entryFrames[2], 81);
    m_longSecondsBox = box(m_entryFrames[2], "txtPrs2", QRect(88, 0, 60, 24));

    m_performanceLabel = placed<QLabel>(m_calculator, u"Label12"_qs, QRect(10, 23, 88, 20));
    m_pointsLabel = placed<QLabel>(m_calculator, u"Label15"_qs, QRect(10, 57, 130, 20));
    m_pointsBox = box(m_calculator, "txtTab", QRect(150, 54, 80, 24));
    m_pointsLabel->setBuddy(m_pointsBox);

    auto *timing = new QWidget(m_calculator);
    timing->setGeometry(6, 86, 320, 26);
    m_timingOptions[0] = option(timing, arrayName("optHE", 0), QRect(4, 2, 120, 22));
    m_timingOptions[1] = option(timing, arrayName("optHE", 1), QRect(144, 2, 120, 22));

    m_pointsButton = button(m_calculator, "cmdBTabel", QRect(10, 124, 130, 28));
    m_performanceButton = button(m_calculator, "cmdBPres", QRect(150, 124, 130, 28));
    connect(m_pointsButton, &QPushButton::clicked, this, &TablePage::computeTablePoints);
    connect(m_performanceButton, &QPushButton::clicked, this, &TablePage::computePerformance);

    m_cmbLevel = new QComboBox(this);
    m_cmbLevel->setObjectName(u"cmbLevel"_qs);
    m_cmbLevel->setEditable(true);
    m_cmbLevel->setInsertPolicy(QComboBox::NoInsert);
    m_cmbLevel->setGeometry(onPage(6600, 3060, 1500, 330));
    m_cmbLevel->setToolTip(u"Kies die hoogte bo seevlak"_qs);
    m_cmbLevel->addItem(QString());
    for (int h = 1000; h <= 2000; h += 100)
        m_cmbLevel->addItem(QString::number(h) + u'm');
    m_altitudeLabel = placed<QLabel>(this, u"Label14"_qs, onPage(4350, 3090, 2200, 300));
    m_altitudeLabel->setBuddy(m_cmbLevel);
    connect(m_cmbLevel, &QComboBox::currentTextChanged, this, &TablePage::readAltitudeLevel);
}

void TablePage::retranslate()
{
    QStringList heights;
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

    ui::setCaptions(m_state.language,
                    {
                        {m_filterFrame, u" Filter Opsies "},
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
    m_filterButton->setText(m_filterOpen ? t(u"&Filter Aktief", u"F&ilter Active") : t(u"Stel &Filter", u"Set F&ilter"));
    m_filterButton->setToolTip(u"Stel die item filter opsies"_qs);
    m_selectButton->setText(m_selectAllNext ? t(u"&Kies almal", u"Se&lect all") : t(u"&Kies geen", u"Se&lect none"));

    // The all-items and sea-level entries are the form's own texts; other choices stay.
    const auto renameFirst = [](QComboBox *combo, const QString &af, const QString &en, const QString &now) {
        const bool chosen = combo->currentText() == af || combo->currentText() == en || combo->currentText().isEmpty();
        combo->setItemText(0, now);
        if (chosen)
            combo->setEditText(now);
    };
    renameFirst(m_cmbItems, u"Alle items"_qs, u"All events"_qs, allItemsText());

    m_performanceBox->setAccessibleName(t(u"Prestasie", u"Performance"));
    m_hoursBox->setAccessibleName(t(u"Ure", u"Hours"));
    for (QLineEdit *e : {m_minutesBox, m_longMinutesBox})
        e->setAccessibleName(t(u"Minute", u"Minutes"));
    for (QLineEdit *e : {m_secondsBox, m_longSecondsBox})
        e->setAccessibleName(t(u"Sekondes", u"Seconds"));
    renameFirst(m_cmbLevel, u"Seevlak"_qs, u"Sea level"_qs, t(u"Seevlak", u"Sea level"));
    ui::nameTextField(m_cmbItems, t(u"Items", u"Events"));
    ui::nameTextField(m_cmbLevel, t(u"Hoogte bo seevlak", u"Height above sea level"));
}

void TablePage::fillTableGrid()
{
    m_itemOptions[size_t(std::clamp(m_itemFilter, 0, 2))]->setChecked(true);
    m_ageOptions[m_ageFilter == AllAges ? 0 : 1]->setChecked(true);
    const MeetLimits &limits = m_state.data.limits;
    const PointsTable &table = m_state.data.table;
    std::vector<QStringList> rows;
    std::vector<qint64> keys;
    rows.reserve(table.size());
    keys.reserve(table.size());
    CellTexts texts;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!passesFilter(table[i], m_itemFilter, m_ageFilter, limits.ageMin, limits.ageMax))
            continue;
        rows.push_back(itemsGridRow(table[i], texts));
        keys.push_back(qint64(i + 1));
    }
    m_grid->replaceRows(rows, keys);
}

void TablePage::toggleFilter()
{
    if (m_filterOpen) {
        m_filterOpen = false;
        m_filterFrame->hide();
        m_itemFilter = m_itemOptions[0]->isChecked() ? AllItems : m_itemOptions[1]->isChecked() ? OfficialItems : OwnItems;
        m_ageFilter = m_ageOptions[0]->isChecked() ? AllAges : MeetingAges;
    } else {
        m_filterOpen = true;
        m_filterFrame->show();
        m_filterFrame->raise();
    }
    retranslate();
    fillTableGrid();
}

void TablePage::selectAllOrNone()
{
    const bool mark = m_selectAllNext;
    ui::setMarks(m_grid, IcMark, [mark](int) { return mark; });
    m_selectAllNext = !m_selectAllNext;
    retranslate();
}

void TablePage::markGroup()
{
    const double from = leadingNumber(m_ageFromBox->text());
    const double to = leadingNumber(m_ageToBox->text());
    const int gender = m_genderOptions[0]->isChecked() ? 0 : m_genderOptions[1]->isChecked() ? 1 : 2;
    const QString item = m_cmbItems->currentText();
    const QString all = allItemsText();
    ui::setMarks(m_grid, IcMark, [&](int r) {
        return groupMatches(rowValues(r), gender, from, to, item, all);
    });
}

void TablePage::clickRow(int row)
{
    if (row < 1 || row >= m_grid->rows())
        return;
    m_grid->setTextMatrix(row, IcMark, u"x"_qs);
    followRow(row);
}

void TablePage::followRow(int row)
{
    if (row < 1 || row >= m_grid->rows())
        return;
    showPerformanceForm(performanceFormForKind(eventKind(int(rowValues(row).kind))));
}

void TablePage::showPerformanceForm(PerformanceForm form)
{
    m_form = form;
    const int shown = int(form) - 1;
    for (int i = 0; i < 3; ++i)
        m_entryFrames[size_t(i)]->setVisible(i == shown);
    m_entryFrames[size_t(shown)]->raise();
    m_performanceLabel->setBuddy(performanceBoxes()[0]);
}

std::array<QLineEdit *, 3> TablePage::performanceBoxes() const
{
    switch (m_form) {
    case PerformanceForm::MinutesSeconds: return {m_minutesBox, m_secondsBox, nullptr};
    case PerformanceForm::HoursMinutesSeconds: return {m_hoursBox, m_longMinutesBox, m_longSecondsBox};
    case PerformanceForm::Single: break;
    }
    return {m_performanceBox, nullptr, nullptr};
}

QString TablePage::levelText() const { return m_cmbLevel->currentText(); }

void TablePage::readAltitudeLevel() { m_state.altitudeLevel = m_cmbLevel->findText(m_cmbLevel->currentText(), Qt::MatchExactly); }

TableRowValues TablePage::rowValues(int row) const
{
    // The table grid names every event in Afrikaans, whatever the form's language.
    return tableRowValues(m_state.data.table[size_t(m_grid->rowKey(row) - 1)], Language::Afrikaans);
}

void TablePage::computeTablePoints()
{
    readAltitudeLevel();
    const int row = m_grid->currentDataRow();
    if (row < 1)
        return; // no table chosen yet
    const TableRowValues values = rowValues(row);
    const points::TvwCalc calc = tvwFromRow(values, m_timingOptions[1]->isChecked());
    std::array<QString, 3> typed;
    const auto boxes = performanceBoxes();
    for (size_t i = 0; i < 3; ++i)
        typed[i] = boxes[i] ? boxes[i]->text() : QString();
    const points::Measure measure = points::measureOfKind(eventKind(int(values.kind)));
    const TypedBoxes read = typedPerformance(m_form, typed, measure);
    if (!read.reading.ok()) {
        QLineEdit *box = boxes[size_t(read.refusedBox)];
        ui::warn(this, m_state.language,
                 ui::unreadablePerformance(m_state.language, box->text().trimmed(), measure, read.reading.error));
        box->setFocus();
        box->selectAll();
        return;
    }
    m_pointsBox->setText(points::plainNumberText(points::PointsForPerformance(calc, read.reading.value)));
    showResult(m_pointsBox);
}

void TablePage::showResult(QLineEdit *box)
{
    // The answer stands in a field: the focus goes there, so a screen reader reads it out and the
    // next figure can be typed over it.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void TablePage::computePerformance()
{
    readAltitudeLevel();
    const int row = m_grid->currentDataRow();
    if (row < 1)
        return;
    const points::TvwCalc calc = tvwFromRow(rowValues(row), m_timingOptions[1]->isChecked());
    const QString bounded = boundedPointsText(m_pointsBox->text());
    if (bounded != m_pointsBox->text())
        m_pointsBox->setText(bounded);
    const double performance = points::PerformanceForPoints(calc, leadingNumber(m_pointsBox->text()));
    const std::array<QString, 3> shown = tables::performanceBoxes(m_form, performance);
    const auto boxes = performanceBoxes();
    for (size_t i = 0; i < 3; ++i)
        if (boxes[i])
            boxes[i]->setText(shown[i]);
    showResult(boxes[0]);
}

std::vector<TableRowValues> TablePage::markedRows() const
{
    std::vector<TableRowValues> rows;
    for (int r = 1; r < m_grid->rows(); ++r)
        if (m_grid->textMatrix(r, IcMark) == u"x")
            rows.push_back(rowValues(r));
    return rows;
}

void TablePage::printMarkedTables()
{
    const Language l = m_state.language;
    tables::printMarkedTables(m_preview.printControl(), documentFile(m_state.data.paths, pointsTableFileName(l)), l,
                              markedRows(), levelText());
    m_preview.showPreview();
}

void TablePage::compareTables()
{
    readAltitudeLevel();
    const Language l = m_state.language;
    tables::compareTables(m_preview.printControl(), documentFile(m_state.data.paths, comparisonFileName(l)), l, markedRows(),
                          levelText(), m_timingOptions[1]->isChecked());
    m_preview.showPreview();
}

void TablePage::printAltitudeAdjustments()
{
    const Language l = m_state.language;
    tables::printAltitudeAdjustments(m_preview.printControl(), documentFile(m_state.data.paths, altitudeFileName(l)), l,
                                     m_state.data.eventTypes);
    m_preview.showPreview();
}

} // namespace dovrin::tables
