/*
 * Runs the tab on which a meeting's events are drawn into heats and lanes, one at a time or all
 * the marked ones together. load and refreshProgramme fill m_items; selectDrawItem makes one item
 * current, finds its lane count and loads its athletes into m_entrants. onDrawItem changes
 * m_entrants in memory and storeItemDraw writes them, while the batch draws and stores in one call
 * and then reloads the last item it reached. Indexes such as m_currentItem count from 0 and grid
 * rows from 1, so each crossing adds or takes off one. While m_busy is set, selectDrawItem does
 * nothing, so code may rework the grids without loading athletes anew.
 */
#include "entries/ui/drawtab.h"

#include "common/core/numbers.h"
#include "common/core/levels.h"
#include "common/db/schema/names.h"
#include "entries/ui/drawcardoptions.h"
#include "entries/domain/drawstore.h"
#include "entries/domain/meetdata.h"
#include "common/ui/busycursor.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messagebox.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <set>

namespace dovrin::entries {

namespace {

// The order must match the headings set in retranslate and the cells built in fillItemGrid. The
// last name is not a column but the number of columns.
enum ItemColumn { ItemMark, ItemNumber, ItemTime, ItemGenderAge, ItemText, ItemRound, ItemColumns };
// Here too the order must match the headings in retranslate and the cells in fillDrawGrid.
// DrawLevel holds the stored number of the level, which onSortDrawOrder reads back; DrawRound
// shows the same level in words.
enum DrawColumn {
    DrawName,
    DrawSurname,
    DrawTeam,
    DrawHeat,
    DrawLane,
    DrawLevel,
    DrawVest,
    DrawRound,
    DrawPB,
    DrawColumns
};

using ui::named;

// An unmarked item gives an empty text, so writing it to the cell also wipes an earlier mark.
QString markText(bool marked) { return marked ? u"x"_qs : QString(); }

/// Keeps code that reworks the grids from re-entering the item selection.
class Busy {
public:
    // The earlier value is kept so that guards can nest. onDrawItem holds one while fillDrawGrid
    // makes a second: the inner one puts back true, and only the outer one puts back false.
    explicit Busy(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~Busy() { m_flag = m_was; }

private:
    // A reference to the tab's own flag, so the guard must not outlive the tab.
    bool &m_flag;
    bool m_was;
};

} // namespace

// Builds the widgets, connects them and lays them out. retranslate comes last because it sets
// captions on widgets made all through this body; with m_items still empty it reads no meeting
// data.
DrawTab::DrawTab(MeetData &data, std::function<Language()> language, QWidget *parent)
    : QWidget(parent), FormContext(data, std::move(language)), m_random(systemRandom())
{
    m_itemGrid = named<ui::Grid>(u"flxILys"_qs, this);
    m_itemGrid->setCols(ItemColumns);
    m_itemGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_itemGrid->setColWidth(ItemMark, 20);
    m_itemGrid->setColWidth(ItemNumber, 40);
    m_itemGrid->setColWidth(ItemTime, 45);
    m_itemGrid->setColWidth(ItemGenderAge, 45);
    m_itemGrid->setColWidth(ItemRound, 40);
    m_itemGrid->horizontalHeader()->setSectionResizeMode(ItemText, QHeaderView::Stretch);
    connect(m_itemGrid, &ui::Grid::currentRowChanged, this, [this](int row, int) { selectDrawItem(row); });
    auto toggleMark = [this](int row, int col) {
        // Rows count from 1 here, so row 0 and rows past the list are turned away before they
        // become an index.
        if (m_busy || col != ItemMark || row < 1 || row > int(m_items.size()))
            return;
        // The mark lives in m_items, which the batch reads; the cell written below only shows it.
        m_items[size_t(row - 1)].marked = !m_items[size_t(row - 1)].marked;
        m_itemGrid->setTextMatrix(row, ItemMark, markText(m_items[size_t(row - 1)].marked));
    };
    ui::tickOnClick(m_itemGrid, toggleMark, ItemMark);

    m_drawGrid = named<ui::Grid>(u"flxAtlete"_qs, this);
    m_drawGrid->setCols(DrawColumns);
    m_drawGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c : {DrawHeat, DrawLane, DrawLevel, DrawRound})
        m_drawGrid->setColWidth(c, 42);
    m_drawGrid->horizontalHeader()->setSectionResizeMode(DrawSurname, QHeaderView::Stretch);
    // The vest number is the officials' (the cards print it); on a laptop its column took the room
    // the names need.
    m_drawGrid->setColumnHidden(DrawVest, true);

    m_allLevels = ui::namedCheck(u"chkVlak"_qs, true, this);
    m_lanes = named<QLineEdit>(u"txtBane"_qs, this);
    m_lanes->setMaximumWidth(50);
    m_lanesLabel = new QLabel(this);
    m_lanesLabel->setBuddy(m_lanes);
    m_forceLanes = named<QCheckBox>(u"chkForseer"_qs, this);
    m_countLabel = new QLabel(this);
    m_count = new QLabel(u"0"_qs, this);
    m_count->setObjectName(u"lblAantal"_qs);

    m_methodBox = new QGroupBox(this);
    ui::namedColumn(m_methodBox, u"optMetode%1"_qs, 3, m_methods);
    // One method is checked from the start, so the group of radio buttons always has a choice for
    // method() to read.
    m_methods[0]->setChecked(true);

    m_singleFrame = named<QGroupBox>(u"FraTipe1"_qs, this);
    m_reload = named<QPushButton>(u"cmdAtlete"_qs, m_singleFrame);
    ui::addCommands(m_singleFrame, this,
                    {{&m_draw, u"cmdLoot", [this] { onDrawItem(); }},
                     {&m_store, u"cmdStoor1", [this] { storeItemDraw(); }},
                     {&m_sort, u"cmdLSort", [this] { onSortDrawOrder(); }},
                     {&m_remove, u"cmdSkraap1", [this] { removeDrawEntrant(); }}});
    auto *single = new QGridLayout(m_singleFrame);
    single->addWidget(m_draw, 0, 0);
    single->addWidget(m_store, 0, 1);
    single->addWidget(m_sort, 1, 0);
    single->addWidget(m_remove, 1, 1);
    single->addWidget(m_reload, 2, 0, 1, 2);
    m_showCard = named<QPushButton>(u"cmdVertoon"_qs, m_singleFrame);
    single->addWidget(m_showCard, 3, 0, 1, 2);
    connect(m_showCard, &QPushButton::clicked, this, [this] { showItemCards(false); });
    connect(m_reload, &QPushButton::clicked, this, [this] {
        m_currentLevelCaption = !m_currentLevelCaption;
        retranslate();
        showItemEntrants();
    });

    m_allFrame = named<QGroupBox>(u"FraTipe0"_qs, this);
    ui::addCommands(m_allFrame, this,
                    {{&m_markField, u"cmdVeld", [this] { onMarkFieldItems(); }},
                     {&m_markTrack, u"cmdBaan", [this] { onMarkTrackItems(); }},
                     {&m_markAll, u"cmdMerk", [this] { onMarkAllItems(); }},
                     {&m_drawAll, u"cmdAloot", [this] { onDrawAndStoreMarkedItems(); }},
                     {&m_summary, u"cmdOpsom", [this] { printDrawSummary(); }},
                     {&m_excelCards, u"cmdExcelLoot", [this] { writeExcelDrawCards(); }},
                     {&m_edit, u"cmdEdit", [this] { editDrawDocument(); }},
                     {&m_wind, u"cmdWind", [this] { printWindGaugeSheet(); }}});
    m_showCards = named<QPushButton>(u"cmdDruk"_qs, m_allFrame);
    connect(m_showCards, &QPushButton::clicked, this, [this] { showItemCards(true); });
    m_blankCards = ui::namedCheck(u"chkBlkLeeg"_qs, true, m_allFrame);
    m_progress = named<QProgressBar>(u"pbarLoot"_qs, m_allFrame);
    m_progress->hide();
    // A large meeting's batch passes over many items: the list waits behind a button, not in the status line.
    m_detailsButton = named<QPushButton>(u"cmdBesonderhede"_qs, m_allFrame);
    m_detailsButton->hide();
    connect(m_detailsButton, &QPushButton::clicked, this, [this] { showBatchDetails(); });
    // Two buttons a row, in their order, so the tab fits a laptop's height.
    auto *all = new QGridLayout(m_allFrame);
    int at = 0;
    // Nine buttons fill rows 0 to 4 and leave at on 9. The details button then lands in row 4,
    // column 1, the blank sheets box in row 5 and the progress bar in row 6. These sums count on
    // an odd number of buttons: with an even number the details button and the box would share a
    // row.
    for (QWidget *w :
         {m_markField, m_markTrack, m_markAll, m_drawAll, m_showCards, m_summary, m_excelCards, m_wind, m_edit})
        all->addWidget(w, at / 2, at % 2), ++at;
    all->addWidget(m_detailsButton, at / 2, at % 2); // beside the last, in the place it leaves
    all->addWidget(m_blankCards, (at + 1) / 2, 0, 1, 2);
    all->addWidget(m_progress, (at + 3) / 2, 0, 1, 2);

    m_switchFrame = named<QPushButton>(u"cmdHuidig"_qs, this);
    // 1 - m_itemFrame swaps 0 and 1, which works because showItemFrame lets no other value in.
    connect(m_switchFrame, &QPushButton::clicked, this, [this] { showItemFrame(1 - m_itemFrame); });

    auto *options = new QVBoxLayout;
    options->addWidget(m_allLevels);
    auto *lanesRow = new QHBoxLayout;
    lanesRow->addWidget(m_lanesLabel);
    lanesRow->addWidget(m_lanes);
    options->addLayout(lanesRow);
    options->addWidget(m_forceLanes);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_countLabel);
    countRow->addWidget(m_count);
    options->addLayout(countRow);
    options->addWidget(m_methodBox);
    options->addWidget(m_switchFrame);
    options->addWidget(m_singleFrame);
    options->addWidget(m_allFrame);
    options->addStretch(1);

    m_cardOptions = new DrawCardOptions(this);
    connect(m_cardOptions, &DrawCardOptions::timekeeperSheetRequested, this, &DrawTab::printTimekeeperSheet);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_itemGrid, 3);
    layout->addWidget(m_drawGrid, 4);
    layout->addLayout(options, 0);
    layout->addWidget(m_cardOptions, 0);
    showItemFrame(0);
    retranslate();
}

// Frame 0 holds the buttons for marked items and frame 1 those for the current item. An index
// other than 1 counts as 0, so exactly one of the two frames is shown.
void DrawTab::showItemFrame(int index)
{
    m_itemFrame = index == 1 ? 1 : 0;
    m_allFrame->setVisible(m_itemFrame == 0);
    m_singleFrame->setVisible(m_itemFrame == 1);
}

void DrawTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Without this test that would also switch the buttons back and read the programme
    // again.
    if (event->spontaneous())
        return;
    // Coming to the tab starts with the marked items' buttons, and with the programme as it is saved
    // now: the programme program may have changed it while this one was open.
    showItemFrame(0);
    refreshProgramme();
}

// True for an empty list as well, since no item in it is marked.
bool DrawTab::noItemMarked() const
{
    return std::none_of(m_items.begin(), m_items.end(), [](const DrawProgrammeItem &i) { return i.marked; });
}

// Takes the text in both languages and drops it quietly when no status callback has been set.
void DrawTab::tell(const BiText &done)
{
    if (m_showStatus)
        m_showStatus(done);
}

// Sets the captions and also renews the texts that come from the data. It is not only called on a
// change of language: load, the constructor and onMarkAllItems use it to bring the captions up to
// date.
void DrawTab::retranslate()
{
    const Language l = m_language();
    m_itemGrid->setAccessibleName(t(u"Items", u"Events"));
    m_drawGrid->setAccessibleName(t(u"Loting", u"Draw"));
    m_itemGrid->setHeadings(
        {QString(), u"No"_qs, t(u"Tyd", u"Time"), t(u"G-O", u"G-A"), t(u"Item", u"Event"), t(u"Vlak", u"Lvl")});
    m_drawGrid->setHeadings({t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Span", u"Team"), t(u"Udn", u"Heat"),
                             t(u"Baan", u"Track"), t(u"VN", u"LN"), t(u"Nommer", u"Number"), t(u"Vlak", u"Level"),
                             t(u"PB ", u"PB")});
    ui::setCaptions(
        l,
        {{m_allLevels, u"Atlete op alle vlakke", u"Athletes on all levels", u"Ignoreer vlakke van items",
          u"Ignore event levels"},
         {m_lanesLabel, u"Bane per uitdun", u"Tracks per heat"},
         {m_forceLanes, u"Gebruik vir alle items", u"Use for all events",
          u"Forseer gewysigde aantal bane vir alle gemerkte items",
          u"Use the displayed number for all events (ignore settings)"},
         {m_countLabel, u"Aantal atlete", u"Athletes"},
         {m_methodBox, u" Loot Metode ", u" Draw Method "},
         {m_methods[0], u"Willekeurig", u"Random", u"Volgorde volgens 'n kansgetal generator",
          u"Use a random generator to allocate lanes"},
         {m_methods[1], u"Spanrotasie", u"Team Rotation", u"Item 1 is willekeurig en daarna word bane geroteer ",
          u"Event 1 is placed at random and then lane adjustment is done for all other events"},
         {m_methods[2], u"PB plasing", u"PB Placing", u"Atlete met BP data word eerste geplaas en daarna willekeurig",
          u"Athletes with PB data is placed first and then all others at random"},
         {m_singleFrame, u"Enkel item", u"Single Event"},
         {m_switchFrame, u"&Alle/Enkel", u"All/Sin&gle", u"Kies tussen enkel item loting of groep item loting",
          u"Select single event or multi event handling"},
         {m_allFrame, u"Alle items", u"All Events"},
         {m_draw, u"&Loot", u"&Draw", u"Loot die item volgens die opsies gekies",
          u"Draw the current event using the selected method"},
         {m_store, u"St&oor", u"&Save", u"Stoor die loting wat vertoon word", u"Save the displayed draw order"},
         {m_sort, u"&Sorteer", u"S&ort", u"Sorteer atlete in loting orde", u"Sort athletes in the modified draw order"},
         {m_remove, u"Skraa&p", u"D&elete", u"Verwyder die atleet uit die lotingslys",
          u"Delete an athlete from the draw list"},
         {m_markField, u"Merk Vel&d Items", u"Mar&k Field Events", u"Merk alle veld items", u"Mark all field events"},
         {m_markTrack, u"Merk &Baan Items", u"Mark T&rack Events", u"Merk alle baan items", u"Mark all track events"},
         {m_drawAll, u"Loot e&n Stoor items", u"Dr&aw and Save", u"Loot alle gemerkte items en stoor die resultate",
          u"Draw all selected events and save the results"},
         {m_summary, u"V&ertoon opsomming", u"Displa&y Summary",
          u"Vertoon 'n verkorte lys van die loting vir gemerkte items",
          u"Display a summary of the draw results for the selected events"},
         {m_excelCards, u"E&xcel kaarte", u"Ex&cel Sheets"},
         {m_wind, u"&Windkaart", u"&Wind Sheet"},
         {m_edit, u"&Redigeer", u"Ed&it", u"Redigeer die laaste vertoon met MS Word", u"Edit the last displayed sheet"},
         {m_detailsButton, u"Besonder&hede", u"&Batch Details",
          u"Wys wat die laaste groep loting met elke item gedoen het",
          u"Show what the last draw of the marked events did with each event"},
         {m_blankCards, u"Blanko kaarte vir Items sonder atlete", u"Blank sheets for empty events",
          u"Druk 'n blanko kaart indien daar geen inskrywings vr die item is nie",
          u"Print blank sheets for events with no athletes"},
         {m_showCard, u"&Vertoon", u"Dis&play", u"Vertoon die lotingskaart", u"Display the draw sheet"},
         {m_showCards, u"Vertoon &Kaarte", u"Display S&heets", u"Vertoon die gemerkte kaarte",
          u"Display the selected draw sheets"}});
    m_lanes->setToolTip(
        t(u"Aantal bane wat gebruik sal word vir die loting", u"Number of tracks/placings to be used for this draw"));
    m_reload->setText(m_currentLevelCaption ? t(u"Atlete h&uidige vlak", u"Current &level Athletes")
                                            : t(u"Alle atlete ingeskry&f", u"All Athletes E&ntered"));
    m_reload->setToolTip(t(u"Lees atlete ingeskryf vir die item", u"Select the athletes to be included in the list"));
    // The caption names what the next click will do, so it turns to unmarking once all items have
    // been marked.
    m_markAll->setText(m_itemsMarkedAll ? t(u"&Merk geen items", u"&Unmark events")
                                        : t(u"&Merk alle items", u"&Mark all Events"));
    m_markAll->setToolTip(t(u"Merk/Verwyder merke vir alle items", u"Mark/Unmark all events"));
    m_cardOptions->retranslate(l);
    // Texts of the items and round codes follow the language.
    if (m_data.hasMeeting() && !m_items.empty()) {
        // The item texts are built per language when they are loaded, so they are loaded again
        // rather than translated in place.
        std::vector<DrawProgrammeItem> items = loadDrawItems(m_data, m_language());
        // The marks are carried over by position, which needs two lists of the same length. With
        // another length the list on screen stays as it was.
        if (items.size() == m_items.size()) {
            for (size_t i = 0; i < items.size(); ++i)
                items[i].marked = m_items[i].marked;
            m_items = std::move(items);
            fillItemGrid();
        }
        // The athletes are not loaded again, only their round codes are renewed. A draw that has
        // not been stored thus survives a change of language.
        for (DrawEntrant &e : m_entrants)
            e.roundCode = drawRoundCode(e.level, m_language());
        fillDrawGrid();
    }
}

// Starts afresh with the open meeting: reads the programme, the lane counts and the team order,
// forgets the marked-all state and makes the first item current. Without a meeting nothing
// changes.
void DrawTab::load()
{
    if (!m_data.hasMeeting())
        return;
    try {
        m_items = loadDrawItems(m_data, m_language());
        m_laneCounts = readLaneCounts(m_data.meeting());
        m_teamOrder = loadTeamOrder(m_data.meeting());
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        // The items may have been read before a later step failed. They are dropped, so that no
        // event can be drawn with lane counts or a team order that were not read.
        m_items.clear();
    }
    // Reset before retranslate, which takes the caption of the mark button from it.
    m_itemsMarkedAll = false;
    retranslate();
    fillItemGrid();
    m_currentItem = -1;
    if (!m_items.empty())
        selectDrawItem(1);
}

namespace {

/// The same programme item: its number, event and round.
bool sameItem(const DrawProgrammeItem &a, const DrawProgrammeItem &b)
{
    return a.number == b.number && a.event == b.event && a.level == b.level;
}

/// Nothing the item list shows or the draw reads differs.
bool listedAlike(const DrawProgrammeItem &a, const DrawProgrammeItem &b)
{
    // The mark is left out on purpose: it is set on this tab, and comparing it would make the
    // programme look changed after each click in the first column.
    return sameItem(a, b) && a.time == b.time && a.genderAge == b.genderAge && a.text == b.text && a.kind == b.kind
        && a.roundCode == b.roundCode && a.day == b.day && a.punt == b.punt;
}

} // namespace

// Reads the programme again without losing the user's work. Unlike load it keeps the marks, the
// current item and that item's draw list wherever the item still exists.
void DrawTab::refreshProgramme()
{
    if (!m_data.hasMeeting() || m_busy)
        return;
    // Read into a local list first, so a failed read leaves the shown items, their marks and the
    // current item untouched.
    std::vector<DrawProgrammeItem> items;
    try {
        items = loadDrawItems(m_data, m_language());
        m_laneCounts = readLaneCounts(m_data.meeting());
        m_teamOrder = loadTeamOrder(m_data.meeting());
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return;
    }
    // The sizes are compared first because std::equal with three iterators reads as many elements
    // from m_items as items has, and would run past the end of a shorter list.
    const bool unchanged =
        items.size() == m_items.size() && std::equal(items.begin(), items.end(), m_items.begin(), listedAlike);
    if (unchanged)
        return;
    // The marks and the current item follow their item; the current item's draw list stays as it is,
    // stored or not.
    QHash<QString, const DrawProgrammeItem *> before;
    // The key joins the three fields sameItem compares: number 7, event 3 and stored level 1 give
    // "7|3|1". The bars keep fields apart that would otherwise run together, as 1 and 23 would
    // with 12 and 3. The values point into m_items, so that list must not change while the hash is
    // in use.
    for (const DrawProgrammeItem &item : m_items)
        before.insert(
            item.number + u'|' + QString::number(item.event) + u'|' + QString::number(storedLevel(item.level)), &item);
    // Stays -1 when the current item is no longer in the programme.
    int current = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        DrawProgrammeItem &item = items[size_t(i)];
        // Null for an item that was not in the programme before; such an item starts unmarked.
        const DrawProgrammeItem *old = before.value(item.number + u'|' + QString::number(item.event) + u'|'
                                                    + QString::number(storedLevel(item.level)));
        item.marked = old && old->marked;
        // The addresses are compared, which is enough because the hash points at the very elements
        // of m_items.
        if (old && m_currentItem >= 0 && old == &m_items[size_t(m_currentItem)])
            current = i;
    }
    // The colour must come off while m_currentItem still names the old row; fillItemGrid colours
    // the new one.
    if (m_currentItem >= 0 && m_currentItem < int(m_items.size()))
        highlight(m_currentItem + 1, false);
    // The pointers in the hash are no longer valid from here on, so the marks and the current row
    // had to be worked out first.
    m_items = std::move(items);
    m_currentItem = current;
    fillItemGrid();
    // The item is still there, perhaps on another row. Only its lane count is worked out anew;
    // showItemEntrants is not called, as it would replace a draw not yet stored.
    if (m_currentItem >= 0) {
        updateItemLaneCount();
    } else if (!m_items.empty()) {
        // Either the current item is gone or there was none, so the first item takes its place and
        // its athletes are loaded.
        selectDrawItem(1);
    } else {
        // With no items left, the athletes of the last one must go too, or they would stay on
        // screen without an event.
        m_entrants.clear();
        m_count->setText(u"0"_qs);
        fillDrawGrid();
    }
}

// Rebuilds the whole item grid from m_items and puts the colour and the cursor back on the current
// item.
void DrawTab::fillItemGrid()
{
    // Filling the grid and moving its cursor can raise currentRowChanged. Without the guard that
    // would reach selectDrawItem, which loads the athletes again and so loses an unstored draw.
    Busy busy(m_busy);
    ui::Grid::Batch batch(m_itemGrid);
    // The level in the words of the rest of the suite; the cards and Excel cards keep their own codes.
    const Language l = m_language();
    ui::fillRows(m_itemGrid, m_items, [l](const DrawProgrammeItem &item) {
        return QStringList{markText(item.marked), item.number, item.time,
                           item.genderAge,        item.text,   levelName(item.level, l)};
    });
    if (m_currentItem >= 0 && m_currentItem < int(m_items.size())) {
        highlight(m_currentItem + 1, true);
        m_itemGrid->setCurrentDataRow(m_currentItem + 1, ItemNumber);
    }
}

// Writes only the mark column, which is enough after a change of marks and leaves the cursor and
// the colour alone.
void DrawTab::showMarks()
{
    Busy busy(m_busy);
    ui::Grid::Batch batch(m_itemGrid);
    for (int r = 1; r <= int(m_items.size()); ++r)
        m_itemGrid->setTextMatrix(r, ItemMark, markText(m_items[size_t(r - 1)].marked));
}

// Takes a row counted from 1. QTableWidget's own item() counts from 0, hence row - 1 there, and it
// gives null for a cell that holds no item. An empty brush hands the cell back to the grid's
// normal background.
void DrawTab::highlight(int row, bool on)
{
    if (on)
        m_itemGrid->setCellBackground(row, ItemNumber, QColor(255, 255, 160));
    else if (QTableWidgetItem *it = m_itemGrid->item(row - 1, ItemNumber))
        it->setBackground(QBrush());
}

// Makes the item on a row, counted from 1, the current one. The grid's signal, load,
// refreshProgramme and the batch all come through here, and it does nothing while m_busy is set.
void DrawTab::selectDrawItem(int row)
{
    if (m_busy || row < 1 || row > int(m_items.size()))
        return;
    // The old index is checked against the list as it is now, which may be shorter than when the
    // index was set.
    if (m_currentItem >= 0 && m_currentItem < int(m_items.size()))
        highlight(m_currentItem + 1, false);
    m_currentItem = row - 1;
    highlight(row, true);
    // When the grid's own signal led here the cursor is already on the row. Otherwise it is moved
    // under the guard, so the signal does not start a second selection.
    if (m_itemGrid->currentDataRow() != row) {
        Busy busy(m_busy);
        m_itemGrid->setCurrentDataRow(row, ItemNumber);
    }
    // Must come before showItemEntrants, which writes m_itemLaneCount into the lanes field and
    // works out the number of heats with it.
    updateItemLaneCount();
    // This replaces m_entrants, so a draw that was not stored is gone once an item is selected.
    showItemEntrants();
}

// Takes indexes into m_items counted from 0 and does not check them. Two items numbered 4 and 9
// give "4, 9".
QString DrawTab::itemNumbers(const std::vector<int> &rows) const
{
    QStringList numbers;
    for (int row : rows)
        numbers << m_items[size_t(row)].number;
    return numbers.join(u", "_qs);
}

// Looks up the lanes by the item's kind and text in the counts last read from the meeting. The
// result goes stale when another item becomes current, so a change of item must be followed by
// this call.
void DrawTab::updateItemLaneCount()
{
    if (m_currentItem < 0)
        return;
    const DrawProgrammeItem &item = m_items[size_t(m_currentItem)];
    m_itemLaneCount = meet::laneCount(m_laneCounts, item.kind, item.text);
}

// Loads the athletes of the current item from the meeting and replaces the list on the tab,
// whatever was drawn in it.
void DrawTab::showItemEntrants()
{
    if (m_currentItem < 0 || !m_data.hasMeeting())
        return;
    const DrawProgrammeItem &item = m_items[size_t(m_currentItem)];
    // With the box ticked the typed number is meant for all events and stays. Without it the field
    // shows the item's own number.
    if (!m_forceLanes->isChecked())
        m_lanes->setText(QString::number(m_itemLaneCount));
    try {
        m_entrants = loadItemEntrants(m_data.meeting(), item.event, item.kind, item.level, m_allLevels->isChecked(),
                                      m_language());
    } catch (const db::Error &e) {
        // Emptied so that the athletes of the item shown before are not left under this one, where
        // they could be drawn or stored for the wrong event.
        m_entrants.clear();
        ui::showError(this, m_language(), e);
    }
    m_heatCount = heatCount(int(m_entrants.size()), m_itemLaneCount);
    m_count->setText(QString::number(m_entrants.size()));
    fillDrawGrid();
}

// Rebuilds the athletes' grid in the order of m_entrants. onSortDrawOrder and removeDrawEntrant
// rely on this, as they take row r to be m_entrants[r - 1].
void DrawTab::fillDrawGrid()
{
    Busy busy(m_busy);
    ui::Grid::Batch batch(m_drawGrid);
    const Language l = m_language();
    // The level goes in twice, as its stored number for DrawLevel and in words for DrawRound,
    // because only the number is read back when sorting.
    ui::fillRows(
        m_drawGrid, m_entrants,
        [l](const DrawEntrant &e) {
            return QStringList{e.name,
                               e.surname,
                               e.team,
                               QString::number(e.heat),
                               QString::number(e.lane),
                               QString::number(storedLevel(e.level)),
                               e.vest,
                               levelName(e.level, l),
                               e.pb1};
        },
        [](const DrawEntrant &e) { return e.rowId; });
    // The cursor goes back to the first athlete on each refill, so a row chosen before it is no
    // longer the one that removal acts on.
    if (!m_entrants.empty())
        m_drawGrid->setCurrentDataRow(1, 0);
}

// Random is the answer whenever neither of the other two is checked.
DrawMethod DrawTab::method() const
{
    if (m_methods[1]->isChecked())
        return DrawMethod::TeamRotation;
    if (m_methods[2]->isChecked())
        return DrawMethod::BestPerformance;
    return DrawMethod::Random;
}

// The typed number counts only while the box for all events is ticked; otherwise the item's own
// lane count is used. The result may be 0, so onDrawItem passes it to refuseNoLanes before it
// draws.
int DrawTab::drawLanes() const { return m_forceLanes->isChecked() ? leadingInt(m_lanes->text()) : m_itemLaneCount; }

// Returns true when the draw must stop, after telling the user why. 0 and negative numbers are
// refused, 1 and up pass without a message.
bool DrawTab::refuseNoLanes(int lanes)
{
    if (lanes > 0)
        return false;
    ui::warnWithDetails(this, m_language(),
                        t(u"Die aantal bane per uitdun is 0. Tik die aantal by \"Bane per uitdun\" of stel die bane "
                          u"in die opstelling van die byeenkoms (%1).",
                          u"The number of tracks per heat is 0. Type it at \"Tracks per heat\" or set the lanes in "
                          u"the meeting setup (%1).")
                            .arg(m_data.meetingFile()),
                        db::table::AtlD95);
    return true;
}

// Says nothing for 0, so callers can pass on the count without a test of their own.
void DrawTab::tellKept(int kept)
{
    if (kept > 0)
        ui::inform(this, m_language(),
                   t(u"%1 atlete het reeds uitslae: hul uitdun, baan en vlak is nie verander nie.",
                     u"%1 athletes already have results: their heat, lane and level were not changed.")
                       .arg(kept));
}

// Names the two athletes who would share a heat and lane. The arg calls fill the lowest place
// markers left, so their order must follow the numbers in the text: the names take %1 and %2, then
// heat, lane and level, and the last call %6 and %7.
QString DrawTab::clashText(const SlotClash &c, EventKind kind) const
{
    // Without a name the athlete is shown by number, so the message still tells the two apart.
    const auto who = [](const QString &name, long long nommer) {
        return name.isEmpty() ? QString::number(nommer) : name;
    };
    const bool relay = entryTableForKind(kind) == EntryTable::Relays;
    return t(u"%1 en %2 sou albei in uitdun %3, baan %4 (%5) wees: die loting van die item is nie gestoor nie "
             u"(%6 in %7).",
             u"%1 and %2 would both be in heat %3, lane %4 (%5): the draw of the event was not saved (%6 in %7).")
        .arg(who(c.writtenName, c.writtenNommer), who(c.otherName, c.otherNommer))
        .arg(c.heat)
        .arg(c.lane)
        .arg(levelName(c.level, m_language()))
        .arg(relay ? t(u"die aflosinskrywings", u"the relay entries") : t(u"die inskrywings", u"the entries"),
             m_data.meetingFile());
}

// Draws the current item in memory only; storeItemDraw writes it. There are three cases: straight
// into the final when all the athletes fit in one heat, a later round that takes the athletes of
// the earlier ones, and an ordinary draw of the list as shown.
void DrawTab::onDrawItem()
{
    if (m_entrants.empty() || m_currentItem < 0)
        return;
    const DrawProgrammeItem &item = m_items[size_t(m_currentItem)];
    DrawRequest request;
    request.method = method();
    request.kind = item.kind;
    request.level = item.level;
    request.lanes = drawLanes();
    // The request counts rows from 1, so the index goes up by one, here and for the final below.
    request.itemRow = m_currentItem + 1;
    request.teamOrder = m_teamOrder;
    request.language = m_language();
    // Checked before the meeting is read and before the athletes are touched, so a refusal leaves
    // the list as it was.
    if (refuseNoLanes(request.lanes))
        return;
    // An event whose athletes fit in one heat is drawn straight into its final, whichever of its rounds
    // is shown.
    int finalRow = -1;
    if (lastRoundItem(m_items, m_currentItem) >= 0) {
        try {
            // All levels are read whatever the tick box says, since the question is whether
            // everyone entered for the event fits in one heat, not just the athletes at the level
            // shown.
            std::vector<DrawEntrant> all =
                loadItemEntrants(m_data.meeting(), item.event, item.kind, item.level, true, m_language());
            finalRow = straightFinalItem(m_items, m_currentItem, all, request.lanes);
            if (finalRow >= 0) {
                // The list on the tab is replaced only when the draw does go straight into the
                // final. In the other case the athletes shown, perhaps of one level, are the ones
                // drawn.
                m_entrants = std::move(all);
                request.straightFinal = true;
                // The draw is made for the level of the final, while m_currentItem stays on the
                // round the user chose.
                request.level = m_items[size_t(finalRow)].level;
                request.itemRow = finalRow + 1;
            }
        } catch (const db::Error &e) {
            ui::showError(this, m_language(), e);
            return;
        }
    }
    // A draw straight into the final is not treated as a later round: there are no earlier results
    // to qualify from, as the earlier rounds stay empty.
    request.laterRound = finalRow < 0 && isLaterRound(m_items, m_currentItem);
    if (request.laterRound) {
        try {
            request.qualified = earlierRoundEntrants(m_data.meeting(), item.kind, item.event, item.level);
        } catch (const db::Error &e) {
            ui::showError(this, m_language(), e);
            return;
        }
    }
    Busy busy(m_busy);
    int placed = 0;
    // Changes m_entrants and m_heatCount in place. placed is the number used in the messages,
    // which can differ from the size of the list.
    const DrawResult result = drawItem(m_entrants, request, m_random, &m_heatCount, &placed);
    // Tested first, because the plain test for Drawn below would be true for this case as well.
    if (result == DrawResult::Drawn && finalRow >= 0) {
        // The rounds before the final are listed by number, so the user knows which items will
        // have no draw.
        const QString empty = itemNumbers(roundsBefore(m_items, finalRow));
        const QString final = m_items[size_t(finalRow)].number;
        tell({u"Item %1: die %2 atlete pas in een uitdun en is reguit in die eindronde geloot; item %3 bly leeg; nog "
              u"nie gestoor nie."_qs.arg(final)
                  .arg(placed)
                  .arg(empty),
              u"Event %1: the %2 athletes fit in one heat and were drawn straight into the final; event %3 stays "
              u"empty; not saved yet."_qs.arg(final)
                  .arg(placed)
                  .arg(empty)});
    } else if (result == DrawResult::Drawn) {
        tell({u"Item %1: %2 atlete in %3 uitdunne geloot; nog nie gestoor nie."_qs.arg(item.number)
                  .arg(placed)
                  .arg(m_heatCount),
              u"Event %1: %2 athletes drawn into %3 heats; not saved yet."_qs.arg(item.number)
                  .arg(placed)
                  .arg(m_heatCount)});
    } else if (request.laterRound) {
        const QString first = m_items[size_t(entryDrawItem(m_items, m_currentItem))].number;
        tell({u"Item %1 is 'n latere rondte van item %2: net atlete van die vorige rondtes word daarin geloot, en "
              u"daar is geen."_qs.arg(item.number, first),
              u"Event %1 is a later round of event %2: only athletes of the earlier rounds are drawn into it, and "
              u"there are none."_qs.arg(item.number, first)});
    } else {
        // A lane count of 0 was refused before the draw, so it does not end up in this message.
        tell({u"Item %1 het geen atlete om te loot nie."_qs.arg(item.number),
              u"Event %1 has no athletes to draw."_qs.arg(item.number)});
    }
    fillDrawGrid();
}

// Writes heat, lane and level as they stand in m_entrants, then loads the list again. With no
// athletes or no current item there is nothing to write.
void DrawTab::storeItemDraw()
{
    if (m_entrants.empty() || m_currentItem < 0)
        return;
    const DrawProgrammeItem &item = m_items[size_t(m_currentItem)];
    DrawStoreOutcome out;
    try {
        ui::BusyCursor cursor;
        out = storeDraw(m_data.meeting(), item.kind, item.event, m_entrants);
    } catch (const SlotClashError &e) {
        // A clash gets its own message with both athletes' names. The list is left as drawn, so
        // the user can still change it and store again.
        ui::warnWithDetails(this, m_language(), clashText(e.clash(), item.kind),
                            entryTableForKind(item.kind) == EntryTable::Relays ? db::table::AtlD28 : db::table::AtlD37);
        return;
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        // After another failure the list is loaded again, so it shows what the meeting holds and
        // not a draw that may not have been written.
        showItemEntrants();
        return;
    }
    const QString file = QFileInfo(m_data.meetingFile()).fileName();
    if (out.written > 0)
        tell({u"Item %1: die uitdun en baan van %2 atlete is gestoor in %3."_qs.arg(item.number)
                  .arg(out.written)
                  .arg(file),
              u"Event %1: the heat and lane of %2 athletes were saved in %3."_qs.arg(item.number)
                  .arg(out.written)
                  .arg(file)});
    else
        tell({u"Item %1: die loting is soos dit gestoor is; niks is verander nie."_qs.arg(item.number),
              u"Event %1: the draw is as it was saved; nothing was changed."_qs.arg(item.number)});
    // Shown before the reload, which explains why some athletes then appear with another heat and
    // lane than the draw had given them.
    tellKept(out.keptWithResult);
    // Athletes who already have results kept their old heat, lane and level; loading again shows
    // those and not the drawn ones.
    showItemEntrants();
}

// Takes over the heat, lane and level from the grid and sorts the list in memory. Nothing is
// stored until storeItemDraw runs.
void DrawTab::onSortDrawOrder()
{
    if (m_currentItem < 0)
        return;
    const QString number = m_items[size_t(m_currentItem)].number;
    if (m_entrants.size() < 3) {
        tell({u"Item %1: met minder as drie atlete is daar niks om te sorteer nie."_qs.arg(number),
              u"Event %1: with fewer than three athletes there is nothing to sort."_qs.arg(number)});
        return;
    }
    // The order keys may have been typed over in the grid.
    for (int r = 1; r <= int(m_entrants.size()); ++r) {
        // Row r belongs to m_entrants[r - 1], which holds because fillDrawGrid wrote the rows in
        // that order and the sort only comes after this loop.
        DrawEntrant &e = m_entrants[size_t(r - 1)];
        e.heat = leadingInt(m_drawGrid->textMatrix(r, DrawHeat));
        e.lane = leadingInt(m_drawGrid->textMatrix(r, DrawLane));
        // Read from the column with the stored number and turned back into a level; the column
        // with the words plays no part.
        e.level = levelOf(leadingInt(m_drawGrid->textMatrix(r, DrawLevel)));
    }
    sortDrawOrder(m_entrants);
    fillDrawGrid();
    tell({u"Item %1: die %2 atlete staan in lotingsorde (vlak, uitdun, baan)."_qs.arg(number).arg(m_entrants.size()),
          u"Event %1: the %2 athletes are in draw order (level, heat, lane)."_qs.arg(number).arg(m_entrants.size())});
}

// Deletes the athlete from the meeting at once, not when the draw is stored, which is why it asks
// first.
void DrawTab::removeDrawEntrant()
{
    const int row = m_drawGrid->currentDataRow();
    if (row < 1 || row > int(m_entrants.size()) || m_currentItem < 0)
        return;
    if (!ui::askYesNo(this, m_language(), t(u"Is u seker?", u"Are you sure?"), {}, false))
        return;
    const DrawProgrammeItem &item = m_items[size_t(m_currentItem)];
    try {
        // The namespace must be written out: inside the class the bare name finds this method
        // itself and hides the free function.
        entries::removeDrawEntrant(m_data.meeting(), entryTableForKind(item.kind), item.event,
                                   m_entrants[size_t(row - 1)].rowId);
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return;
    }
    // Only after the meeting has accepted the removal. Erasing the one row, rather than loading
    // again, keeps an unstored draw of the other athletes.
    m_entrants.erase(m_entrants.begin() + (row - 1));
    m_heatCount = heatCount(int(m_entrants.size()), m_itemLaneCount);
    m_count->setText(QString::number(m_entrants.size()));
    fillDrawGrid();
}

// Swaps between marking everything and nothing by its own flag, not by looking at the marks. After
// load the flag is false, so the first click marks all, even if some items were ticked by hand.
void DrawTab::onMarkAllItems()
{
    m_itemsMarkedAll = !m_itemsMarkedAll;
    markAllItems(m_items, m_itemsMarkedAll);
    // Runs after the flag has changed, because the button's caption depends on it, and after the
    // marks are set, because it carries them over to the items it loads again.
    retranslate();
    showMarks();
}

void DrawTab::onMarkTrackItems()
{
    markTrackItems(m_items);
    showMarks();
}

void DrawTab::onMarkFieldItems()
{
    markFieldItems(m_items);
    showMarks();
}

// Makes the status line and the notes in language l from what the batch did. It runs once per
// language, so it counts everything anew and changes nothing on the tab.
DrawTab::BatchReport DrawTab::batchReport(const std::vector<BatchItemOutcome> &outcomes,
                                          const std::vector<SkippedItem> &skipped, Language l) const
{
    // Hides the class's own t on purpose: that one follows the language now in use, while this
    // report must follow l.
    const auto t = [l](const char16_t *af, const char16_t *en) { return dovrin::tr(l, af, en); };
    const auto number = [this](int row) { return m_items[size_t(row)].number; };
    int items = 0, athletes = 0, heats = 0, straightCount = 0, emptyCount = 0, refusedCount = 0, skippedCount = 0;
    QStringList passed, straight;
    // Rows that already have their place in the report. If the final on row 5 was drawn and row 2
    // stays empty, the outcome puts both 5 and 2 in here, and neither is reported again as
    // skipped.
    std::set<int> accounted;
    for (const BatchItemOutcome &o : outcomes) {
        accounted.insert(o.itemRow);
        accounted.insert(o.leftEmpty.begin(), o.leftEmpty.end());
        // A draw that ended in a clash was made but not saved, so it must not count here; it falls
        // through to the refused ones.
        if (o.result == DrawResult::Drawn && !o.clash) {
            ++items;
            athletes += o.placed;
            heats += o.heats;
            // Rounds left empty are the sign of a draw straight into the final. It counts once,
            // however many rounds were left out.
            if (!o.leftEmpty.empty()) {
                ++straightCount;
                straight
                    << t(u"Item %1 bly leeg: sy %2 atlete pas in een uitdun en is reguit in die eindronde, item %3, geloot.",
                         u"Event %1 stays empty: its %2 athletes fit in one heat and were drawn straight into the final, event %3.")
                           .arg(itemNumbers(o.leftEmpty))
                           .arg(o.placed)
                           .arg(number(o.itemRow));
            }
        } else if (o.result == DrawResult::NoEntrants) {
            ++emptyCount;
            passed << t(u"Item %1 het geen atlete nie.", u"Event %1 has no athletes.").arg(number(o.itemRow));
        } else {
            // What arrives here was neither saved nor empty: no lanes, or a clash of two athletes.
            ++refusedCount;
            passed << t(u"Item %1 is geweier.", u"Event %1 was refused.").arg(number(o.itemRow));
        }
    }
    for (const SkippedItem &s : skipped)
        if (!accounted.count(s.itemRow)) {
            ++skippedCount;
            passed << (s.why == BatchSkip::LaterRound ? t(u"Item %1 oorgeslaan: 'n latere rondte van item %2.",
                                                          u"Event %1 skipped: a later round of event %2.")
                                                      : t(u"Item %1 oorgeslaan: dieselfde rondte as item %2.",
                                                          u"Event %1 skipped: the same round as event %2."))
                          .arg(number(s.itemRow), number(s.drawnAt));
        }
    BatchReport report;
    // Two events with 12 athletes in 2 heats and 8 athletes in 1 heat give "20 athletes drawn into
    // 3 heats of 2 events and saved".
    report.counts = t(u"%1 atlete in %2 uitdunne van %3 items geloot en gestoor",
                      u"%1 athletes drawn into %2 heats of %3 events and saved")
                        .arg(athletes)
                        .arg(heats)
                        .arg(items);
    // Only counts above 0 are named. One skipped event adds "; 1 skipped (see Batch Details)", and
    // without any of them the line has no such tail.
    QStringList counts;
    if (straightCount)
        counts << t(u"%1 reguit in die eindronde", u"%1 straight into the final").arg(straightCount);
    if (skippedCount)
        counts << t(u"%1 oorgeslaan", u"%1 skipped").arg(skippedCount);
    if (emptyCount)
        counts << t(u"%1 sonder atlete", u"%1 without athletes").arg(emptyCount);
    if (refusedCount)
        counts << t(u"%1 geweier", u"%1 refused").arg(refusedCount);
    if (!counts.isEmpty())
        report.counts += u"; "_qs + counts.join(u", "_qs) + t(u" (sien Besonderhede)", u" (see Batch Details)");
    // Added last, so the line ends in one full stop with the tail or without it.
    report.counts += u'.';
    // The draws straight into a final come first, then the events that were empty, refused or
    // skipped.
    report.notes = straight + passed;
    return report;
}

// Both texts were kept in both languages by the batch, so they also follow a change of language
// made since.
void DrawTab::showBatchDetails()
{
    const Language l = m_language();
    QMessageBox box(QMessageBox::Information, ui::suiteTitle(), m_batchCounts.in(l), QMessageBox::Ok, this);
    box.setObjectName(u"messageBox"_qs);
    box.setDetailedText(m_batchDetails.in(l));
    ui::execBox(box, l);
}

// Draws and stores the marked items in one call, then reports: clashes and missing lanes in a
// message, the totals in the status line, the rest behind the details button. It works from the
// marks in m_items, not from the athletes on screen.
void DrawTab::onDrawAndStoreMarkedItems()
{
    if (m_items.empty() || !m_data.hasMeeting())
        return;
    if (noItemMarked()) {
        tell(
            {u"Geen item is gemerk nie: merk eers die items om te loot (klik in die eerste kolom, of Merk alle items)."_qs,
             u"No event is marked: mark the events to draw first (click in the first column, or Mark all Events)."_qs});
        return;
    }
    const bool forced = m_forceLanes->isChecked();
    // Only a forced number can be judged beforehand, as it holds for all items. Otherwise each
    // item has its own lane count, and those without lanes come back as NoLanes.
    if (forced && refuseNoLanes(leadingInt(m_lanes->text())))
        return;
    BatchOptions options;
    options.method = method();
    options.allLevels = m_allLevels->isChecked();
    // 0 stands for no forced number.
    options.forcedLanes = forced ? leadingInt(m_lanes->text()) : 0;
    options.language = m_language();
    m_progress->setRange(0, int(m_items.size()));
    m_progress->show();
    std::vector<BatchItemOutcome> outcomes;
    // The last row the batch reported, counted from 0; it stays -1 when no item was reached.
    int lastRow = -1;
    bool failed = false;
    {
        // The block ends the guard before the end of the method, because selectDrawItem below does
        // nothing while m_busy is set.
        Busy busy(m_busy);
        ui::BusyCursor cursor;
        try {
            outcomes = drawAndStoreMarkedItems(m_data.meeting(), m_items, m_laneCounts, m_teamOrder, options, m_random,
                                               [&](int row) {
                                                   lastRow = row;
                                                   // Rows count from 0, so with 40 items the last one,
                                                   // row 39, sets the bar to 40, its full range.
                                                   m_progress->setValue(row + 1);
                                               });
        } catch (const BatchDrawError &e) {
            failed = true;
            m_progress->hide();
            // A negative row means the failure belongs to no single item, and it must be tested
            // first because the other two texts use the row as an index. earlierKept decides
            // whether the user hears that the items before it were saved or that none was.
            ui::showError(
                this, m_language(), e,
                e.itemRow() < 0 ? t(u"Die gemerkte items kon nie geloot en gestoor word nie.",
                                    u"The marked events could not be drawn and saved.")
                    : e.earlierKept()
                    ? t(u"Item %1 kon nie geloot en gestoor word nie; die items voor dit is gestoor.",
                        u"Event %1 could not be drawn and saved; the events before it were saved.")
                          .arg(m_items[size_t(e.itemRow())].number)
                    : t(u"Item %1 kon nie geloot en gestoor word nie; geen van die gemerkte items is gestoor nie.",
                        u"Event %1 could not be drawn and saved; none of the marked events was saved.")
                          .arg(m_items[size_t(e.itemRow())].number));
        }
    }
    m_progress->hide();
    QStringList refused, clashes;
    int kept = 0;
    // After a failure outcomes is still empty, as the call never returned a list, so this loop and
    // both warnings below do nothing.
    for (const BatchItemOutcome &o : outcomes) {
        if (o.result == DrawResult::NoLanes)
            refused << m_items[size_t(o.itemRow)].number;
        if (o.clash)
            clashes << t(u"Item %1: ", u"Event %1: ").arg(m_items[size_t(o.itemRow)].number)
                    + clashText(*o.clash, m_items[size_t(o.itemRow)].kind);
        // Summed over the items, so the user gets one message about athletes with results and not
        // one per event.
        kept += o.store.keptWithResult;
    }
    if (!clashes.isEmpty())
        ui::warnAbout(this, m_language(), {}, clashes);
    if (!refused.isEmpty())
        ui::warn(
            this, m_language(),
            t(u"Die aantal bane is 0 vir item(s) %1: hulle is nie geloot nie. Stel die bane in die opstelling.",
              u"The number of tracks is 0 for event(s) %1: they were not drawn. Set the tracks in the meeting setup.")
                .arg(refused.join(u", "_qs)));
    const std::vector<SkippedItem> skipped = itemsSkipped(m_items);
    // Cleared before the test, so a failed batch does not leave the details of an earlier one
    // behind the button.
    m_batchCounts = m_batchDetails = {};
    if (!failed) {
        // Made in both languages now, because the outcomes are not kept after this method.
        const BatchReport af = batchReport(outcomes, skipped, Language::Afrikaans);
        const BatchReport en = batchReport(outcomes, skipped, Language::English);
        m_batchCounts = {af.counts, en.counts};
        m_batchDetails = {af.notes.join(u'\n'), en.notes.join(u'\n')};
        tell(m_batchCounts);
    }
    // One language is enough for the test: both reports add their notes in the same cases, so they
    // are empty together.
    m_detailsButton->setVisible(!m_batchDetails.in(Language::Afrikaans).isEmpty());
    tellKept(kept);
    if (lastRow >= 0) {
        {
            Busy busy(m_busy);
            // Moved under the guard, since the signal would otherwise load the athletes once here
            // and the call below would do so again.
            m_itemGrid->setCurrentDataRow(lastRow + 1, ItemNumber);
        }
        // Called even if this item was already current, so that the list shows the draw as it was
        // stored. It also runs after a failure, on the last item the batch reached.
        selectDrawItem(lastRow + 1);
    }
}

} // namespace dovrin::entries
