/*
 * Fills the tab that analyses a meeting's entries on four pages: entrants per item, short rest
 * periods, entries for unavailable items and wrong entry counts. On each page a read button loads
 * the tables into a local AnalysisData, a free function works out the rows, and the page copies
 * them into its grid. The first three pages also keep their rows in a member and print from it.
 * Grid row 0 holds the headings, so data row r belongs to element r - 1 and both must change
 * together. Just the unavailable entries can be deleted from the meeting itself.
 */
#include "entries/ui/analysistab.h"

#include "common/core/numbers.h"
#include "entries/domain/meetdata.h"
#include "common/ui/captions.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "entries/ui/workprogress.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrin::entries {

namespace {

// The entries that cannot stand, keyed by their rowid: the athlete's name and the mark typed to delete it.
constexpr int kUnavailableAthlete = 2;
constexpr int kUnavailableMark = 5;

// Green shades alternate rows; red fills the rows that the marking of thin items picks out.
const QColor kGreen(192, 255, 192);
const QColor kRed(255, 192, 192);

// Widths are given in twips, 1440 to the inch, which makes 15 to a pixel at 96 dots per inch. So
// 1950 becomes 130; a remainder is cut off.
int px(int twips) { return twips / 15; }

// The number of widths sets the number of columns. The grid has no parent yet: addPage() puts it
// on a page, which then owns it.
ui::Grid *makeGrid(const QString &name, const std::vector<int> &widths)
{
    auto *g = new ui::Grid;
    g->setObjectName(name);
    g->setCols(int(widths.size()));
    for (int c = 0; c < int(widths.size()); ++c)
        g->setColWidth(c, px(widths[size_t(c)]));
    return g;
}

/// A short box for the number a list is read with, holding its first value.
QLineEdit *numberBox(const QString &name, const QString &value)
{
    auto *box = new QLineEdit(value);
    box->setObjectName(name);
    box->setMaximumWidth(50);
    return box;
}

QLabel *label(const QString &name, const QString &text = QString())
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

/// The number of entrants of each counted item, in list order.
std::vector<int> entrantCounts(const std::vector<ItemCount> &counts)
{
    // Keeps the order and length of counts, because the marks are matched to the items by
    // position.
    std::vector<int> out;
    for (const ItemCount &c : counts)
        out.push_back(c.Atlete);
    return out;
}

/// Shows one of the tab's lists in the preview; an empty list shows no page (see sayNothingToShow).
template <typename Row>
void previewList(ui::PreviewForm *preview, const std::vector<Row> &rows, const ListPrint &p,
                 void (*print)(docs::PrintControl &, const std::vector<Row> &, const ListPrint &))
{
    // Callers tell the user about an empty list themselves; this keeps the form from opening on
    // nothing.
    if (rows.empty())
        return;
    // The list goes into the print control first, and the form is shown once it is there.
    print(preview->printControl(), rows, p);
    preview->showPreview();
}

/// Why an empty list shows no page: not read yet (`readButton` names the button that reads it), or
/// read and empty (`why`).
void sayNothingToShow(QWidget *parent, Language l, bool read, const BiText &readButton, const BiText &why)
{
    // readButton repeats the button's caption without its '&'. The captions themselves are set in
    // retranslate(), so a change has to be made in both places.
    ui::inform(parent, l,
               read ? tr(l, u"Daar is niks om te vertoon nie: ", u"There is nothing to display: ") + why.in(l)
                    : tr(l, u"Daar is nog niks om te vertoon nie: lees eers die data met \"%1\".",
                         u"There is nothing to display yet: read the data first with \"%1\".")
                          .arg(readButton.in(l)));
}

/// One page of the tab: its controls in a row above its grid.
void addPage(QTabWidget *pages, std::initializer_list<QWidget *> controls, ui::Grid *grid)
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout;
    for (QWidget *w : controls)
        row->addWidget(w);
    row->addStretch();
    // The layout makes the page the parent of the controls and the grid, so they are deleted with
    // it.
    auto *l = new QVBoxLayout(page);
    l->addLayout(row);
    l->addWidget(grid, 1);
    // The title is empty until retranslate() sets it by index. The order of the addPage() calls
    // must therefore match the order of the titles there.
    pages->addTab(page, QString());
}

/// Every other row light green; the others keep the plain background.
QColor rowShade(const ui::Grid *g, int row) { return row % 2 == 0 ? kGreen : g->palette().base().color(); }

// Row 1 is plain, row 2 green, row 3 plain. The shade depends on the position alone, so this has
// to run again after a row is removed.
void shadeAlternate(ui::Grid *g)
{
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c)
            g->setCellBackground(r, c, rowShade(g, r));
}

/// Reads the entries, athletes, teams and programme with a count of the tables read and Cancel
/// (only reading: nothing is left half done); false when the user cancelled or the file failed
/// (reported).
bool readAnalysis(QWidget *parent, Language l, db::Database &meeting, AnalysisData &out)
{
    // The callback hands the answer of step() back to the reading code, which is how Cancel ends
    // it. Callers read into a local and leave their members alone until this returns true, so a
    // cancelled read keeps the earlier list.
    WorkProgress progress(parent, l, {u"Lees inskrywings"_qs, u"Reading entries"_qs}, kAnalysisTables, true);
    try {
        return readAnalysisData(meeting, out, [&](int tables) { return progress.step(tables); });
    } catch (const db::Error &e) {
        ui::showError(parent, l, e);
        return false;
    }
}

} // namespace

// language and items are functions, not values: they are asked at each use, so texts and reads
// follow a change of language or programme. retranslate() comes last because it touches widgets of
// all four pages.
AnalysisTab::AnalysisTab(MeetData &data, std::function<Language()> language,
                         std::function<const std::vector<DrawProgrammeItem> &()> items, ui::PreviewForm *preview,
                         QWidget *parent)
    : QWidget(parent), FormContext(data, std::move(language)), m_itemList(std::move(items)), m_preview(preview)
{
    setObjectName(u"tabOntleding"_qs);
    m_pages = ui::named<QTabWidget>(u"tabOntleed"_qs, this);
    (new QVBoxLayout(this))->addWidget(m_pages);

    // Atlete/Item
    {
        m_items = makeGrid(u"flxAItems"_qs, {1950, 630, 480, 555, 525, 615, 645});
        // Nom travels with the row but is not shown; applyMarks() colours just the six columns
        // before it.
        m_items->setColHidden(6, true);
        m_min = numberBox(u"txtMin"_qs, u"3"_qs);
        m_minBefore = label(u"lblMin"_qs);
        m_minAfter = label(u"Label11"_qs);
        m_all = ui::named<QRadioButton>(u"optMerk0"_qs);
        m_marked = ui::named<QRadioButton>(u"optMerk1"_qs);
        m_all->setChecked(true);
        m_read = ui::named<QPushButton>(u"cmdLees"_qs);
        m_print = ui::named<QPushButton>(u"cmdADruk"_qs);
        addPage(m_pages, {m_read, m_print, m_minBefore, m_min, m_minAfter, m_all, m_marked}, m_items);
        connect(m_read, &QPushButton::clicked, this, [this] { countEntriesPerItem(); });
        connect(m_print, &QPushButton::clicked, this, [this] { printEntryDistribution(); });
        // textEdited comes from the user's typing and not from setText(). The list is marked again
        // at each change, without a new read.
        connect(m_min, &QLineEdit::textEdited, this, [this] { minimumChanged(); });
        // The two radio buttons share a page and exclude each other, so choosing either one
        // toggles m_marked. One connection serves both.
        connect(m_marked, &QRadioButton::toggled, this, [this] { markThinItems(); });
    }
    // Tydsverskille
    {
        m_rest = makeGrid(u"flxtyd"_qs, {525, 1800, 675, 1020, 555, 1020, 510, 465, 570});
        // Column 0 holds the same rest period as the visible column 7.
        m_rest->setColHidden(0, true);
        // Unlike the minimum on the first page, this box has no connection: a new limit counts
        // from the next read.
        m_limit = numberBox(u"txtVerskil"_qs, u"30"_qs);
        m_limitLabel = label(u"Label12"_qs);
        m_athletesLabel = label(u"Label10"_qs);
        m_athletes = label(u"lblAtlete"_qs, u"0"_qs);
        m_restRead = ui::named<QPushButton>(u"cmdTLees"_qs);
        m_restRemove = ui::named<QPushButton>(u"cmdTSkraap"_qs);
        m_restPrint = ui::named<QPushButton>(u"cmdVDruk"_qs);
        addPage(m_pages, {m_limitLabel, m_limit, m_restRead, m_restRemove, m_restPrint, m_athletesLabel, m_athletes},
                m_rest);
        connect(m_restRead, &QPushButton::clicked, this, [this] { findShortRestPeriods(); });
        connect(m_restRemove, &QPushButton::clicked, this, [this] { removeRestRow(); });
        connect(m_restPrint, &QPushButton::clicked, this, [this] { printShortRestList(); });
    }
    // Onbeskikbare items
    {
        m_unavailable = makeGrid(u"flxOnb"_qs, {1410, 780, 1800, 780, 645, 315, 960});
        // Nommer and Tnom are kept in the row without being shown. Of the visible columns, the
        // mark is the one opened for typing.
        m_unavailable->setColHidden(4, true);
        m_unavailable->setColHidden(6, true);
        m_unavailable->setColumnEditable(kUnavailableMark, true);
        m_errorsLabel = label(u"Label13"_qs);
        m_errors = label(u"lblFout"_qs, u"0"_qs);
        m_unRead = ui::named<QPushButton>(u"cmdOLees"_qs);
        m_unPrint = ui::named<QPushButton>(u"cmdODruk"_qs);
        m_unDelete = ui::named<QPushButton>(u"cmdOSkraap"_qs);
        // The three exclude one another, and none is chosen here. While that is so, the delete
        // button gathers no rows.
        m_deleteAll = ui::named<QRadioButton>(u"optItem0"_qs);
        m_deleteMarked = ui::named<QRadioButton>(u"optItem1"_qs);
        m_deleteCurrent = ui::named<QRadioButton>(u"optItem2"_qs);
        addPage(
            m_pages,
            {m_unRead, m_unPrint, m_unDelete, m_deleteAll, m_deleteMarked, m_deleteCurrent, m_errorsLabel, m_errors},
            m_unavailable);
        connect(m_unRead, &QPushButton::clicked, this, [this] { findUnavailableEntries(); });
        connect(m_unPrint, &QPushButton::clicked, this, [this] { printUnavailableEntries(); });
        connect(m_unDelete, &QPushButton::clicked, this, [this] { deleteUnavailableEntry(); });
    }
    // Inskryf foute
    {
        m_countErrors = makeGrid(u"flxFout"_qs, {435, 615, 900, 555, 510, 1905, 1815, 1950, 2175, 1470, 270});
        // TNOM is carried along but not shown. The eleven columns are the least the grid has;
        // findEntryCountErrors() can add more.
        m_countErrors->setColHidden(1, true);
        m_expected = numberBox(u"txtAantal"_qs, u"2"_qs);
        m_team = label(u"lblTeam"_qs);
        m_team->setFrameShape(QFrame::Box);
        m_team->setMinimumWidth(120);
        m_errRead = ui::named<QPushButton>(u"Command1"_qs);
        m_errRemove = ui::named<QPushButton>(u"Command2"_qs);
        addPage(m_pages, {m_expected, m_errRead, m_errRemove, m_team}, m_countErrors);
        connect(m_errRead, &QPushButton::clicked, this, [this] { findEntryCountErrors(); });
        connect(m_errRemove, &QPushButton::clicked, this, [this] { removeErrorRow(); });
    }
    retranslate();
}

// Also called by findEntryCountErrors() after it changes the number of columns, so it has to stay
// repeatable and must not touch the rows that were read.
void AnalysisTab::retranslate()
{
    m_pages->setTabText(0, t(u"A&tlete/Item", u"A&thletes/Event"));
    m_pages->setTabText(1, t(u"T&ydsverskille", u"Re&st periods"));
    m_pages->setTabText(2, t(u"&Onbeskikbare items", u"&Unavailable events"));
    m_pages->setTabText(3, t(u"I&nskryf foute", u"E&ntry Errors"));

    m_items->setHeadings({t(u"Item", u"Event"), t(u"Tyd", u"Time"), t(u"Vlak", u"Level"), t(u"Atlete", u"Athl's"),
                          t(u"Bane", u"Tracks"), t(u"Lopies", u"Heats"), u"Nom"_qs});
    const bool english = m_language() == Language::English;
    // The longer heading changes with the language: "Tracks" needs more room than "Bane", and
    // "Lopies" more than "Heats". That makes 40 and 35 pixels in English, 35 and 41 in Afrikaans.
    m_items->setColWidth(4, px(english ? 600 : 525));
    m_items->setColWidth(5, px(english ? 525 : 615));
    // Each row gives the widget, its Afrikaans and English captions and, where two more follow,
    // the tooltips in the same order. The '&' stands before the shortcut letter.
    ui::setCaptions(
        m_language(),
        {{m_read, u"&Kry nuutste data", u"&Read Data", u"Lees die data", u"Read the latest available data"},
         {m_print, u"&Vertoon lys", u"Dis&play list", u"Vertoon die lys vir drukwerk",
          u"Display the list for printing"},
         {m_minBefore, u"Merk Items met minder as", u"Mark events with less than"},
         {m_minAfter, u"atlete", u"athletes"},
         {m_all, u"&Alle Items", u"&All Events"},
         {m_marked, u"Ge&merkte Items", u"&Marked Events"},
         {m_limitLabel, u"Tydverskil:", u"Time Diff:"},
         {m_restRead, u"&Kry Data", u"&Read Data", u"Lees die nuutste data", u"Read the latest available data"},
         {m_restRemove, u"&Skraap", u"&Delete", u"Skraap die data in die lys", u"Delete an entry from the list"},
         {m_restPrint, u"&Vertoon", u"Dis&play", u"Vertoon die lys vir drukwerk", u"Display the list for printing"},
         {m_athletesLabel, u"Atlete:", u"Athletes:"},
         {m_unRead, u"&Kry nuutste data", u"&Read new data", u"Lees die data", u"Read the latest available data"},
         {m_unPrint, u"&Vertoon lys", u"Dis&play list", u"Vertoon die lys vir drukwerk",
          u"Display the list for printing"},
         {m_unDelete, u"&Skraap", u"&Delete", u"Skraap 'n atleet", u"Delete an entry from the list"},
         {m_deleteAll, u"&Alle Items", u"&All Events"},
         {m_deleteMarked, u"Ge&merkte Items", u"&Marked Events"},
         {m_deleteCurrent, u"&Huidige Item", u"&Current Event"},
         {m_errorsLabel, u"Aantal foutiewe items:", u"No of Event errors:"},
         {m_errRead, u"&Lees Data", u"&Read Data"},
         {m_errRemove, u"&Skraap", u"Re&move"}});

    m_rest->setHeadings({u"Rus"_qs, t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), t(u"Item1", u"Event 1"),
                         t(u"Tyd1", u"Time 1"), t(u"Item2", u"Event 2"), t(u"Tyd2", u"Time 2"), t(u"Rus", u"Rest"),
                         t(u"G - O", u"G - A")});
    m_limit->setToolTip(t(u"Selekteer 'n aanvaarbare rusperiode in minute", u"Select an acceptable rest period"));

    m_unavailable->setHeadings({t(u"Item", u"Event"), t(u"G - O", u"G - A"), t(u"Atleet", u"Athlete"),
                                t(u"Span", u"Teams"), u"Abs"_qs, QString(), QString()});

    QStringList headings{t(u"Afk", u"Abr"), u"TNOM"_qs, t(u"Item", u"Event"), t(u"Ges", u"Gen"), t(u"Oud", u"Age")};
    for (int i = 1; i <= 5; ++i)
        headings << t(u"Naam", u"Name") + QString::number(i);
    // Five fixed headings and five names make ten; the rest are filled up with empty ones to the
    // grid's present width, 11 or more.
    headings.resize(m_countErrors->cols());
    m_countErrors->setHeadings(headings);

    m_minBefore->setBuddy(m_min);
    m_limitLabel->setBuddy(m_limit);
    // This box has no label beside it, so it needs a name of its own for screen readers; the two
    // boxes above have their buddy labels.
    m_expected->setAccessibleName(t(u"Verwagte aantal", u"Expected number"));
    m_items->setAccessibleName(t(u"Atlete per item", u"Athletes per event"));
    m_rest->setAccessibleName(t(u"Tydsverskille", u"Rest periods"));
    m_unavailable->setAccessibleName(t(u"Onbeskikbare items", u"Unavailable events"));
    m_countErrors->setAccessibleName(t(u"Inskryf foute", u"Entry errors"));
}

ListPrint AnalysisTab::listPrint() const
{
    // Built for each print, so that a list carries the language and the time of that moment.
    return {m_data.programFolder(), m_language(), QDateTime::currentDateTime()};
}

void AnalysisTab::countEntriesPerItem()
{
    if (!m_data.hasMeeting())
        return;
    AnalysisData rows;
    if (!readAnalysis(this, m_language(), m_data.meeting(), rows))
        return;
    try {
        // The prefix is needed because the member of the same name hides the free function.
        // readLaneCounts() also reads the meeting, hence the try: if it throws, m_counts keeps the
        // rows that the grid still shows.
        m_counts = entries::countEntriesPerItem(m_itemList(), rows, readLaneCounts(m_data.meeting()));
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return;
    }
    ui::fillRows(m_items, m_counts, [](const ItemCount &c) {
        return QStringList{
            c.Item, c.Tyd, c.Vlak, QString::number(c.Atlete), QString::number(c.Bane), QString::number(c.Lopies),
            c.Nom};
    });
    for (int r = 1; r < m_items->rows(); ++r)
        for (int col : {3, 4, 5})
            m_items->setCellAlignment(r, col, Qt::AlignCenter);
    // One fresh mark for each item, in step with the rows just filled. This has to happen before
    // minimumChanged(), which sets the marks and colours the grid from them.
    m_marks.assign(m_counts.size(), RowMark{});
    m_countsRead = true;
    minimumChanged();
}

void AnalysisTab::minimumChanged()
{
    // Used when the minimum or the list itself changes; a switch of the radio buttons goes through
    // markThinItems() instead. Both work on the same marks and then show them.
    remarkThinItems(m_marks, entrantCounts(m_counts), leadingInt(m_min->text()), m_marked->isChecked());
    applyMarks();
}

void AnalysisTab::markThinItems()
{
    entries::markThinItems(m_marks, entrantCounts(m_counts), leadingInt(m_min->text()), m_marked->isChecked());
    applyMarks();
}

void AnalysisTab::applyMarks()
{
    // Mark i belongs to grid row i + 1, and the second condition keeps the loop inside the grid. A
    // row that is not filled gets its ordinary shade written back, which is what clears an earlier
    // red.
    for (int i = 0; i < int(m_marks.size()) && i + 1 < m_items->rows(); ++i) {
        const int r = i + 1;
        m_items->setRowHiddenAt(r, m_marks[size_t(i)].hidden);
        const QColor shade = rowShade(m_items, r);
        for (int c = 0; c < 6; ++c)
            m_items->setCellBackground(r, c, m_marks[size_t(i)].filled ? kRed : shade);
    }
}

void AnalysisTab::printEntryDistribution()
{
    // A list never read and a programme without events both leave m_counts empty; m_countsRead
    // tells them apart for the message.
    if (m_counts.empty())
        return sayNothingToShow(this, m_language(), m_countsRead, {u"Kry nuutste data", u"Read Data"},
                                {u"die program het geen items nie.", u"the programme has no events."});
    // The whole list is handed over, with the minimum both as a number and as typed. Rows hidden
    // in the grid are not taken out here; the choice of marked items goes along as a flag.
    entries::printEntryDistribution(m_preview->printControl(), m_counts, leadingInt(m_min->text()), m_min->text(),
                                    m_marked->isChecked(), listPrint());
    m_preview->showPreview();
}

void AnalysisTab::findShortRestPeriods()
{
    if (!m_data.hasMeeting())
        return;
    AnalysisData rows;
    if (!readAnalysis(this, m_language(), m_data.meeting(), rows))
        return;
    // The limit is in minutes and is taken now. The new rows replace the earlier list, so rows
    // removed by hand come back if they still qualify.
    m_restRows = entries::findShortRestPeriods(m_itemList(), rows, leadingInt(m_limit->text()));
    m_restsRead = true;
    ui::fillRows(m_rest, m_restRows, [](const RestRow &r) {
        return QStringList{QString::number(r.rest), r.athlete,  r.team, r.item1, r.time1, r.item2, r.time2,
                           QString::number(r.rest), r.genderAge};
    });
    // Row 1 exists only when something was found.
    if (!m_restRows.empty())
        m_rest->setCurrentDataRow(1, 0);
    m_athletes->setText(QString::number(m_restRows.size()));
}

// Takes the row out of the list shown; the entries on file stay. Grid row 3 is element 2, and both
// have to go, or later removals and the printed list would no longer match the grid.
void AnalysisTab::removeRestRow()
{
    const int r = m_rest->currentDataRow();
    // Rows below 1 hold no data, and the upper bound keeps the erase inside the vector.
    if (r < 1 || r > int(m_restRows.size()))
        return;
    m_restRows.erase(m_restRows.begin() + (r - 1));
    m_rest->removeRowAt(r);
    m_athletes->setText(QString::number(m_restRows.size()));
}

void AnalysisTab::printShortRestList()
{
    if (m_restRows.empty())
        return sayNothingToShow(
            this, m_language(), m_restsRead, {u"Kry Data", u"Read Data"},
            {u"die lys van kort rusperiodes is leeg.", u"the list of short rest periods is empty."});
    // Prints from the member, so rows removed by hand are missing from the page as well.
    previewList(m_preview, m_restRows, listPrint(), entries::printShortRestList);
}

void AnalysisTab::findUnavailableEntries()
{
    if (!m_data.hasMeeting())
        return;
    AnalysisData rows;
    if (!readAnalysis(this, m_language(), m_data.meeting(), rows))
        return;
    // Set as soon as the read has succeeded, so that an empty list can be reported as read and not
    // as still to be read.
    m_unavailableRead = true;
    if (rows.entries.empty())
        return;
    m_unavailableRows =
        entries::findUnavailableEntries(m_itemList(), rows, m_data.definitions(), m_data.types(), m_language());
    showUnavailable();
    if (!m_unavailableRows.empty())
        m_unavailable->setCurrentDataRow(1, 0);
}

void AnalysisTab::showUnavailable()
{
    // The second function gives each grid row the entry's rowid as its key, which
    // deleteUnavailableEntry() reads back later. The sixth cell starts empty for the user's mark,
    // so filling the grid also wipes earlier marks.
    ui::fillRows(
        m_unavailable, m_unavailableRows,
        [](const UnavailableEntry &u) {
            return QStringList{
                u.item, u.genderAge, u.athlete, u.team, QString::number(u.Nommer), QString(), QString::number(u.Tnom)};
        },
        [](const UnavailableEntry &u) { return u.rowid; });
    shadeAlternate(m_unavailable);
    m_errors->setText(QString::number(m_unavailableRows.size()));
}

void AnalysisTab::printUnavailableEntries()
{
    if (m_unavailableRows.empty())
        return sayNothingToShow(this, m_language(), m_unavailableRead, {u"Kry nuutste data", u"Read new data"},
                                {u"die lys van inskrywings vir onbeskikbare items is leeg.",
                                 u"the list of entries for unavailable events is empty."});
    previewList(m_preview, m_unavailableRows, listPrint(), entries::printUnavailableEntries);
}

// Works in three steps: gather the rowids for the chosen radio button, delete them from the
// meeting, then bring the list into line. Vector and grid are left alone until the delete has
// succeeded.
void AnalysisTab::deleteUnavailableEntry()
{
    std::vector<long long> rowids;
    // -1 means that no single row is to go. A "no" to the question sets it back, so nothing is
    // gathered and the row stays in the list.
    int current = -1;
    if (m_deleteCurrent->isChecked()) {
        current = m_unavailable->currentDataRow();
        // rows() counts the headings too, so the data rows are 1 to rows() - 1.
        if (current >= 1 && current < m_unavailable->rows()
            && ui::askYesNo(this, m_language(),
                            t(u"Skraap die inskrywing van ", u"Delete the entries from ")
                                + m_unavailable->textMatrix(current, kUnavailableAthlete) + u" ?"_qs,
                            {}, false))
            rowids.push_back(m_unavailable->rowKey(current));
        else
            current = -1;
    } else if (m_deleteMarked->isChecked()) {
        // Whatever text stands in the mark column counts; no particular letter is needed.
        for (int r = 1; r < m_unavailable->rows(); ++r)
            if (!m_unavailable->textMatrix(r, kUnavailableMark).isEmpty())
                rowids.push_back(m_unavailable->rowKey(r));
    } else if (m_deleteAll->isChecked()) {
        for (int r = 1; r < m_unavailable->rows(); ++r)
            rowids.push_back(m_unavailable->rowKey(r));
    }
    try {
        deleteUnavailableEntries(m_data.meeting(), rowids);
    } catch (const db::Error &e) {
        // Rolled back whole: the list still stands for what is on file.
        ui::showError(this, m_language(), e);
        m_errors->setText(QString::number(m_unavailable->rows() - 1));
        return;
    }
    // A single row is taken out in place, and the rest is shaded again because the rows below it
    // move up and change places with the other shade. Marked rows can lie anywhere, so the list is
    // worked out afresh from the meeting. After deleting all, vector and grid are both cleared.
    if (current >= 1) {
        m_unavailableRows.erase(m_unavailableRows.begin() + (current - 1));
        m_unavailable->removeRowAt(current);
        shadeAlternate(m_unavailable);
    } else if (m_deleteMarked->isChecked()) {
        findUnavailableEntries();
    } else if (m_deleteAll->isChecked()) {
        m_unavailableRows.clear();
        m_unavailable->clearRows();
    }
    // Taken from the grid less its headings: 4 rows show as 3.
    m_errors->setText(QString::number(m_unavailable->rows() - 1));
}

void AnalysisTab::findEntryCountErrors()
{
    if (!m_data.hasMeeting())
        return;
    AnalysisData rows;
    // The teams are looked at only after a successful read. On either early return the earlier
    // list and its label stay.
    if (!readAnalysis(this, m_language(), m_data.meeting(), rows) || rows.teams.empty())
        return;
    m_team->setText(t(u"Besig", u"Busy"));
    // setText() only schedules a repaint, and the event loop gets no turn during the work below,
    // so the label is drawn at once.
    m_team->repaint();
    std::vector<EntryCountRow> errors;
    errors = entries::findEntryCountErrors(rows, m_data.definitions(), m_data.types(), leadingInt(m_expected->text()),
                                           m_language());
    // As many columns as the longest row needs, so the count always shows.
    int cols = 11;
    // One column more than the row fills: 14 cells give 15 columns, while rows of 10 cells or
    // fewer keep the usual 11.
    for (const auto &e : errors)
        cols = std::max(cols, int(e.size()) + 1);
    m_countErrors->setCols(cols);
    // Columns 0 to 10 have their widths from the constructor; the added ones get that of the first
    // name column, 127 pixels.
    for (int c = 11; c < cols; ++c)
        m_countErrors->setColWidth(c, px(1905));
    // The headings have to fit the new number of columns, and retranslate() fills them up to it.
    retranslate();
    ui::fillRows(m_countErrors, errors, [](const QStringList &cells) { return cells; });
    m_team->setText(t(u"Voltooi", u"Completed"));
}

void AnalysisTab::removeErrorRow()
{
    // These rows are not kept in a member, so the grid is the one place to change. The entries on
    // file are untouched, and the next read can bring the row back.
    const int r = m_countErrors->currentDataRow();
    if (r >= 1 && r < m_countErrors->rows())
        m_countErrors->removeRowAt(r);
}

} // namespace dovrin::entries
