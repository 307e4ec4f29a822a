// The Atlete (Athletes) tab of the history page: the register's athletes, their results, and
// adding, joining and storing them.
#include "utilities/ui/historypage.h"
#include "utilities/ui/historycells.h"

#include "common/core/ages.h"
#include "common/core/eventkinds.h"
#include "common/core/numbers.h"
#include "common/points/performancereader.h"
#include "common/points/performancetext.h"
#include "common/ui/boldtext.h"
#include "common/ui/captions.h"
#include "common/ui/gridmarks.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/windowfit.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QGridLayout>
#include <QShortcut>

namespace dovrin::utilities {

using namespace historycells;

// Builds the widgets and wires their signals, leaving captions and the gender and age lists to
// retranslateAthletesPage. m_unsaved must exist before this runs. Grid rows count from 1 because
// row 0 is the heading, while Qt's own items and cell signals count from 0; the handlers below
// convert between the two.
void HistoryPage::buildAthletesPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_athletes =
        sizedGrid(page, "flxAtleet", {twips(1050) + 30, twips(885) + 30, twips(960) + 30, twips(210), twips(525)});
    for (int c : {kAthleteSurname, kAthleteName, kAthleteBorn})
        m_athletes->setColumnEditable(c, true);
    // The reference column is hidden because code finds an athlete by the row key, which holds the
    // same Verw and stays right when rows above are removed.
    m_athletes->setColHidden(kAthleteRef, true);
    m_athletes->setMinimumWidth(fullWidth(m_athletes));
    grid->addWidget(m_athletes, 0, 0, 3, 1);

    m_current = ui::named<QLabel>(u"lblHuidig"_qs, page);
    ui::setBold({m_current});
    grid->addWidget(m_current, 0, 1);

    m_items = twipsGrid(page, "flxItems", {1185, 810, 420, 885, 990, 960, 960, 585, 600}, 30);
    m_items->setColWidth(kResultEvent, 200);
    for (int c : {kResultPerformance, kResultPlace, kResultDate, kResultMeeting, kResultPoints, kResultTeam})
        m_items->setColumnEditable(c, true);
    m_items->setColHidden(kResultEventRef, true);
    m_items->setColHidden(kResultAthleteRef, true);
    grid->addWidget(m_items, 1, 1);

    auto *buttons = buttonGrid(this, page,
                               {{&m_new, "cmdNuut", 0, 0, [this] { newAthlete(); }},
                                {&m_delete, "cmdSkraap", 0, 1, [this] { deleteAthlete(); }},
                                {&m_join, "cmdVoegSaam", 0, 2, [this] { joinHistoryNames(); }},
                                {&m_mark, "cmdMerk1", 0, 3, [this] { markAll(); }},
                                {&m_addItem, "cmdVoegBy", 1, 0, [this] { addResult(); }},
                                {&m_removeItem, "cmdVerwyder", 1, 1, [this] { removeResult(); }},
                                {&m_save, "cmdStoor", 1, 2, [this] { saveHistoryAthlete(); }},
                                {&m_display, "cmdVertoon", 1, 3, [this] {
                                     showAllFields();
                                     buildHistoryReport();
                                 }}});
    auto *fraCom = new QWidget(page);
    fraCom->setObjectName(u"fraCom"_qs);
    fraCom->setLayout(buttons);
    grid->addWidget(fraCom, 2, 1);
    auto *shortcut = new QShortcut(QKeySequence::Save, page, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        // Moving the focus to the button first closes a cell editor that is still open, so the
        // text being typed is in the grid before the click handler reads it.
        m_save->setFocus(Qt::ShortcutFocusReason);
        m_save->click();
    });

    m_eventFrame = ui::named<QGroupBox>(u"fraVoeg"_qs, page);
    auto *fl = new QGridLayout(m_eventFrame);
    m_genderCaption = new QLabel(m_eventFrame);
    m_ageCaption = new QLabel(m_eventFrame);
    m_itemCaption = new QLabel(m_eventFrame);
    m_gender = ui::named<QComboBox>(u"cmbGeslag"_qs, m_eventFrame);
    m_age = ui::named<QComboBox>(u"cmbOud"_qs, m_eventFrame);
    m_item = ui::named<QComboBox>(u"cmbItem"_qs, m_eventFrame);
    m_item->setMinimumContentsLength(24);
    m_genderCaption->setBuddy(m_gender);
    m_ageCaption->setBuddy(m_age);
    m_itemCaption->setBuddy(m_item);
    fl->addWidget(m_genderCaption, 0, 0);
    fl->addWidget(m_gender, 1, 0);
    fl->addWidget(m_ageCaption, 0, 1);
    fl->addWidget(m_age, 1, 1);
    fl->addWidget(m_itemCaption, 0, 2);
    fl->addWidget(m_item, 1, 2);
    grid->addWidget(m_eventFrame, 3, 1);
    // The event chooser stays hidden until addResult opens it for a new row.
    m_eventFrame->setVisible(false);
    grid->setColumnStretch(1, 1);

    m_unsaved->guard(m_athletes);
    // Choosing a row loads that athlete's results. m_filling is a counter, not a flag, so brackets
    // may nest; while it is above zero, changes made by code are not taken for the user's.
    connect(m_athletes, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling)
            showHistoryResults(row);
    });
    ui::tickOnClick(
        m_athletes, [this](int row, int) { ui::toggleMark(m_athletes, row, kAthleteMark); }, kAthleteMark);
    connect(m_athletes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Typing the names of the athlete shown is part of its save; marks are not.
        if (!m_filling && item->column() < kAthleteMark
            && m_athletes->rowKey(item->row() + 1) == m_shown.value_or(-1)) {
            // item->row() counts from 0 and the grid's own calls from 1, hence the + 1. An edit in
            // the row of another athlete than the one shown does not come here, since a save
            // writes only the athlete in m_shown.
            showAthleteCaption(item->row() + 1);
            m_unsaved->setDirty();
        }
    });
    // Any cell change outside a fill counts as an edit, so code that fills this grid without
    // meaning an edit has to raise m_filling around it.
    connect(m_items, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            m_unsaved->setDirty();
    });
    connect(m_items, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (m_filling)
            return;
        // The event chooser writes to m_resultRow. It is closed when the row changes, so that a
        // choice meant for one result does not land on another.
        m_resultRow = row;
        m_eventFrame->setVisible(false);
    });
    // A click on the row that is already current gives no row change, so the chooser is closed
    // here as well. Whichever column was clicked, the current cell moves to the performance; r
    // counts from 0, m_resultRow from 1.
    connect(m_items, &QTableWidget::cellClicked, this, [this](int r, int) {
        m_resultRow = r + 1;
        m_eventFrame->setVisible(false);
        m_items->setCurrentCell(r, kResultPerformance);
    });
    connect(m_gender, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            fillHistoryEventList();
    });
    connect(m_age, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            fillHistoryEventList();
    });
    // A choice by the user (mouse or keys) writes the event; refilling the list does not.
    connect(m_item, &QComboBox::activated, this, [this](int index) { chooseEvent(index); });
}

// Sets all texts in the current language and is also what fills the gender and age lists, so it
// has to run after buildAthletesPage and before a result can be added. It may run again at any
// time: the rows, edits and chosen positions stay.
void HistoryPage::retranslateAthletesPage()
{
    const Language l = language();
    m_athletes->setHeadings(
        {t(u"Van", u"Surname"), t(u"Naam", u"Name"), t(u"Geb Dat", u"Date OB"), QString(), u"Verw"_qs});
    m_athletes->setAccessibleName(t(u"Atlete", u"Athletes"));
    m_items->setHeadings({t(u"Item", u"Event"), t(u"Prestasie", u"Perform."), t(u"Plek", u"Plc"), t(u"Datum", u"Date"),
                          t(u"Byeenkoms", u"Meeting"), u"ItVerw"_qs, u"AtVerw"_qs, t(u"Tabel", u"Table"),
                          t(u"Span", u"Team")});
    m_items->setAccessibleName(t(u"Uitslae", u"Results"));
    {
        // The event names carry the language's gender letters: shown afresh, edits and all kept.
        ++m_filling;
        // Only the event text is replaced. Where the catalogue gives no name for the key, the text
        // already in the row stays.
        for (int r = 1; r < m_items->rows(); ++r) {
            // A row's key is its event's ItVerw; 0 while a new row has no event yet.
            if (const long long itVerw = m_items->rowKey(r); itVerw != 0)
                if (const auto name = historyEventName(m_data.events(), itVerw, l))
                    m_items->setTextMatrix(r, kResultEvent, *name);
        }
        --m_filling;
    }
    ui::setCaptions(language(),
                    {
                        {m_display, u"Ver&toon Atlete", u"Dis&play Athletes"},
                        {m_new, u"N&uut", u"&New"},
                        {m_delete, u"Skr&aap", u"&Delete"},
                        {m_join, u"&Koppel name", u"&Link names"},
                        {m_mark, u"&Merk/Ontmerk", u"&Mark/Unmark"},
                        {m_addItem, u"&Voeg Item By", u"&Add event"},
                        {m_removeItem, u"Verwyder &Item", u"Delete &event"},
                        {m_save, u"&Stoor Data", u"&Save"},
                        {m_eventFrame, u" Nuwe Item ", u" New Event "},
                        {m_genderCaption, u"Geslag", u"Gender"},
                        {m_ageCaption, u"Ouderdom", u"Age"},
                        {m_itemCaption, u"Item", u"Event"},
                    });
    {
        // The lists follow the language; the positions chosen stay.
        ++m_filling;
        // On the first call the lists are empty and the index is -1, which becomes 0: male and the
        // youngest age. clear() would lose the position, so it is read beforehand.
        const int g = std::max(0, m_gender->currentIndex());
        const int a = std::max(0, m_age->currentIndex());
        m_gender->clear();
        m_gender->addItems({t(u"Manlik", u"Male"), t(u"Vroulik", u"Female")});
        m_age->clear();
        // Position and age differ by 6: position 0 is age 6 and position 7 is age 13. Senior comes
        // straight after kOpenAgeCode - 1, so its position plus 6 is kOpenAgeCode itself.
        // fillHistoryEventList and addResult count on this, so a change to the first age must be
        // made there too.
        for (int age = 6; age < kOpenAgeCode; ++age)
            m_age->addItem(QString::number(age) + t(u" Jr", u" Yr"));
        m_age->addItem(u"Senior"_qs);
        m_gender->setCurrentIndex(g);
        m_age->setCurrentIndex(a);
        --m_filling;
    }
}

// The empty text is the mark column. Verw goes in twice, as text in the hidden column and as the
// row key by which the other methods find the athlete. m_filling is not raised here.
void HistoryPage::addAthleteRow(const HistoryAthlete &a)
{
    m_athletes->addRow({a.Van, a.Naam, a.GDatum, QString(), QString::number(a.Verw)}, a.Verw);
}

// Builds the caption from the grid, not from the register, so it follows names as they are typed.
// A birth date that can be read appears in one form, 1 May 2001 as (2001/05/01); one that cannot
// is shown just as it stands in the cell.
void HistoryPage::showAthleteCaption(int row)
{
    const QDate born = readGridDate(m_athletes->textMatrix(row, kAthleteBorn));
    m_current->setText(
        m_athletes->textMatrix(row, kAthleteSurname) + u", "_qs + m_athletes->textMatrix(row, kAthleteName) + u" ("_qs
        + (born.isValid() ? born.toString(u"yyyy/MM/dd"_qs) : m_athletes->textMatrix(row, kAthleteBorn)) + u")"_qs);
}

// Loads one athlete's results from the register and makes that athlete the one in m_shown, which
// adding and saving work on. A row outside the data rows, such as the heading or a failed search
// by key, leaves the view as it was.
void HistoryPage::showHistoryResults(int row)
{
    if (row < 1 || row >= m_athletes->rows())
        return;
    const long long verw = m_athletes->rowKey(row);
    showAthleteCaption(row);
    std::vector<HistoryResult> results;
    try {
        results = HistoryRegister(m_data.history()).results(verw);
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
    }
    const EventTables &events = m_data.events();
    // Without this bracket each cell filled in below would mark the page as edited.
    ++m_filling;
    {
        ui::Grid::Batch batch(m_items);
        m_items->clearRows();
        for (const HistoryResult &r : results) {
            // The definition gives the kind by which the performance is formatted; without one it
            // is formatted as a sprint. The name then becomes a question mark and the number, such
            // as "? 812". The row key keeps ItVerw, so a later save still refers to the same
            // event.
            const EventDefinition *d = events.definition(r.ItVerw);
            // An event gone from the catalogue still lists its result.
            const QString name =
                historyEventName(events, r.ItVerw, language()).value_or(u"? "_qs + QString::number(r.ItVerw));
            const int row = m_items->addRow(
                {name, formatPerformanceText(r.Pres, d ? d->kind() : EventKind::Sprint), QString::number(r.Plek),
                 r.Datum.isValid() ? r.Datum.toString(u"yyyy/MM/dd"_qs) : QString(), r.Baan, QString::number(r.ItVerw),
                 QString::number(verw), points::plainNumberText(r.Tabel), r.Span},
                r.ItVerw);
            m_items->setCellAlignment(row, kResultPerformance, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    --m_filling;
    // From here the view belongs to this athlete. m_resultRow is reset because it pointed into the
    // old list; until a row is picked, chooseEvent does nothing.
    m_shown = verw;
    m_resultRow = -1;
    m_unsaved->clear();
}

// Lists the catalogue's events for the chosen gender and age. m_eventNumbers is filled in step
// with the combo box, so position i in one is position i in the other; chooseEvent turns the
// user's choice into an event number through it.
void HistoryPage::fillHistoryEventList()
{
    // In the catalogue "S" stands for the male choice and "M" for the female one. The letter in a
    // displayed event name is another code, where M is male; addResult reads that one.
    const QString sm = m_gender->currentIndex() <= 0 ? u"S"_qs : u"M"_qs;
    const int age = std::max(0, m_age->currentIndex()) + 6;
    ++m_filling;
    m_item->clear();
    m_eventNumbers.clear();
    const EventTables &events = m_data.events();
    for (const EventDefinition &d : events.definitions()) {
        // Relays are left out, as are events whose Besk has no type among the event tables.
        if (d.isRelay() || d.SM != sm || d.Oud != age || !events.type(d.Besk))
            continue;
        m_item->addItem(*historyEventName(events, d.Nommer, language()));
        m_eventNumbers.push_back(d.Nommer);
    }
    // The first event is only preselected. The row gets an event when the user activates an entry,
    // and Qt sends activated even if that entry was already the current one.
    m_item->setCurrentIndex(m_eventNumbers.empty() ? -1 : 0);
    --m_filling;
}

// Takes in rows that are not saved yet, so when two athletes are added before a save, the second
// call sees the number of the first. An empty list gives 0.
long long HistoryPage::largestShownReference() const
{
    long long largest = 0;
    for (int r = 1; r < m_athletes->rows(); ++r)
        largest = std::max(largest, m_athletes->rowKey(r));
    return largest;
}

void HistoryPage::newAthlete()
{
    const int before = m_athletes->rows();
    long long verw = 0;
    // Past both the file and the list, so no number is handed out twice.
    if (!ui::guardedWrite(this, language(),
                          [&] { verw = HistoryRegister(m_data.history()).nextReference(largestShownReference()); }))
        return;
    // rows() counts the heading, so more than 2 means at least two athletes; the last one's birth
    // date is then the starting value for the new row.
    const QString born = before > 2 ? m_athletes->textMatrix(before - 1, kAthleteBorn) : u"01/01/2000"_qs;
    ++m_filling;
    // The athlete is in the grid only. The register gets the record when the row has been chosen
    // and saved.
    const int row = m_athletes->addRow({QString(), QString(), born, QString(), QString::number(verw)}, verw);
    --m_filling;
    // item() is Qt's own call and counts from 0, hence row - 1.
    m_athletes->scrollToItem(m_athletes->item(row - 1, kAthleteSurname));
    emit status(
        {u"'n Nuwe atleet (verwysing %1) is onderaan die lys bygevoeg: tik die name en stoor dit."_qs.arg(verw),
         u"A new athlete (reference %1) was added at the foot of the list: type the names and save it."_qs.arg(verw)});
}

QString HistoryPage::athleteName(int row) const
{
    return m_athletes->textMatrix(row, kAthleteSurname) + u", "_qs + m_athletes->textMatrix(row, kAthleteName);
}

// Reports why an action did nothing. The arguments are the closing clause in each language, so
// they start in lower case and end with a full stop: deleteAthlete's gives "Choose an athlete in
// the list first: nothing was deleted."
void HistoryPage::tellNoAthleteChosen(const char16_t *af, const char16_t *en)
{
    // An empty list is no list to choose from: say that the register holds no athletes.
    if (m_athletes->rows() <= 1) {
        const QString file = QDir::toNativeSeparators(m_data.history().path());
        emit status({u"Die geskiedenisregister (%1) het nog geen atlete nie: "_qs.arg(file) + QString::fromUtf16(af),
                     u"The history register (%1) holds no athletes yet: "_qs.arg(file) + QString::fromUtf16(en)});
        return;
    }
    emit status({u"Kies eers 'n atleet in die lys: "_qs + QString::fromUtf16(af),
                 u"Choose an athlete in the list first: "_qs + QString::fromUtf16(en)});
}

// Deletes from the register first and changes the grid only when that succeeded, so a failed write
// leaves the athlete in the list. The key and name are read beforehand, since the row is gone by
// the time its views are tidied up.
void HistoryPage::deleteAthlete()
{
    const int row = m_athletes->currentDataRow();
    if (row < 1) {
        tellNoAthleteChosen(u"niks is geskrap nie.", u"nothing was deleted.");
        return;
    }
    const long long verw = m_athletes->rowKey(row);
    const QString name = athleteName(row);
    if (!ui::guardedWrite(this, language(), [&] { HistoryRegister(m_data.history()).deleteAthlete(verw); }))
        return;
    const QString file = QDir::toNativeSeparators(m_data.history().path());
    emit status({u"%1 en sy uitslae is uit %2 geskrap."_qs.arg(name, file),
                 u"%1 and the athlete's results were deleted from %2."_qs.arg(name, file)});
    // The results in view belong to nobody now: a later save must not bring the athlete back.
    if (m_shown == verw) {
        ++m_filling;
        m_items->clearRows();
        --m_filling;
        m_current->clear();
        m_shown.reset();
        m_unsaved->clear();
    }
    // Removing the current row can make a neighbour current. With m_filling raised that does not
    // load the neighbour's results; m_shown stays empty until the user chooses a row.
    ++m_filling;
    m_athletes->removeRowAt(row);
    --m_filling;
}

// Gives the results of one marked athlete to another and drops the emptied row. Position in the
// list decides who is kept, not the order of marking: with marks on rows 7 and 3, row 3 is the
// keeper and row 7 goes.
void HistoryPage::joinHistoryNames()
{
    std::vector<int> marked;
    // The search stops at the second mark, so further marks are ignored and stay in place.
    for (int r = 1; r < m_athletes->rows() && marked.size() < 2; ++r)
        if (m_athletes->textMatrix(r, kAthleteMark) == kX)
            marked.push_back(r);
    if (marked.size() < 2) {
        emit status({u"Merk eers twee atlete met 'n \"x\": die eerste kry die uitslae van die tweede. Niks is "
                     u"gekoppel nie."_qs,
                     u"Mark two athletes with an \"x\" first: the first takes the results of the second. Nothing "
                     u"was linked."_qs});
        return;
    }
    // Keys and names are read before anything is removed, as row numbers serve only while the list
    // is unchanged.
    const long long keeper = m_athletes->rowKey(marked[0]);
    const long long duplicate = m_athletes->rowKey(marked[1]);
    const auto fullName = [this](int row) {
        return m_athletes->textMatrix(row, kAthleteSurname) + u", "_qs + m_athletes->textMatrix(row, kAthleteName);
    };
    const QString keeperName = fullName(marked[0]);
    const QString duplicateName = fullName(marked[1]);
    if (!ui::guardedWrite(this, language(),
                          [&] { HistoryRegister(m_data.history()).joinHistoryNames(keeper, duplicate); }))
        return;
    emit status({u"Name gekoppel: die uitslae van %1 behoort nou aan %2."_qs.arg(duplicateName, keeperName),
                 u"Names linked: the results of %1 now belong to %2."_qs.arg(duplicateName, keeperName)});
    ++m_filling;
    m_athletes->removeRowAt(marked[1]);
    --m_filling;
    // The duplicate's results now belong to the keeper: show them there.
    if (m_shown == duplicate || m_shown == keeper)
        showHistoryResults(m_athletes->findRowByKey(keeper));
}

// Turns all marks on or off together. The toggle is the page's own and does not look at the rows,
// so marks set one by one are overwritten.
void HistoryPage::markAll()
{
    m_markToggle = !m_markToggle;
    // Marks are no edits: the batch's closing notice must not read as a typed name.
    ++m_filling;
    ui::setMarks(m_athletes, kAthleteMark, [this](int) { return m_markToggle; });
    --m_filling;
    // One less than rows(), which includes the heading.
    const int athletes = m_athletes->rows() - 1;
    if (athletes < 1)
        tellNoAthleteChosen(u"daar is niks om te merk nie.", u"there is nothing to mark.");
    else if (m_markToggle)
        emit status({u"Al %1 atlete is gemerk."_qs.arg(athletes), u"All %1 athletes are marked."_qs.arg(athletes)});
    else
        emit status({u"Die merke van al %1 atlete is verwyder."_qs.arg(athletes),
                     u"The marks of all %1 athletes were removed."_qs.arg(athletes)});
}

// Adds an empty result for the athlete in m_shown, fills in what can be guessed, and opens the
// event chooser on it. The row lives in the grid until a save; its event comes from chooseEvent.
void HistoryPage::addResult()
{
    if (!m_shown) {
        tellNoAthleteChosen(u"daar is geen atleet om 'n item by te voeg nie.",
                            u"there is no athlete to add an event to.");
        return;
    }
    const int row = m_items->addRow({});
    m_resultRow = row;
    ++m_filling;
    // The first result has no row to copy from, so place 1 and the date and description of the
    // meeting settings are used. Later rows repeat place, date, meeting and team from the row
    // above, which suits entering several results of one meeting.
    if (row == 1) {
        m_items->setTextMatrix(row, kResultPlace, u"1"_qs);
        m_items->setTextMatrix(row, kResultDate, m_data.settings().Datum.toString(u"yyyy/MM/dd"_qs));
        m_items->setTextMatrix(row, kResultMeeting, m_data.settings().Opm);
    } else {
        for (int c : {kResultPlace, kResultDate, kResultMeeting, kResultTeam})
            m_items->setTextMatrix(row, c, m_items->textMatrix(row - 1, c));
        // The list's preset comes from the suffix of the event above: " (S-13)", " (Mans)".
        const QString above = m_items->textMatrix(row - 1, kResultEvent);
        // Eight characters hold a suffix such as " (S-13)" and one character before it. The
        // bracket is then at position 2, the letter at 3, and the number begins at 5, which is p +
        // 3.
        const QString tail = above.right(8);
        const qsizetype p = tail.indexOf(u'(');
        int gender = 1;
        int age = 0;
        if (p >= 0) {
            const QChar letter = p + 1 < tail.size() ? tail[p + 1] : QChar();
            const bool english = language() == Language::English;
            // The letters depend on the language of the display: M is male in both, B only in
            // English and S only in Afrikaans. Any other letter selects female, position 1.
            gender = (english ? (letter == u'B' || letter == u'M') : (letter == u'M' || letter == u'S')) ? 0 : 1;
            const int a = int(leadingNumber(tail.mid(p + 3)));
            // For " (S-13)" a is 13 and the position 7, which fillHistoryEventList turns back into
            // age 13. The upper bound keeps a larger number on the last entry, Senior.
            age = a > 5 ? std::min(a - 6, m_age->count() - 1) : 0;
        }
        m_gender->setCurrentIndex(gender);
        m_age->setCurrentIndex(age);
    }
    --m_filling;
    m_items->setCellAlignment(row, kResultPerformance, Qt::AlignRight | Qt::AlignVCenter);
    // The two positions were set with m_filling raised, so their own handlers did not refill the
    // list. This one call serves both, and also the case where neither position changed.
    fillHistoryEventList();
    ++m_filling;
    m_items->setCurrentDataRow(row, kResultPerformance);
    --m_filling;
    m_eventFrame->setVisible(true);
    m_gender->setFocus();
    m_unsaved->setDirty();
    // Looked up by key, because the highlighted row need not be the athlete whose results are in
    // view.
    const QString name = athleteName(m_athletes->findRowByKey(*m_shown));
    emit status(
        {u"Nuwe uitslag %1 vir %2: kies die item en tik die prestasie; Stoor hou dit."_qs.arg(row).arg(name),
         u"New result %1 for %2: choose the event and type the performance; Save keeps it."_qs.arg(row).arg(name)});
}

// Writes the chosen event into the row held in m_resultRow. An index outside m_eventNumbers clears
// the event and sets the key to 0, the mark of a row without an event.
void HistoryPage::chooseEvent(int index)
{
    if (m_resultRow < 1 || m_resultRow >= m_items->rows() || !m_shown)
        return;
    const bool chosen = index >= 0 && index < int(m_eventNumbers.size());
    m_items->setTextMatrix(m_resultRow, kResultEvent, chosen ? m_item->itemText(index) : QString());
    m_items->setTextMatrix(m_resultRow, kResultEventRef,
                           chosen ? QString::number(m_eventNumbers[size_t(index)]) : QString());
    // The key is what saveHistoryAthlete reads as the event number; the hidden text column alone
    // would not change the saved result.
    m_items->setRowKey(m_resultRow, chosen ? m_eventNumbers[size_t(index)] : 0);
    m_items->setTextMatrix(m_resultRow, kResultAthleteRef, QString::number(*m_shown));
    // Points belong to an event, so those of the former one do not carry over.
    m_items->setTextMatrix(m_resultRow, kResultPoints, u"0"_qs);
    m_unsaved->setDirty();
}

// Takes the row out of the grid only. The register follows at the next save, which hands over the
// list as it then stands.
void HistoryPage::removeResult()
{
    const int row = m_items->currentDataRow();
    if (row < 1) {
        if (!m_shown)
            tellNoAthleteChosen(u"niks is verwyder nie.", u"nothing was removed.");
        else
            emit status({u"Kies eers 'n uitslag in die lys: niks is verwyder nie."_qs,
                         u"Choose a result in the list first: nothing was removed."_qs});
        return;
    }
    const QString event = m_items->textMatrix(row, kResultEvent);
    m_items->removeRowAt(row);
    // Set after the removal, because that can move the current row and so put a new number in
    // m_resultRow.
    m_resultRow = -1;
    m_unsaved->setDirty();
    emit status({u"Uitslag %1 (%2) is uit die lys verwyder; Stoor hou die lys so."_qs.arg(row).arg(event),
                 u"Result %1 (%2) was removed from the list; Save keeps the list so."_qs.arg(row).arg(event)});
}

// Writes the athlete in m_shown with the whole result list in view. False means the write failed;
// having nothing to save counts as success, so a caller can go on.
bool HistoryPage::saveHistoryAthlete()
{
    if (!m_data.isOpen())
        return true;
    // The athlete whose results are in view, whichever row is highlighted now.
    const int row = m_shown ? m_athletes->findRowByKey(*m_shown) : -1;
    if (row < 1) {
        tellNoAthleteChosen(u"daar is niks om te stoor nie.", u"there is nothing to save.");
        return true;
    }
    HistoryAthlete a;
    a.Verw = *m_shown;
    a.Van = m_athletes->textMatrix(row, kAthleteSurname).trimmed();
    a.Naam = m_athletes->textMatrix(row, kAthleteName).trimmed();
    // The typed date is read and written out again, so the register gets its own date form
    // whatever way it was typed.
    a.GDatum = registerDateText(readGridDate(m_athletes->textMatrix(row, kAthleteBorn)));
    std::vector<HistoryResult> results;
    // The results are rebuilt from the cells, so whatever was typed there is what gets saved. The
    // event number comes from the row key.
    for (int r = 1; r < m_items->rows(); ++r)
        results.push_back({m_items->rowKey(r), readGridDate(m_items->textMatrix(r, kResultDate)),
                           (long long)leadingNumber(m_items->textMatrix(r, kResultPlace)),
                           points::readPerformance(m_items->textMatrix(r, kResultPerformance),
                                                   points::TextReading::SeparatorsFraction)
                               .value,
                           m_items->textMatrix(r, kResultMeeting), m_items->textMatrix(r, kResultTeam),
                           leadingNumber(m_items->textMatrix(r, kResultPoints))});
    // On failure the grid and the unsaved state are left alone, so the edits are still there for
    // another try.
    if (!ui::guardedWrite(this, language(), [&] { HistoryRegister(m_data.history()).saveHistoryAthlete(a, results); }))
        return false;
    ++m_filling;
    // Puts the trimmed names back so the list agrees with what was stored. With m_filling raised
    // this does not count as a new edit.
    m_athletes->setTextMatrix(row, kAthleteSurname, a.Van);
    m_athletes->setTextMatrix(row, kAthleteName, a.Naam);
    --m_filling;
    m_unsaved->clear();
    const QString file = QDir::toNativeSeparators(m_data.history().path());
    emit status({u"%1 met %2 uitslae is in %3 gestoor."_qs.arg(athleteName(row)).arg(results.size()).arg(file),
                 u"%1 with %2 results was saved in %3."_qs.arg(athleteName(row)).arg(results.size()).arg(file)});
    return true;
}

} // namespace dovrin::utilities
