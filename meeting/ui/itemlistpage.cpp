// The "Itemlys" page: the meeting's items and the result of the one loaded.
#include "meeting/ui/meetingform.h"

#include "meeting/ui/controls.h"
#include "meeting/ui/roundpages.h"

#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/grid.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace dovrin::meeting {

namespace {

// Background of the event, level and "In" cells of items whose Invoer is filled.
const QColor kFlood(190, 220, 255);
// Background of the number cell of the current item, in m_items and m_itemNumbers alike.
const QColor kCurrent(255, 170, 170);

} // namespace

// Creates the widgets and connects them, but leaves headings and captions to
// retranslateItemListPage and the rows to showItemList.
void MeetingForm::buildItemListPage(QWidget *page)
{
    auto *l = new QGridLayout(page);
    m_items = rowGrid(page, u"flxILys"_qs, 17);
    // Columns 8 to 16 carry the item's raw fields, from Verw to Jaar. They are filled like the
    // others but not displayed, so the count of 17 must agree with the texts in showItemList and
    // with the headings.
    for (int c = 8; c <= 16; ++c)
        m_items->setColHidden(c, true);
    m_results = rowGrid(page, u"flxUitslag"_qs, resultColumn::Count);
    m_results->setColHidden(resultColumn::FirstName, true);
    m_results->setColHidden(resultColumn::Surname, true);
    m_itemHeading1 = ui::named<QLabel>(u"lblHitem1"_qs, page);
    l->addWidget(m_items, 0, 0, 3, 1);
    l->addWidget(m_itemHeading1, 0, 1);
    l->addWidget(m_results, 1, 1);
    m_listOptions = ui::named<QGroupBox>(u"fraIlysOpsies"_qs, page);
    auto *o = new QHBoxLayout(m_listOptions);
    for (int i = 0; i < 3; ++i) {
        m_het[i] = ui::named<QRadioButton>(u"OptHET%1"_qs.arg(i), m_listOptions);
        o->addWidget(m_het[i]);
        connect(m_het[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the button being switched off, hence the test of on.
            // m_timing[i] is tested at the time of the click because it may not be set. Checking a
            // button that is already checked emits nothing, so passing the choice on ends there.
            if (on && m_timing[i])
                m_timing[i]->setChecked(true);
        });
    }
    for (QPushButton *b :
         ui::addCommands(m_listOptions, nullptr,
                         {{&m_nameOrder, u"cmdRuil"}, {&m_complete, u"cmdVoltooi"}, {&m_reset, u"cmdHerstel"}}))
        o->addWidget(b);
    m_helpButtons[0] = ui::named<QPushButton>(u"cmdHelp0"_qs, m_listOptions);
    o->addWidget(m_helpButtons[0]);
    m_resetFrame = ui::named<QFrame>(u"fraHerstel"_qs, m_listOptions);
    auto *rf = new QHBoxLayout(m_resetFrame);
    for (QPushButton *b :
         ui::addCommands(m_resetFrame, nullptr, {{&m_resetThis, u"cmdHerHierdie"}, {&m_resetAll, u"cmdHerAlle"}}))
        rf->addWidget(b);
    // Appears when m_reset is pressed; either of its two buttons puts it away again.
    m_resetFrame->hide();
    o->addWidget(m_resetFrame);
    l->addWidget(m_listOptions, 2, 1);

    followItemRow(m_items);
    connect(m_nameOrder, &QPushButton::clicked, this, [this] {
        m_session.swapNameOrder();
        showGrids();
        // Read after the swap, so the message names the order now in force.
        showStatus(m_session.surnameFirst
                       ? BiText{u"Die atlete staan nou as Van, Naam"_qs, u"The athletes now read Surname, Name"_qs}
                       : BiText{u"Die atlete staan nou as Naam, Van"_qs, u"The athletes now read Name, Surname"_qs});
    });
    connect(m_complete, &QPushButton::clicked, this, [this] {
        const int row = m_items->currentDataRow();
        // Row 0 is the heading and items count from 1, so row 3 stands for items[2]. Anything
        // outside that range means no item is chosen.
        if (row < 1 || row > int(m_session.items.size())) {
            showStatus({u"Voltooi: kies eers 'n item in die lys; niks is gemerk nie"_qs,
                        u"Set: choose an event in the list first; nothing was marked"_qs});
            return;
        }
        // The item chosen on the list shown, wherever the programme on file puts it now.
        const ItemListRow chosen = m_session.items[size_t(row - 1)];
        // The list may differ after this call, which is why the item was copied rather than
        // referenced. It is then found again by Verw and UVlak: an item chosen at row 4 that now
        // stands at row 5 gives now = 5 and is read from items[4].
        followProgramme();
        const int now = m_session.itemRowOf(chosen.Verw, chosen.UVlak);
        if (now == 0)
            return; // named as gone
        const QString number = m_session.items[size_t(now - 1)].number;
        // Noted before the mark is written, since afterwards a filled Invoer would not tell
        // whether the mark is new.
        const bool already = !m_session.items[size_t(now - 1)].Invoer.trimmed().isEmpty();
        const WriteResult r = m_session.markItemCompleted(now);
        reportWrite(r);
        showItemList();
        // Only a successful write gets this message, so the report of a failure is not replaced by
        // it. The list is redrawn in both cases.
        if (r.ok())
            showStatus(already ? BiText{u"Item %1 was reeds as voltooi gemerk; die merk bly staan"_qs.arg(number),
                                        u"Event %1 was already marked as completed; the mark stays"_qs.arg(number)}
                               : BiText{u"Item %1 as voltooi gemerk"_qs.arg(number),
                                        u"Event %1 marked as completed"_qs.arg(number)});
    });
    connect(m_reset, &QPushButton::clicked, this, [this] { m_resetFrame->show(); });
    connect(m_resetThis, &QPushButton::clicked, this, [this] {
        const int row = m_items->currentDataRow();
        // Hidden before the row is checked, so the frame closes even when no item is chosen.
        m_resetFrame->hide();
        if (row < 1 || row > int(m_session.items.size()))
            return;
        // Copied and looked up again for the same reason as in the m_complete handler: the row
        // number alone may point at another item once the programme has been followed. If the item
        // is gone, nothing is reset.
        const ItemListRow chosen = m_session.items[size_t(row - 1)];
        followProgramme();
        if (const int now = m_session.itemRowOf(chosen.Verw, chosen.UVlak); now > 0) {
            reportWrite(m_session.resetItemCompleted(now));
            showItemList();
        }
    });
    connect(m_resetAll, &QPushButton::clicked, this, [this] {
        // No row is needed here, but the programme is still brought up to date first, so the reset
        // starts from the current list.
        followProgramme();
        reportWrite(m_session.resetAllItemsCompleted());
        m_resetFrame->hide();
        showItemList();
    });
}

// Rewrites m_items and m_itemNumbers from the session's items, including the colours and the
// current row, so callers use it after a change to the items.
void MeetingForm::showItemList()
{
    // Stays true beyond the signal blockers, which end with the inner scope, until the columns
    // have been resized as well.
    m_filling = true;
    {
        const QSignalBlocker block(m_items), block2(m_itemNumbers);
        // Declared after the blockers and therefore destroyed before them, so the batches end
        // while signals are still blocked.
        const ui::Grid::Batch batch(m_items), batch2(m_itemNumbers);
        // One row more than there are items, for the heading: 12 items need 13 rows, and items[i]
        // goes to row i + 1.
        const int rows = int(m_session.items.size()) + 1;
        m_items->setRows(rows);
        m_itemNumbers->setRows(rows);
        int lastDay = 0;
        for (int i = 0; i < int(m_session.items.size()); ++i) {
            const ItemListRow &it = m_session.items[i];
            const ItemDefinition &d = m_session.itemDefinitions[it.Tabel];
            // Ends up as the day of the last item, which is the highest one only as long as the
            // items are in order of day.
            lastDay = it.Draws;
            // The texts stand in the order of the headings, columns 0 to 16. Several places use
            // these positions as plain numbers: 1 for the number, 5 to 7 for the coloured cells, 8
            // and up for the hidden ones.
            const QStringList texts{QString::number(it.Draws),
                                    it.number,
                                    it.Tyd,
                                    genderLetter(it.Ges, it.Oud, language()),
                                    QString::number(it.Oud),
                                    itemName(d, language()),
                                    levelCaption(levelOf(it.UVlak), language()),
                                    it.Invoer,
                                    QString::number(it.Verw),
                                    QString::number(it.UVlak),
                                    QString::number(it.Tipe),
                                    it.HE,
                                    QString::number(it.Tabel),
                                    QString::number(it.rowId),
                                    it.Ges,
                                    it.Naam,
                                    it.Jaar};
            m_items->setRowTexts(i + 1, texts);
            m_itemNumbers->setRowTexts(i + 1, texts);
            // Unmarked cells are passed too, with a default QColor, because the row may have held
            // a completed item at the previous fill.
            for (int c = 5; c <= 7; ++c)
                markCell(m_items, i + 1, c, it.Invoer.isEmpty() ? QColor() : kFlood);
            const QColor current = i + 1 == m_session.currentItemRow ? kCurrent : QColor();
            markCell(m_items, i + 1, 1, current);
            markCell(m_itemNumbers, i + 1, 1, current);
        }
        // With days 1, 1, 2 the column shows; with a single day, or with no items at all, it is
        // hidden.
        m_items->setColHidden(0, lastDay <= 1);
        // A current row of 0 means that no item is loaded, and the grids then keep their own
        // position.
        if (m_session.currentItemRow >= 1) {
            m_items->setCurrentDataRow(m_session.currentItemRow, 1);
            m_itemNumbers->setCurrentDataRow(m_session.currentItemRow, 1);
        }
    }
    m_items->resizeColumnsToContents();
    m_itemNumbers->resizeColumnsToContents();
    m_filling = false;
}

// Moves the mark of the current item without rewriting any text, which is enough when only
// currentItemRow has changed.
void MeetingForm::markCurrentItem()
{
    for (ui::Grid *g : {m_items, m_itemNumbers}) {
        const QSignalBlocker block(g);
        const ui::Grid::Batch batch(g);
        // Goes through all the data rows, so the previous mark is cleared without having to know
        // where it was.
        for (int r = 1; r < g->rows(); ++r)
            markCell(g, r, 1, r == m_session.currentItemRow ? kCurrent : QColor());
        // Signals are still blocked here, so moving the grid's row is not taken for a choice by
        // the user.
        g->setCurrentDataRow(m_session.currentItemRow, 1);
    }
}

// Changes headings and captions only. The gender, event and level cells are written in the
// language in force when showItemList runs, so they follow at its next call.
void MeetingForm::retranslateItemListPage()
{
    m_items->setHeadings({t(u"Dag", u"Day"), t(u"No", u"Number"), t(u"Tyd", u"Time"), t(u"Geslag", u"Gender"),
                          t(u"Oud", u"Age"), t(u"Item", u"Event"), t(u"Vlak", u"Level"), u"In"_qs, u"Verw"_qs,
                          u"UVlak"_qs, u"Tipe"_qs, u"HE"_qs, u"Tabel"_qs, u"Abs"_qs, u"Ges"_qs, u"Naam"_qs,
                          u"Jaar"_qs});
    m_results->setHeadings({t(u"Plek", u"Place"), t(u"Atleet", u"Athlete"), t(u"Span", u"Team"),
                            t(u"Prestasie", u"Result"), t(u"Rek", u"Record"), t(u"Lopie", u"Leg"), u"Naam"_qs,
                            u"Van"_qs, t(u"Tabelpunt", u"Table")});
    m_items->setAccessibleName(t(u"Itemlys", u"Item List"));
    m_results->setAccessibleName(t(u"Uitslag van die item", u"Results of the event"));
    // The letter after each "&" is the access key. Within this list they differ from one another
    // in both languages, which a new or changed caption should preserve.
    ui::setCaptions(language(),
                    {
                        {m_listOptions, u"Opsies", u"Options"},
                        {m_het[0], u"E&lektronies", u"&Electronic"},
                        {m_het[1], u"Hand - &1 desimaal", u"Hand - &1 decimal"},
                        {m_het[2], u"Hand - &2 desimale", u"Hand - &2 decimals"},
                        {m_nameOrder, u"&Naam,Van Orde", u"&Name Order", u"Ruil Naam en Van volgorde om",
                         u"Interchange the Name and Surname of athletes"},
                        {m_complete, u"V&oltooi", u"&Set", u"Merk item as afgehandel", u"Mark the event as completed"},
                        {m_reset, u"&Herstel", u"&Reset", u"Verwyder voltooi merk", u"Remove the completed mark"},
                        {m_resetThis, u"Hi&erdie item", u"&This event"},
                        {m_resetAll, u"&Alle items", u"A&ll events"},
                    });
}

} // namespace dovrin::meeting
