/*
 * Reads catalogue tables into a grid by the chosen events, ages and order, lets the user mark rows
 * and sends the marked ones to the preview. Each grid row carries as its key the 1-based place of
 * its table in the shared catalogue, and later steps go back to the catalogue through that key
 * instead of parsing cells. Reading comes first: marking and displaying an empty grid only tell
 * the user what to do. Messages are kept in both languages, so a language switch can show the last
 * one again.
 */
#include "tables/ui/printlistpage.h"

#include "tables/ui/cataloguegrid.h"

#include "common/docs/logo.h"
#include "tables/domain/tabledocuments.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/gridmarks.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dovrin::tables {

namespace {

/// A frame of option buttons, the first chosen.
template <size_t N> QGroupBox *optionFrame(QWidget *parent, std::array<QRadioButton *, N> &options, const char *name)
{
    // The buttons are named with their index, as in optSort(0) and optSort(1). namedColumn has to
    // fill the array before the first button is chosen on the next line.
    auto *frame = new QGroupBox(parent);
    ui::namedColumn(frame, QLatin1String(name) + u"(%1)"_qs, int(N), options.data());
    options[0]->setChecked(true);
    return frame;
}

} // namespace

PrintListPage::PrintListPage(TablesState &state, ui::PreviewForm &preview, std::function<QString()> levelText,
                             QWidget *parent)
    : QWidget(parent), PageContext(state, preview), m_levelText(std::move(levelText))
{
    // One width for each of the 17 print columns, in the order of PrintColumn.
    m_grid = makeCatalogueGrid(this, u"flxPrint"_qs,
                               {195, 405, 420, 405, 960, 960, 450, 960, 675, 675, 555, 555, 495, 705, 660, 960, 555});
    ui::tickOnClick(m_grid, [this](int row, int) { toggleRow(row); });

    m_itemsFrame = optionFrame(this, m_officialOptions, "optOff");
    m_ageFrame = optionFrame(this, m_printAgeOptions, "optAgeP");
    m_orderFrame = optionFrame(this, m_orderOptions, "optSort");

    const auto button = [this](const char *name) {
        auto *b = ui::named<QPushButton>(QLatin1String(name), this);
        b->setMinimumWidth(120);
        return b;
    };
    m_readButton = button("cmdPRead");
    m_markAllButton = button("cmdPKies");
    m_showListButton = button("cmdPWys");
    m_logo = new QLabel(this);
    m_logo->setFixedSize(120, 120);
    m_logo->setAlignment(Qt::AlignCenter);
    connect(m_readButton, &QPushButton::clicked, this, &PrintListPage::readPrintList);
    connect(m_markAllButton, &QPushButton::clicked, this, &PrintListPage::markOrRemoveAll);
    connect(m_showListButton, &QPushButton::clicked, this, &PrintListPage::printTableList);

    auto *frames = new QVBoxLayout;
    for (QGroupBox *f : {m_itemsFrame, m_ageFrame, m_orderFrame}) {
        f->setMinimumWidth(200);
        frames->addWidget(f);
    }
    frames->addStretch(1);
    auto *buttons = ui::lineUp(new QVBoxLayout, {m_readButton, m_markAllButton, m_showListButton});
    buttons->addSpacing(12);
    buttons->addWidget(m_logo);
    m_status = ui::named<QLabel>(u"lblPStatus"_qs, this);
    ui::makeStatusLine(m_status);
    m_status->setWordWrap(true);
    m_status->setMaximumWidth(240);
    buttons->addWidget(m_status);
    buttons->addStretch(1);
    auto *side = new QHBoxLayout;
    side->setContentsMargins(40, 0, 0, 0);
    side->setSpacing(20);
    side->addLayout(frames);
    side->addLayout(buttons);
    placeBesideGrid(this, m_grid, side);
    retranslate();
}

void PrintListPage::retranslate()
{
    // A single height heading keeps the headings in step with the grid: 13 shared columns, 1
    // height and 3 closing ones make 17.
    m_grid->setHeadings(catalogueHeadings(m_state.language, {u"Hoogte"_qs}));
    m_grid->setAccessibleName(t(u"Druklys", u"Print list"));
    ui::setCaptions(m_state.language,
                    {
                        {m_itemsFrame, u" Items ", u"Events"},
                        {m_officialOptions[0], u"Alle items", u"All events"},
                        {m_officialOptions[1], u"Amptelik", u"Official"},
                        {m_ageFrame, u" Ouderdom ", u"Age"},
                        {m_printAgeOptions[0], u"Almal", u"All"},
                        {m_printAgeOptions[1], u"LS Ouderdom", u"Primary "},
                        {m_printAgeOptions[2], u"HS Ouderdom", u"High"},
                        {m_orderFrame, u" Volgorde ", u"Order"},
                        {m_orderOptions[0], u"Ouderdomme", u"Ages"},
                        {m_orderOptions[1], u"Items", u"Events"},
                        {m_readButton, u"&Lees data", u"R&ead data"},
                        {m_markAllButton, u"&Merk/Verwyder", u"&Mark/Remove"},
                        {m_showListButton, u"&Vertoon", u"&Display"},
                    });
    showLogo();
    if (!m_told.af.isEmpty())
        ui::showStatus(m_status, m_told.in(m_state.language));

    // The short and full names follow the language; the marks stay.
    const PointsTable &table = m_state.data.table;
    CellTexts texts;
    for (int r = 1; r < m_grid->rows(); ++r) {
        // Keys count from 1, so key 1 is table[0]. A key outside the catalogue is skipped before
        // it can be used as an index. Just the two name cells are rewritten, which leaves marks
        // and row order as they were.
        const qint64 key = m_grid->rowKey(r);
        if (key < 1 || key > qint64(table.size()))
            continue;
        const QStringList cells = printGridRow(table[size_t(key - 1)], m_state.language, texts);
        m_grid->setTextMatrix(r, PcShortName, cells[PcShortName]);
        m_grid->setTextMatrix(r, PcFullName, cells[PcFullName]);
    }
}

// Called from both retranslate and showEvent. The picture is made again only when the page is
// visible and the language differs from the one last drawn; before the first drawing
// m_logoLanguage is empty, which equals no language.
void PrintListPage::showLogo()
{
    // Drawn once the page shows, not with the program's first window.
    if (!isVisible() || m_logoLanguage == m_state.language)
        return;
    m_logoLanguage = m_state.language;
    m_logo->setPixmap(QPixmap::fromImage(docs::suiteLogo(m_state.language))
                          .scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PrintListPage::showEvent(QShowEvent *event)
{
    // Qt already counts the widget as visible when its show event arrives, so the check in
    // showLogo lets the first drawing through.
    showLogo();
    QWidget::showEvent(event);
}

void PrintListPage::tell(BiText done)
{
    // Both languages are stored, not just the one shown, so that retranslate can repeat the
    // message after a switch.
    m_told = std::move(done);
    ui::showStatus(m_status, m_told.in(m_state.language), ui::Announce::Again);
}

// Asked when the list is read, to sort it, and again when it is displayed, to pick the document's
// file name. Clicking the option does not itself reorder the grid.
bool PrintListPage::itemsOrder() const { return m_orderOptions[1]->isChecked(); }

void PrintListPage::readPrintList()
{
    // Primary and high school ages are tested in turn; with neither chosen, the list takes all
    // ages.
    const int ages = m_printAgeOptions[1]->isChecked() ? PrintPrimaryAges
        : m_printAgeOptions[2]->isChecked()            ? PrintHighSchoolAges
                                                       : PrintAllAges;
    const bool official = m_officialOptions[1]->isChecked();
    const PointsTable &table = m_state.data.table;
    std::vector<QStringList> rows;
    std::vector<qint64> keys;
    CellTexts texts;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!takenForPrintList(table[i], ages, official))
            continue;
        rows.push_back(printGridRow(table[i], m_state.language, texts));
        // The key is the place in the whole catalogue, not in the list: if only table[0] and
        // table[4] are taken, rows 1 and 2 get keys 1 and 5.
        keys.push_back(qint64(i + 1));
    }
    // Lives until the method returns, so it spans the refill, the sort and the move of the current
    // row.
    ui::Grid::Batch batch(m_grid);
    m_grid->replaceRows(rows, keys);
    // Without the events order the rows stay in catalogue order, as the loop above collected them.
    if (itemsOrder()) {
        m_grid->sortRows({{PcMark}, {PcGender}, {PcBesk, true}, {PcAge, true}});
        // rows() counts the heading row too, so more than 1 means there is a data row to go to.
        if (m_grid->rows() > 1)
            m_grid->setCurrentDataRow(1, 0);
    }
    const auto n = QString::number(rows.size());
    tell(rows.empty()           ? BiText(u"Geen tabel pas by die keuses nie: die druklys is leeg.",
                                         u"No table fits the choices: the print list is empty.")
             : rows.size() == 1 ? BiText(u"1 tabel is in die druklys gelees.", u"1 table was read into the print list.")
                                : BiText(u"%1 tabelle is in die druklys gelees."_qs.arg(n),
                                         u"%1 tables were read into the print list."_qs.arg(n)));
}

void PrintListPage::markOrRemoveAll()
{
    if (m_grid->rows() < 2) {
        tell({u"Daar is niks om te merk nie: lees eers die data met \"Lees data\".",
              u"There is nothing to mark: read the data first with \"Read data\"."});
        return;
    }
    // The first data row decides for the whole list. If row 1 is marked and row 2 is not, both end
    // up unmarked; if row 1 is blank, both end up marked, whatever row 2 had.
    const bool mark = m_grid->textMatrix(1, PcMark) != u"x";
    ui::setMarks(m_grid, PcMark, [mark](int) { return mark; });
    const int count = m_grid->rows() - 1;
    const auto n = QString::number(count);
    if (count == 1)
        tell(mark ? BiText(u"Die tabel in die druklys is gemerk.", u"The table of the print list was marked.")
                  : BiText(u"Die merk van die tabel in die druklys is verwyder.",
                           u"The mark was removed from the table of the print list."));
    else
        tell(mark ? BiText(u"Al %1 tabelle in die druklys is gemerk."_qs.arg(n),
                           u"All %1 tables of the print list were marked."_qs.arg(n))
                  : BiText(u"Die merke van al %1 tabelle in die druklys is verwyder."_qs.arg(n),
                           u"The marks were removed from all %1 tables of the print list."_qs.arg(n)));
}

void PrintListPage::toggleRow(int row) { ui::toggleMark(m_grid, row, PcMark); }

// Sets the level in the state shared with the table page. That page's calculator and comparison
// take the level from the combo again before they start, so they do not depend on the value left
// here.
void PrintListPage::printTableList()
{
    // The list is worked out for sea level.
    m_state.altitudeLevel = 0;
    const Language l = m_state.language;
    std::vector<TableRowValues> marked;
    // Marked rows are collected from top to bottom, so they are passed on in the grid's order. The
    // values come from the catalogue through the row key, with names in the form's language.
    for (int r = 1; r < m_grid->rows(); ++r)
        if (m_grid->textMatrix(r, PcMark) == u"x")
            marked.push_back(tableRowValues(m_state.data.table[size_t(m_grid->rowKey(r) - 1)], l));
    // An empty page helps nobody: say what to do first.
    if (marked.empty()) {
        ui::inform(
            this, l,
            m_grid->rows() < 2
                ? t(u"Daar is niks om te vertoon nie: lees eers die data met \"Lees data\".",
                    u"There is nothing to display: read the data first with \"Read data\".")
                : t(u"Daar is niks om te vertoon nie: merk eers die items wat gedruk moet word (klik in die eerste "
                    u"kolom, of \"Merk/Verwyder\").",
                    u"There is nothing to display: mark the events to print first (click in the first column, or "
                    u"\"Mark/Remove\")."));
        return;
    }
    // The order option and the language together choose the document; it is written to the print
    // control before the preview is shown.
    const QString name = itemsOrder() ? itemsOrderTableFileName(l) : pointsTableFileName(l);
    tables::printTableList(m_preview.printControl(), documentFile(m_state.data.paths, name), l, marked, m_levelText());
    m_preview.showPreview();
}

} // namespace dovrin::tables
