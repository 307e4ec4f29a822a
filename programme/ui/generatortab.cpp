/*
 * Builds a meeting programme in steps, one button per step: read the entries into a list of
 * events, drop unwanted ones, give the rest numbers and times, then store the result in the
 * meeting. The list in m_itemList is the state the steps share; the item grid is redrawn from it
 * and is not read back for its contents. createProgramme() runs the steps, and transfer is refused
 * while a catalogued event still lacks its number, so scheduling has to come first. When there are
 * no entries, a grid of events by age takes the item grid's place. Grid row 0 holds the headings,
 * so data row r shows element r - 1 of the list behind it.
 */
#include "programme/ui/generatortab.h"
#include "programme/ui/pageparts.h"

#include "common/core/numbers.h"
#include "programme/domain/programmesave.h"
#include "common/ui/numberbox.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace dovrin::programme {

using namespace pages;

namespace {

// A reference table: its headings and the texts of its first column in both languages.
struct ReferenceTable {
    std::vector<BiText> headings;
    // Matched to the grid's values by position alone: a name added, removed or moved here needs
    // the same change in the value list the constructor passes to smallGrid().
    std::vector<BiText> names;
};

// A reference table's first column names its rows, its second holds the value set for each.
constexpr int kNameCol = 0, kValueCol = 1;
// The age template and the item list both begin with the gender; the item list ends with the
// catalogue's numbers, kept hidden.
constexpr int kGenderCol = 0, kItemNameCol = 2;
constexpr int kItemTnomCol = 8, kItemBeskCol = 9, kItemTipeCol = 10;

// The row order is also the order of the numbers heatSizes() hands on, so moving a row changes
// which races a size applies to.
const ReferenceTable kHeatSizes{{{u"Item", u"Event"}, {u"Aantal", u"Number"}},
                                {{u"Tot 100m", u"Up to 100m"},
                                 {u"150m-200m", u"150m-200m"},
                                 {u"300m-400m", u"300m-400m"},
                                 {u"Middel", u"Middle distance"},
                                 {u"Tot 110mH", u"Up to 110mH"},
                                 {u"150m-200mH", u"150m-200mH"},
                                 {u"300m-400mH", u"300m-400mH"}}};
const ReferenceTable kOrder1{{{u"Tipe item", u"Event type"}, {u"Orde", u"Order"}},
                             {{u"Stap ", u"Walk "},
                              {u"Hekkies", u"Hurdles"},
                              {u"Lang naellope", u"Long sprints"},
                              {u"1200/1500m", u"1200/1500m"},
                              {u"Kort naellope", u"Short sprints"},
                              {u"400m", u"400m"}}};
const ReferenceTable kOrder0{{{u"Tipe item", u"Event type"}, {u"Volgorde", u"Order"}},
                             {{u"Stap ", u"Walk "},
                              {u"3000m", u"3000m"},
                              {u"Kort hekkies", u"Short hurdles"},
                              {u"200m", u"200m"},
                              {u"800m", u"800m"},
                              {u"Lang hekkies", u"Long hurdles"},
                              {u"100m", u"100m"},
                              {u"1500m", u"1500m"},
                              {u"400m", u"400m"}}};
// Nine names for the nine values set in the constructor: shot put and high jump get 2, triple jump
// 0 and the other six 1.
const ReferenceTable kFieldPoints{{{u"Item", u"Event"}, {u"Punte", u"Points"}},
                                  {{u"Gewigstoot", u"Shot put"},
                                   {u"Hoogspring", u"High jump"},
                                   {u"Verspring", u"Long jump"},
                                   {u"Driesprong", u"Triple jump"},
                                   {u"VS/DS", u"LJ/TJ"},
                                   {u"Spiesgooi", u"Javelin"},
                                   {u"Diskusgooi", u"Discus"},
                                   {u"Hammergooi", u"Hammer"},
                                   {u"Paalspring", u"Pole vault"}}};

// The number of headings fixes the number of grid columns. showTemplate() supplies cells for the
// first four only: gender, age and a mark under 60-100 and 80-200.
const BiText kTemplateHeadings[] = {
    {u"Ges", u"Gen"}, {u"Oud", u"Age"},         {u"60-100", u"60-100"}, {u"80-200", u"80-200"}, {u"400", u"400"},
    {u"800", u"800"}, {u"12/1500", u"12/1500"}, {u"3/5000", u"3/5000"}, {u"Stap", u"Walk"},     {u"Hind", u"Steeple"},
    {u"VS", u"LJ"},   {u"DS", u"TJ"},           {u"HS", u"HJ"},         {u"PS", u"PV"},         {u"GS", u"SP"},
    {u"DG", u"DT"},   {u"SG", u"JT"},           {u"HG", u"HT"}};
// The order is shared with the column constants above and with the cells listed in showItemList().
// A column inserted here must be inserted there too, or the wrong columns end up hidden and
// translated.
const BiText kItemHeadings[] = {{u"Ges", u"Gen"},        {u"Oud", u"Age"},        {u"Item", u"Event"},
                                {u"Aantal", u"Entries"}, {u"Minute", u"Minutes"}, {u"Tyd", u"Time"},
                                {u"Orde", u"Order"},     {u"Renne", u"Races"},    {u"Tnom", u"Tnom"},
                                {u"Besk", u"Besk"},      {u"Tipe", u"Tipe"}};

// Indexed by check box number in retranslate(), so there must be at least as many texts as the
// constructor makes boxes, now five each.
const BiText kGeneratorOptions[] = {
    {u"Kombineer stap", u"Combine walks"},
    {u"Komb Hindernis", u"Combine steeplechase"},
    {u"Kombineer Gooie (Spies, Diskus en Hammer)", u"Combine throws (Javelin, Discus and Hammer)"},
    {u"Veld net 3 pogings", u"Field events only 3 attempts"},
    {u"Slegs finale", u"Finals only"}};

/// A grid of `columns` columns; given `values`, one row per value with the value in its second column
/// (the first is named by the form's language).
ui::Grid *smallGrid(const char *name, size_t columns, const QStringList &values)
{
    auto *g = named<ui::Grid>(name);
    g->setCols(int(columns));
    // The name cell starts empty, because the language may change later; nameTable() fills it in.
    // An empty list of values leaves the grid without data rows.
    ui::fillRows(g, values, [](const QString &v) { return QStringList{QString(), v}; });
    return g;
}

QStringList inLanguage(std::span<const BiText> texts, Language l)
{
    QStringList out;
    for (const BiText &t : texts)
        out << t.in(l);
    return out;
}

// Writes the headings and the name column only, so numbers the user typed in the value column
// survive a change of language. The grid must already have a data row for each name, since no rows
// are added here.
void nameTable(ui::Grid *grid, const ReferenceTable &table, Language l)
{
    grid->setHeadings(inLanguage(table.headings, l));
    for (size_t r = 0; r < table.names.size(); ++r)
        grid->setTextMatrix(int(r) + 1, kNameCol, table.names[r].in(l));
    grid->resizeColumnsToContents();
}

/// The generator's gender letters "S" and "D" as the form shows them.
QString shownGender(const QString &stored, Language l)
{
    if (l == Language::Afrikaans)
        return stored;
    // In English "S" becomes "B" and "D" becomes "G"; any other text passes unchanged. The result
    // is for display only: callers keep the stored letter and convert it afresh, as a shown "B"
    // would not convert back.
    return stored == u"S" ? u"B"_qs : stored == u"D" ? u"G"_qs : stored;
}

} // namespace

// Builds the widgets and ends by showing the events by age. Most captions stay empty until
// retranslate() runs. `language` must already be callable, because showTemplate() asks for it
// here, and `transferred` must hold a function, because it is called without a check after a
// transfer.
GeneratorTab::GeneratorTab(ProgrammeData &data, std::function<Language()> language, std::function<void()> transferred,
                           QWidget *parent)
    : ProgrammePage(data, std::move(language), parent), m_transferred(std::move(transferred))
{
    setObjectName(u"tabSkep"_qs);
    auto *buttons = new QVBoxLayout;
    // The index ties three places together: the button's object name, its caption in retranslate()
    // and its case in createProgramme(). Reordering the buttons means changing all three.
    for (int i = 0; i < 5; ++i) {
        auto *b = button("cmdNProg");
        b->setObjectName(u"cmdNProg"_qs + QString::number(i));
        m_genButtons.push_back(b);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { createProgramme(i); });
    }
    m_startTime = lineEdit("txtBeg");
    m_startTime->setText(u"08:00"_qs);
    m_startLabel = buddyLabel(m_startTime);
    // Every key typed stays in the box; a start that is no time of day is refused once it is typed.
    connect(m_startTime, &QLineEdit::textEdited, this, [this] { m_startRefused.clear(); });
    // editingFinished comes with Enter and again when the box loses focus, so the same wrong text
    // can be checked more than once; m_startRefused keeps that from repeating the warning.
    connect(m_startTime, &QLineEdit::editingFinished, this, [this] { refuseStartTime(); });
    buttons->addWidget(m_startLabel);
    buttons->addWidget(m_startTime);
    auto *bands = new QButtonGroup(this);
    // Same order as the AgeBand values, because showTemplate() casts the button's index straight
    // to that type.
    const char *bandTexts[] = {"6-13", "14-19", "6-19", "19 +"};
    for (int i = 0; i < 4; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(bandTexts[i]));
        o->setObjectName(u"optNoud"_qs + QString::number(i));
        bands->addButton(o);
        m_bands.push_back(o);
        buttons->addWidget(o);
    }
    // Index 2 is "6-19", the same band showTemplate() falls back on. A choice made here is read
    // when showTemplate() next runs, for example through "Start afresh".
    m_bands[2]->setChecked(true);
    ui::oneTabStop(bands);
    m_trackMinutes = lineEdit("txtBaanMinute");
    m_fieldBlock = lineEdit("txtVeldBlok");
    m_blocks = lineEdit("txtBlokke");
    // Minutes and counts: whole numbers, none of them near a thousand.
    for (QLineEdit *box : {m_trackMinutes, m_fieldBlock, m_blocks})
        ui::acceptNumbers(box, 0, 999);
    m_trackLabel = buddyLabel(m_trackMinutes);
    m_blockLabel = buddyLabel(m_fieldBlock);
    m_blocksLabel = buddyLabel(m_blocks);
    for (auto [label, edit] : {std::pair{m_trackLabel, m_trackMinutes}, std::pair{m_blockLabel, m_fieldBlock},
                               std::pair{m_blocksLabel, m_blocks}}) {
        buttons->addWidget(label);
        buttons->addWidget(edit);
    }
    // The field block and the number of blocks may be set by hand before "Skep Program".
    m_trackMinutes->setReadOnly(true);
    buttons->addStretch();

    m_template = smallGrid("flxNitems", std::size(kTemplateHeadings), {});
    m_items = smallGrid("flxItemList", std::size(kItemHeadings), {});
    for (int c : {kItemTnomCol, kItemBeskCol, kItemTipeCol})
        m_items->setColHidden(c, true);
    // Both grids share one place on the page and only one is visible at a time; showTemplate() and
    // showItemList() each bring their own to the front.
    auto *lists = new QStackedWidget;
    lists->addWidget(m_template);
    lists->addWidget(m_items);
    lists->setObjectName(u"stkItems"_qs);
    m_relayNote = named<QLabel>("lblAflosse");
    m_relayNote->setWordWrap(true);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_relayNote);
    middle->addWidget(lists, 1);
    // The stack is kept as a property of the template grid, and both show methods fetch it from
    // there without a null check. It therefore has to be set before the showTemplate() call at the
    // end of this constructor.
    m_template->setProperty("stack", QVariant::fromValue<QObject *>(lists));

    // Seven values in the order of the names in kHeatSizes: 10 for up to 100m, 8 for each of the
    // next two, 16 for middle distance, then 10, 8 and 8 for the hurdles.
    m_heatSizes = smallGrid("flxNBane", kHeatSizes.headings.size(),
                            {u"10"_qs, u"8"_qs, u"8"_qs, u"16"_qs, u"10"_qs, u"8"_qs, u"8"_qs});
    m_heatSizes->setColumnEditable(kValueCol, true);
    m_order1 = smallGrid("flxBorde1", kOrder1.headings.size(), {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs});
    m_order0 = smallGrid("flxBorde0", kOrder0.headings.size(),
                         {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs});
    m_fieldPoints = smallGrid("flxNPunte", kFieldPoints.headings.size(),
                              {u"2"_qs, u"2"_qs, u"1"_qs, u"0"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"1"_qs});
    m_order1Label = new QLabel;
    m_order0Label = new QLabel;
    auto *tables = new QVBoxLayout;
    tables->addWidget(m_heatSizes);
    tables->addWidget(m_order1Label);
    tables->addWidget(m_order1);
    tables->addWidget(m_order0Label);
    tables->addWidget(m_order0);
    tables->addWidget(m_fieldPoints);
    for (int i = 0; i < 5; ++i) {
        auto *c = new QCheckBox;
        c->setObjectName(u"chkNProg"_qs + QString::number(i));
        // All options start ticked except index 3, "Field events only 3 attempts".
        c->setChecked(i != 3);
        m_genOptions.push_back(c);
        tables->addWidget(c);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(middle, 3);
    layout->addLayout(tables, 1);
    // Comes last because it needs the band buttons, the template grid and the stack property made
    // above.
    showTemplate();
}

// Sets all texts that depend on the language and leaves typed values, the item list and the
// visible grid as they are, so it can run at any moment after construction.
void GeneratorTab::retranslate()
{
    // The ampersand marks the Alt key of a button. Within each language the five letters differ
    // (L, K, P, D, B and R, L, C, T, S); two equal ones would make the shortcut ambiguous in Qt.
    ui::setCaptions(
        language(),
        {
            {m_genButtons[0], u"&Lees Items", u"&Read Events"},
            {m_genButtons[1], u"S&kraap Item", u"De&lete Event"},
            {m_genButtons[2], u"Skep &Program", u"&Create Program"},
            {m_genButtons[3], u"&Dra oor", u"&Transfer"},
            {m_genButtons[4], u"&Begin skoon", u"&Start afresh"},
            {m_startLabel, u"Byeenkoms begin tyd", u"Meeting start time"},
            {m_order1Label, u"6 tot 13 jariges", u"6 to 13 year olds"},
            {m_order0Label, u"14 tot 19 jariges", u"14 to 19 year olds"},
            {m_trackLabel, u"Baan minute", u"Track minutes"},
            {m_blockLabel, u"Veldblok (minute)", u"Field block (minutes)"},
            {m_blocksLabel, u"Blokke", u"Blocks"},
            {m_relayNote, u"Aflosse word nie hier geskep nie: voeg hulle op die Saamstel-blad by met \"Nuwe Item\".",
             u"Relays are not created here: add them on the Compile tab with \"New Event\"."},
        });
    // The grids carry no caption that belongs to them, so these names are what a screen reader can
    // announce.
    m_items->setAccessibleName(t(u"Items", u"Events"));
    m_template->setAccessibleName(t(u"Items per ouderdom", u"Events by age"));
    m_heatSizes->setAccessibleName(t(u"Atlete per reeks", u"Athletes per heat"));
    m_order1->setAccessibleName(t(u"Volgorde vir 6 tot 13 jariges", u"Order for 6 to 13 year olds"));
    m_order0->setAccessibleName(t(u"Volgorde vir 14 tot 19 jariges", u"Order for 14 to 19 year olds"));
    m_fieldPoints->setAccessibleName(t(u"Punte van veldnommers", u"Points of field events"));
    const Language l = language();
    for (size_t i = 0; i < m_genOptions.size(); ++i)
        m_genOptions[i]->setText(kGeneratorOptions[i].in(l));
    nameTable(m_heatSizes, kHeatSizes, l);
    nameTable(m_order1, kOrder1, l);
    nameTable(m_order0, kOrder0, l);
    nameTable(m_fieldPoints, kFieldPoints, l);
    m_template->setHeadings(inLanguage(kTemplateHeadings, l));
    m_items->setHeadings(inLanguage(kItemHeadings, l));
    showLanguageCells();
}

// Rewrites the gender and event name cells in both grids, the hidden one included, so switching
// between them later shows no stale language. The texts come from the stored letters and items,
// not from the cells, which may hold the other language.
void GeneratorTab::showLanguageCells()
{
    const Language l = language();
    for (int r = 1; r < m_template->rows(); ++r)
        m_template->setTextMatrix(r, kGenderCol, shownGender(m_templateGenders.value(r - 1), l));
    // The second condition keeps the index inside the vector should the grid have more rows than
    // the list; the template loop above gets the same protection from value(), which gives an
    // empty text outside its range.
    for (int r = 1; r < m_items->rows() && size_t(r - 1) < m_itemList.items.size(); ++r) {
        m_items->setTextMatrix(r, kGenderCol, shownGender(m_itemList.items[size_t(r - 1)].gender, l));
        m_items->setTextMatrix(r, kItemNameCol, m_itemList.items[size_t(r - 1)].nameIn(l));
    }
}

// Returns true when the typed start is refused and false when it can be used. Each refusal puts
// the cursor back in the box with the text selected, even when the warning itself is skipped as
// already given.
bool GeneratorTab::refuseStartTime()
{
    const QString typed = m_startTime->text();
    if (meetingStartTime(typed))
        return false;
    // Told once for what was typed; the box keeps it to be put right.
    if (m_startRefused != typed) {
        // Stored before the warning opens: the message box takes the focus, which can end the
        // editing again, and that second check must find the text already marked as refused.
        m_startRefused = typed;
        ui::warn(this, language(),
                 t(u"Die begin tyd (\"", u"The start time (\"") + typed
                     + t(u"\") is nie 'n tyd van 00:00 tot 23:59 nie.", u"\") is not a time from 00:00 to 23:59."),
                 t(u"Byeenkoms begin tyd", u"Meeting start time"));
    }
    m_startTime->setFocus(Qt::OtherFocusReason);
    m_startTime->selectAll();
    return true;
}

// Element i comes from data row i + 1, so element 3 is the fourth row, middle distance, at first
// 16. The cells are read at the moment of the call; createProgramme() does so when reading events,
// so a later edit counts only at the next read.
HeatSizes GeneratorTab::heatSizes() const
{
    HeatSizes sizes{};
    for (size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = leadingInt(m_heatSizes->textMatrix(int(i) + 1, kValueCol));
    return sizes;
}

void GeneratorTab::showTemplate()
{
    AgeBand band = AgeBand::SixToNineteen;
    // The index of the checked button is the band; the value set above stands if none is checked.
    for (int i = 0; i < 4; ++i)
        if (m_bands[size_t(i)]->isChecked())
            band = static_cast<AgeBand>(i);
    m_template->clearRows();
    const std::vector<TemplateRow> rows = fillAgeTemplate(band);
    // Kept row for row with the grid, so that showLanguageCells() can translate the gender column
    // without asking for the template again.
    m_templateGenders.clear();
    for (const TemplateRow &row : rows)
        m_templateGenders << row.gender;
    const Language l = language();
    ui::fillRows(m_template, rows, [l](const TemplateRow &row) -> QStringList {
        return {shownGender(row.gender, l), QString::number(row.age), u"x"_qs, u"x"_qs};
    });
    qobject_cast<QStackedWidget *>(m_template->property("stack").value<QObject *>())->setCurrentWidget(m_template);
}

// Redraws the grid and the three number boxes from m_itemList and brings the grid to the front.
// Anything the user typed in those boxes is overwritten, so a caller that wants it must copy it
// into m_itemList first.
void GeneratorTab::showItemList()
{
    m_items->setUpdatesEnabled(false);
    m_items->clearRows();
    ui::fillRows(m_items, m_itemList.items, [l = language()](const GeneratorItem &i) -> QStringList {
        // Minutes and heats stay blank for an item that is not timed, instead of showing a number
        // that means nothing; an order of 0 or less is likewise left blank below.
        const auto number = [&](double v) { return i.timed ? QString::number(v) : QString(); };
        return {shownGender(i.gender, l),
                i.age,
                i.nameIn(l),
                QString::number(i.entrants),
                number(i.minutes),
                i.time,
                i.order > 0 ? QString::number(i.order) : QString(),
                number(i.heats),
                QString::number(i.tnom),
                i.typeCode,
                i.kindText};
    });
    m_items->resizeColumnsToContents();
    m_items->setUpdatesEnabled(true);
    // rows() counts the heading row, so more than 1 means there is an item. The first one is
    // selected, which means a caller wanting another row must select it after this call.
    if (m_items->rows() > 1)
        m_items->setCurrentDataRow(1);
    m_trackMinutes->setText(QString::number(m_itemList.trackMinutes));
    m_fieldBlock->setText(QString::number(m_itemList.fieldBlock));
    m_blocks->setText(QString::number(m_itemList.blocks));
    qobject_cast<QStackedWidget *>(m_template->property("stack").value<QObject *>())->setCurrentWidget(m_items);
}

// Runs the step of button `index`; any other index does nothing. When guarded() returns false the
// step ends there, before its later changes are made.
void GeneratorTab::createProgramme(int index)
{
    switch (index) {
    case 0: { // Lees Items
        std::vector<int> events;
        // Read into a local list first, so a failed read leaves the present item list and grid
        // untouched.
        if (!guarded([&] { events = readEntryEvents(m_data.meeting()); }))
            return;
        m_itemList = readEntryItems(events, m_data.catalogue(), heatSizes());
        const QString file = QFileInfo(m_data.meeting().path()).fileName();
        // With no entries the page falls back to the events by age, and the status line says why.
        if (m_itemList.items.empty()) {
            showTemplate();
            say({u"Lees Items: daar is geen inskrywings in %1 nie; die items per ouderdom word gewys."_qs.arg(file),
                 u"Read Events: there are no entries in %1; the events by age are shown."_qs.arg(file)});
        } else {
            showItemList();
            const auto items = qsizetype(m_itemList.items.size());
            // The file name is filled in last, so a percent sign and digit inside it cannot be
            // taken for one of the markers still to be replaced.
            say({u"Lees Items: %1 items uit %2 inskrywings in %3."_qs.arg(items).arg(events.size()).arg(file),
                 u"Read Events: %1 events from %2 entries in %3."_qs.arg(items).arg(events.size()).arg(file)});
        }
        return;
    }
    case 1: { // Skraap Item
        const int row = m_items->currentDataRow();
        // Data rows count from 1, so a row below 1 means nothing is selected and a row equal to
        // the list's size is still valid.
        if (row < 1 || size_t(row) > m_itemList.items.size()) {
            say({u"Skraap Item: daar is geen item om te skraap nie; druk eers \"Lees Items\"."_qs,
                 u"Delete Event: there is no event to delete; press \"Read Events\" first."_qs});
            return;
        }
        const GeneratorItem &item = m_itemList.items[size_t(row - 1)];
        const auto named = [&](Language l) {
            // simplified() trims the ends and closes up double spaces, which arise when the gender
            // or age is empty.
            return (shownGender(item.gender, l) + u" "_qs + item.age + u" "_qs + item.nameIn(l)).simplified();
        };
        // The message is composed before deleteItem(), because `item` refers into the list and may
        // not be used once the element is gone.
        const BiText done{u"Skraap Item: %1 is uit die lys geskraap."_qs.arg(named(Language::Afrikaans)),
                          u"Delete Event: %1 was removed from the list."_qs.arg(named(Language::English))};
        deleteItem(m_itemList, row - 1);
        showItemList();
        // showItemList() has just selected row 1, so the old position is put back and the next
        // event is ready for deletion. Deleting row 5 of 5 leaves a heading and four items, rows()
        // is 5, and min(5, 4) selects the new last row.
        m_items->setCurrentDataRow(std::min(row, m_items->rows() - 1));
        say(done);
        return;
    }
    case 2: { // Skep Program
        if (m_itemList.items.empty()) {
            say({u"Skep Program: daar is geen items nie; druk eers \"Lees Items\"."_qs,
                 u"Create Program: there are no events; press \"Read Events\" first."_qs});
            return;
        }
        // This check is what allows the start time to be dereferenced below. The status line
        // reports the refusal as well, since the warning box does not appear a second time for the
        // same text.
        if (refuseStartTime()) {
            say({u"Skep Program: die begin tyd \"%1\" is nie 'n tyd van 00:00 tot 23:59 nie. Niks is verander nie."_qs
                     .arg(m_startTime->text()),
                 u"Create Program: the start time \"%1\" is not a time from 00:00 to 23:59. Nothing was changed."_qs
                     .arg(m_startTime->text())});
            return;
        }
        // The typed field block and number of blocks must reach the list before scheduling, which
        // works on the list, and before showItemList(), which writes the list's values back over
        // the boxes.
        m_itemList.fieldBlock = leadingNumber(m_fieldBlock->text());
        m_itemList.blocks = leadingInt(m_blocks->text());
        scheduleItems(m_itemList, *meetingStartTime(m_startTime->text()));
        showItemList();
        const auto items = qsizetype(m_itemList.items.size());
        const QString first = m_itemList.items.front().time;
        QString last = first;
        // The whole list is searched, so the latest time is found whatever the order of the items.
        // Times are compared as text, which follows the clock as long as hours have two digits:
        // "09:30" sorts before "10:00".
        for (const GeneratorItem &i : m_itemList.items)
            last = std::max(last, i.time);
        say({u"Skep Program: %1 items het nommers en tye gekry, van %2 tot %3."_qs.arg(items).arg(first, last),
             u"Create Program: %1 events were given numbers and times, from %2 to %3."_qs.arg(items).arg(first, last)});
        return;
    }
    case 3: { // Dra oor
        int stored = 0, results = 0;
        // Both counts are fetched before anything is asked or written, so a meeting that cannot be
        // read ends the transfer here.
        if (!guarded([&] {
                stored = storedProgrammeCount(m_data.meeting());
                results = programmeResultCount(m_data.meeting());
            }))
            return;
        // Items without their numbers would all be stored as item 1 at 00:00.
        if (std::any_of(m_itemList.items.begin(), m_itemList.items.end(),
                        [](const GeneratorItem &i) { return i.tnom > 0 && i.order <= 0; })) {
            // Only items with a tnom above 0 are held to this; one without it does not stop the
            // transfer.
            ui::warn(this, language(),
                     t(u"Die items het nog geen nommers en tye nie: druk eers \"Skep Program\". Niks is oorgedra nie.",
                       u"The events have no numbers and times yet: press \"Create Program\" first. Nothing was "
                       u"transferred."),
                     t(u"Dra oor", u"Transfer"));
            return;
        }
        // `late` holds order numbers, not list positions, so the loop looks the item up by its
        // order. The message names all the late items but quotes the time of the first number
        // only.
        if (const std::vector<int> late = itemsWithoutTime(m_itemList); !late.empty()) {
            QString time;
            for (const GeneratorItem &i : m_itemList.items)
                if (i.order == late.front())
                    time = i.time;
            ui::warn(
                this, language(),
                t(u"Die tyd van item ", u"The time of event ") + rowList(late) + u" (\""_qs + time
                    + t(u"\") is nie 'n tyd van 00:00 tot 23:59 nie: begin vroeër of skraap items. Niks is oorgedra "
                        u"nie.",
                        u"\") is not a time from 00:00 to 23:59: start earlier or delete events. Nothing was "
                        u"transferred."),
                t(u"Dra oor", u"Transfer"));
            return;
        }
        // An empty programme is filled without a question. Otherwise the user must agree to the
        // replacement, and is told how many events already hold results; answering no leaves the
        // stored programme as it is.
        if (stored > 0) {
            QString question = t(u"Die huidige program van %1 items in %2 word vervang.",
                                 u"The current programme of %1 events in %2 will be replaced.")
                                   .arg(stored)
                                   .arg(QFileInfo(m_data.meeting().path()).fileName());
            if (results > 0)
                question += t(u" Let wel: ", u" Note: ") + QString::number(results)
                    + t(u" items het reeds uitslae.", u" events already hold results.");
            if (!ui::askYesNo(this, language(), question + t(u" Gaan voort?", u" Continue?"),
                              t(u"Dra oor", u"Transfer"), false, t(u"Tabel: AtlD40", u"Table: AtlD40")))
                return;
        }
        // If storing fails the step stops here, so neither the Compile tab's refresh nor the
        // message that the data was saved follows.
        if (!guarded([&] { transferToProgramme(m_data.meeting(), m_itemList); }))
            return;
        // The Compile tab shows what was carried over, not the former programme.
        m_transferred();
        ui::inform(this, language(), t(u"Huidige data is gestoor.", u"Current data was saved."),
                   t(u"Stoor voltooid.", u"Save completed."));
        return;
    }
    case 4: // Begin skoon
        // Fills the grid by age again, using the age band chosen at this moment.
        showTemplate();
        return;
    default: return;
    }
}

} // namespace dovrin::programme
