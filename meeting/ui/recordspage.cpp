/*
 * Lists the records improved or equalled at a meeting and writes the marked ones, and holds the
 * panel for updating a record holder. On RecordsPage, fillSets reads the record sets, list finds
 * the rows for the chosen set, clicks and markAll set the marks, and write stores the rows marked.
 * The marks live in m_setGrid and m_rows; the grids only display them. RecordHolderFrame keeps its
 * data in m_panel from open until save or cancel, and without that data a save writes nothing.
 */
#include "meeting/ui/recordspage.h"

#include "meeting/ui/controls.h"

#include "meeting/domain/capture.h"
#include "common/ui/busycursor.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dovrin::meeting {

namespace {

/// The column of `column` in the sets grid's slot `slot`: each slot holds a set's columns side by side.
int setColumn(int slot, int column) { return slot * recordSetColumn::Count + column; }

// Every grid here holds marks, so Space ticking is switched on for all of them in one place.
ui::Grid *grid(QWidget *parent, const QString &name, int cols)
{
    auto *g = namedGrid(parent, name, cols);
    g->setSpaceTicks(true);
    return g;
}

} // namespace

// ---------------------------------------------------------------- records page

RecordsPage::RecordsPage(CaptureSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *outer = new QVBoxLayout(this);
    m_frame = ui::named<QGroupBox>(u"fraRekUp"_qs, this);
    outer->addWidget(m_frame);
    auto *v = new QVBoxLayout(m_frame);
    auto *top = new QHBoxLayout;
    // One grid row holds several sets side by side, so the width is slots times columns per set.
    // Slot 0 starts at column 0 and slot 1 at recordSetColumn::Count, as setColumn works out.
    m_setsGrid = grid(m_frame, u"flxRekStel"_qs, RecordSetGrid::kSlots * recordSetColumn::Count);
    for (int s = 0; s < RecordSetGrid::kSlots; ++s) {
        m_setsGrid->setColWidth(setColumn(s, recordSetColumn::Mark), 24);
        m_setsGrid->setColWidth(setColumn(s, recordSetColumn::Name), 140);
        m_setsGrid->setColHidden(setColumn(s, recordSetColumn::Number), true);
    }
    m_setsGrid->setMaximumHeight(150);
    top->addWidget(m_setsGrid, 1);
    m_setFrame = ui::named<QGroupBox>(u"Frame5"_qs, m_frame);
    ui::namedColumn(m_setFrame, u"otRStel%1"_qs, 2, m_which.data());
    // Checked before the toggled handlers are connected, so building the page does not read the
    // database; the sets are first read when fillSets is called from outside.
    m_which[0]->setChecked(true);
    top->addWidget(m_setFrame);
    v->addLayout(top);
    m_new = grid(m_frame, u"flxRekNuut"_qs, improvedRecordColumn::Count);
    m_new->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These columns are hidden, not left out, so cells() and the headings keep one entry for each
    // column constant.
    m_new->setColHidden(improvedRecordColumn::Event, true);
    m_new->setColHidden(improvedRecordColumn::SetNumber, true);
    v->addWidget(m_new, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : ui::addCommands(
             m_frame, nullptr, {{&m_read, u"cmdRekLees"}, {&m_mark, u"cmdRekMerk"}, {&m_writeButton, u"cmdRekWysig"}}))
        buttons->addWidget(b);
    buttons->addStretch();
    v->addLayout(buttons);

    // The click changes m_setGrid and the whole grid is drawn from it again, so a mark that toggle
    // changed in another cell shows too.
    ui::tickOnClick(m_setsGrid, [this](int row, int col) {
        m_setGrid.toggle(row, col);
        showSets();
    });
    // Grid row 1 shows m_rows[0], because row 0 holds the headings; clicks outside the listed rows
    // are ignored. The column plays no part, and only the mark cell is written again.
    ui::tickOnClick(m_new, [this](int row, int) {
        if (row < 1 || row > int(m_rows.size()))
            return;
        m_rows[size_t(row - 1)].marked = !m_rows[size_t(row - 1)].marked;
        m_new->setTextMatrix(row, improvedRecordColumn::Mark,
                             m_rows[size_t(row - 1)].cells().at(improvedRecordColumn::Mark));
    });
    m_which[0]->setProperty("activeOnly", true);
    for (QRadioButton *r : m_which)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice fires toggled twice, once for the button going off and once for
            // the one going on; only the second fills the grid. The fill is forced because the
            // sets on file may be unchanged while the choice of which to show is not.
            if (on)
                fillSets(true);
        });
    connect(m_read, &QPushButton::clicked, this, [this] { list(); });
    connect(m_mark, &QPushButton::clicked, this, [this] { markAll(); });
    connect(m_writeButton, &QPushButton::clicked, this, [this] { write(); });
}

QString RecordsPage::t(const char16_t *af, const char16_t *en) const
{
    // Any language other than English gets the Afrikaans text.
    return QString::fromUtf16(m_language == Language::English ? en : af);
}

void RecordsPage::fillSets(bool force)
{
    if (!m_session.data.hasMeeting())
        return;
    // Read into a local list first, so a failed read leaves the sets shown and their marks
    // untouched.
    std::vector<db::records::RecordSetRow> sets;
    try {
        sets = db::records::readRecordSets(m_session.data.meeting(), db::records::SetOrder::Stored);
    } catch (const db::Error &e) {
        ui::showError(this, m_language, e);
        return;
    }
    const auto same = [](const std::vector<db::records::RecordSetRow> &a,
                         const std::vector<db::records::RecordSetRow> &b) {
        // Passing both ends of both lists makes a difference in length count as a change too, such
        // as a set added at the end.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const db::records::RecordSetRow &x, const db::records::RecordSetRow &y) {
                              return x.Verw == y.Verw && x.Naam == y.Naam && x.active == y.active;
                          });
    };
    // Unchanged sets are not filled again, so the user's marks survive a return to the page.
    // m_setsRead tells a first read from a later one; without it a first read that found no sets
    // would equal the empty m_sets and the grid would never be set up.
    if (!force && m_setsRead && same(sets, m_sets))
        return;
    m_sets = std::move(sets);
    m_setsRead = true;
    // The first option button limits the grid to the active sets; m_sets itself keeps them all.
    m_setGrid.fill(m_sets, m_which[0]->isChecked());
    showSets();
}

void RecordsPage::showSets()
{
    const ui::Grid::Batch batch(m_setsGrid);
    // One row more than the data, for the heading row 0.
    m_setsGrid->setRows(m_setGrid.dataRows() + 1);
    for (int r = 1; r <= m_setGrid.dataRows(); ++r)
        for (int s = 0; s < RecordSetGrid::kSlots; ++s) {
            // Null for a slot with no set. Its cells are still written, as empty texts, so nothing
            // of an earlier, longer list remains.
            const db::records::RecordSetRow *set = m_setGrid.at(r, s);
            // Three states: x for a marked set, a blank for an unmarked one, and an empty text
            // where there is no set.
            m_setsGrid->setTextMatrix(r, setColumn(s, recordSetColumn::Mark),
                                      set ? (m_setGrid.marked(r, s) ? u"x"_qs : u" "_qs) : QString());
            m_setsGrid->setTextMatrix(r, setColumn(s, recordSetColumn::Name), set ? set->Naam : QString());
            m_setsGrid->setTextMatrix(r, setColumn(s, recordSetColumn::Number),
                                      set ? QString::number(set->Verw) : QString());
        }
}

void RecordsPage::showRows()
{
    ui::fillRows(m_new, m_rows, [](const auto &row) { return row.cells(); });
    m_new->resizeColumnsToContents();
}

void RecordsPage::list()
{
    if (!m_session.data.hasMeeting())
        return;
    // Not forced: sets changed on file since the last read are picked up, while unchanged ones
    // keep the mark that chosen() needs.
    fillSets();
    const db::records::RecordSetRow *set = m_setGrid.chosen();
    if (!set) {
        ui::inform(this, m_language, t(u"Merk eers 'n rekordstel.", u"Mark a record set first."));
        return;
    }
    const ui::BusyCursor busy;
    // On an error the rows listed before stay in place, together with the set name that belongs to
    // them.
    try {
        m_rows = listImprovedRecords(m_session, set->Verw);
    } catch (const db::Error &e) {
        ui::showError(this, m_language, e);
        return;
    }
    // Taken over only after the rows were read, because this name heads the column of current
    // records and must match the rows below it.
    m_setName = set->Naam;
    // Puts the new set name into the headings before showRows fits the columns to their contents.
    retranslate(m_language);
    showRows();
    if (!m_rows.empty())
        m_new->setCurrentDataRow(1, improvedRecordColumn::Mark);
    // The status callback is optional; the list itself is complete without it.
    if (!m_status)
        return;
    // The count is filled in before the name, so a percent sign in a set name cannot be taken for
    // a placeholder. Three rows of a set called Senior give "3 record(s) of Senior improved or
    // equalled".
    const auto found = m_rows.size();
    m_status(found == 0
                 ? BiText{u"Geen rekord van %1 is by hierdie byeenkoms verbeter of geëwenaar nie"_qs.arg(m_setName),
                          u"No record of %1 was improved or equalled at this meeting"_qs.arg(m_setName)}
                 : BiText{u"%1 rekord(s) van %2 verbeter of geëwenaar"_qs.arg(found).arg(m_setName),
                          u"%1 record(s) of %2 improved or equalled"_qs.arg(found).arg(m_setName)});
}

void RecordsPage::markAll()
{
    // m_nextMarks says what the coming press does and flips with each press. When it is true and 3
    // rows are listed, all 3 become marked, whatever was clicked singly, and the button then
    // offers to select none.
    const bool marking = m_nextMarks;
    for (ImprovedRecord &r : m_rows)
        r.marked = marking;
    m_nextMarks = !m_nextMarks;
    // Called for the button's caption, which depends on m_nextMarks.
    retranslate(m_language);
    showRows();
    if (!m_status)
        return;
    const auto rows = m_rows.size();
    if (rows == 0)
        m_status({u"Geen rekords is gelys nie: druk eers \"Kry Rekords\"; niks is gemerk nie"_qs,
                  u"No records are listed: press \"Get Records\" first; nothing was marked"_qs});
    else if (rows == 1)
        m_status(marking
                     ? BiText{u"Die een rekord is gemerk om geskryf te word"_qs,
                              u"The one record is marked to be written"_qs}
                     : BiText{u"Die een rekord is nie meer gemerk nie"_qs, u"The one record is no longer marked"_qs});
    else if (marking)
        m_status({u"Al %1 rekords is gemerk om geskryf te word"_qs.arg(rows),
                  u"All %1 records are marked to be written"_qs.arg(rows)});
    else
        m_status({u"Geen van die %1 rekords is nog gemerk nie"_qs.arg(rows),
                  u"None of the %1 records is marked any longer"_qs.arg(rows)});
}

void RecordsPage::write()
{
    // none_of is true for an empty list as well, so this covers both nothing listed and nothing
    // marked; the message then tells the two apart. Rows come only from list(), which needs a
    // meeting, so past this check one has been open.
    if (std::none_of(m_rows.begin(), m_rows.end(), [](const ImprovedRecord &r) { return r.marked; })) {
        ui::inform(this, m_language,
                   m_rows.empty()
                       ? t(u"Geen rekords is gelys nie: druk eers \"Kry Rekords\". Niks is geskryf nie.",
                           u"No records are listed: press \"Get Records\" first. Nothing was written.")
                       : t(u"Geen rekord is gemerk nie: merk die rekords wat geskryf moet word. Niks is geskryf nie.",
                           u"No record is marked: mark the records to be written. Nothing was written."));
        return;
    }
    try {
        // All the rows are handed over, with their marks telling which to write.
        writeMarkedRecords(m_session.data.meeting(), m_rows);
    } catch (const db::Error &e) {
        ui::showError(this, m_language, e, t(u"Die rekords is nie opgedateer nie.", u"The records were not updated."));
        return;
    }
    ui::inform(this, m_language, t(u"Rekords is opgedateer.", u"All marked records updated."));
}

void RecordsPage::retranslate(Language l)
{
    // Kept for later messages; list and markAll also pass it back in to renew the captions in the
    // same language.
    m_language = l;
    m_frame->setTitle(t(u" Rekords verbeter", u"Records Improved/Equaled "));
    m_setFrame->setTitle(t(u" Rekordstelle ", u"Record sets"));
    m_which[0]->setText(t(u"Slegs &aktiewe rekords.", u"&Only active record sets"));
    m_which[1]->setText(t(u"Alle &beskikbare rekords.", u"All a&vailable record sets"));
    // Three headings for each slot, in the order of the set's columns: mark, name and number. The
    // hidden number column needs its entry too, or the headings of the next slot would shift.
    QStringList setHeadings;
    for (int s = 0; s < RecordSetGrid::kSlots; ++s)
        setHeadings << QString() << t(u"Stel Naam", u"Set Name") << u"Nom"_qs;
    m_setsGrid->setHeadings(setHeadings);
    m_setsGrid->setAccessibleName(t(u"Rekordstelle", u"Record sets"));
    m_new->setAccessibleName(t(u"Rekords verbeter", u"Records improved"));
    // Hidden columns have their headings here as well. The column of current records is headed by
    // the name of the set once one has been listed.
    m_new->setHeadings({QString(), t(u"Ges", u"Gen"), t(u"Oud", u"Age"), t(u"Item", u"Event"),
                        m_setName.isEmpty() ? t(u"Huidig", u"Current") : m_setName, t(u"Nuut", u"New"),
                        t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Tabel", u"Table"), u"Verw"_qs,
                        t(u"Datum", u"Date"), t(u"Span", u"Team"), t(u"Plek", u"Track"), t(u"Jaar", u"Year")});
    m_new->resizeColumnsToContents();
    m_read->setText(t(u"&Kry Rekords", u"&Get Records"));
    // The caption names what the next press will do, not the state the marks are in now.
    m_mark->setText(m_nextMarks ? t(u"&Merk almal", u"&Select All") : t(u"&Merk geen", u"&Select None"));
    m_writeButton->setText(t(u"&Skryf nuwe rekords", u"&Write new records"));
    for (QPushButton *b : {m_read, m_mark, m_writeButton})
        b->setToolTip(u"Wys rekords verbeter"_qs);
}

// ---------------------------------------------------------------- record holder panel

RecordHolderFrame::RecordHolderFrame(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(u"fraRekOp"_qs);
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    m_sets = grid(this, u"flxHrek"_qs, holderSetColumn::Count);
    m_sets->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sets->setColHidden(holderSetColumn::SetNumber, true);
    m_sets->setColHidden(holderSetColumn::Index, true);
    m_sets->setMaximumHeight(130);
    v->addWidget(m_sets);
    m_dataCaption = new QLabel(this);
    v->addWidget(m_dataCaption);
    m_data = grid(this, u"flxNRek"_qs, holderDataColumn::Count);
    m_data->horizontalHeader()->hide();
    // Row 0 is the heading row, hidden with the header above; rows 1 to 7 hold the seven captions
    // and values.
    m_data->setRows(8);
    m_data->verticalHeader()->setDefaultSectionSize(m_data->fontMetrics().height() + 4);
    // Fixed so that all seven rows show without scrolling. With a font height of 16 and a frame of
    // 1, a row is 20 high and the grid 7 * 20 + 2 + 2 = 144.
    m_data->setFixedHeight(m_data->verticalHeader()->defaultSectionSize() * 7 + 2 * m_data->frameWidth() + 2);
    v->addWidget(m_data);
    auto *buttons = new QHBoxLayout;
    m_save = ui::named<QPushButton>(u"cmdRStoor"_qs, this);
    m_cancel = ui::named<QPushButton>(u"cmdREnd"_qs, this);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    v->addLayout(buttons);
    // The frame stays hidden until open() has data to show.
    hide();

    ui::tickOnClick(m_sets, [this](int row, int) { toggle(row); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Dropping the data as well as hiding the frame makes sure a later save() has nothing to
        // write.
        m_panel.reset();
        hide();
    });
}

QString RecordHolderFrame::t(const char16_t *af, const char16_t *en) const
{
    return QString::fromUtf16(m_language == Language::English ? en : af);
}

void RecordHolderFrame::toggle(int row)
{
    // Without panel data there is nothing to mark, and row 0 is the heading. Row 1 stands for the
    // first set.
    if (!m_panel || row < 1 || row > int(m_panel->sets.size()))
        return;
    // A reference into the panel data, so the mark is changed where saveRecordHolder gets it from;
    // the grid cell only follows. Other sets keep their marks, so several can be ticked.
    bool &mark = m_panel->sets[size_t(row - 1)].marked;
    mark = !mark;
    m_sets->setTextMatrix(row, holderSetColumn::Mark, mark ? u"X"_qs : QString());
}

void RecordHolderFrame::open(const CaptureSession &session)
{
    try {
        m_panel = storeNewRecords(session);
    } catch (const db::Error &e) {
        ui::showError(this, m_language, e);
        return;
    }
    // No panel data means nothing to offer, so the frame is not shown.
    if (!m_panel)
        return;
    {
        // The batch ends with this block, before the columns are measured further down.
        const ui::Grid::Batch batch(m_sets);
        m_sets->setRows(int(m_panel->sets.size()) + 1);
        for (size_t i = 0; i < m_panel->sets.size(); ++i) {
            const auto &s = m_panel->sets[i];
            // The texts follow the order of the headings in retranslate: name, symbol, current
            // record, mark, and then the two hidden columns for the set's number and its index.
            m_sets->setRowTexts(int(i) + 1,
                                {s.Naam, s.Simb, s.current, QString(), QString::number(s.Verw), QString::number(i)});
        }
    }
    // Writes the captions beside the values, so it comes before the columns are fitted to their
    // contents.
    retranslate(m_language);
    // Value 0 goes to grid row 1, beside the record caption, and value 6 to row 7, beside the
    // track.
    for (int r = 0; r < 7; ++r)
        m_data->setTextMatrix(r + 1, holderDataColumn::Value, m_panel->data.value(r));
    m_sets->resizeColumnsToContents();
    m_data->resizeColumnsToContents();
    show();
    raise();
    m_sets->setFocus();
}

bool RecordHolderFrame::save(db::Database &meeting)
{
    // Without panel data nothing is written and the result is still true, so a caller can go on
    // when the frame was never opened or was cancelled.
    if (m_panel) {
        try {
            saveRecordHolder(meeting, *m_panel);
        } catch (const db::Error &e) {
            ui::showError(this, m_language, e, t(u"Die rekord is nie opgedateer nie.", u"The record was not updated."));
            // The panel data and the frame stay as they are, so the ticks are kept and the user
            // can try again or cancel.
            return false;
        }
    }
    m_panel.reset();
    hide();
    return true;
}

void RecordHolderFrame::retranslate(Language l)
{
    m_language = l;
    setTitle(t(u" Rekord opdatering ", u" Record update "));
    m_sets->setHeadings(
        {t(u"Stelnaam", u"Set name"), t(u"Simb", u"Abr"), t(u"Huidige", u"Current"), QString(), u"Verw"_qs, u"abs"_qs});
    m_dataCaption->setText(t(u"Nuwe Data", u"New Data"));
    // Both lists must keep the order of the panel's data values, because open() puts value r on
    // the same row as caption r.
    const char16_t *af[] = {u"Rekord", u"Naam", u"Van", u"Span", u"Datum", u"Jaar", u"Baan"};
    const char16_t *en[] = {u"Record", u"Name", u"Surname", u"Team", u"Date", u"Year", u"Track"};
    for (int r = 0; r < 7; ++r)
        m_data->setTextMatrix(r + 1, holderDataColumn::Caption, t(af[r], en[r]));
    ui::setCaptions(l,
                    {
                        {m_save, u"Opdateer", u"Update", u"Dateer rekord op", u"Save new record data"},
                        {m_cancel, u"Kanselleer", u"Cancel", u"Kanselleer sonder opdatering", u"Cancel without saving"},
                    });
}

} // namespace dovrin::meeting
