// The button column of the Compile tab, one frame at a time (actions, new events, modify, move,
// renumber), and the display order beside it.
#include "programme/ui/compiletab.h"
#include "programme/ui/pageparts.h"
#include "programme/ui/recordbox.h"

#include "common/core/ages.h"
#include "common/core/numbers.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/grid.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/panelkeys.h"
#include "common/ui/numberbox.h"
#include "common/ui/savefocus.h"
#include "common/ui/unsavedwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dovrin::programme {

using namespace pages;

// Makes the five frames of the stack and the display order box. The constructor calls it after the
// editor's boxes exist, since their edit signals are connected here, and before the layout that
// takes m_frames and m_display. The grid and the editor lie outside the stack and are shared by
// the frames, so a frame holds just the controls and notes for one kind of work.
void CompileTab::buildButtonFrames()
{
    // Button column: one frame at a time
    m_frames = new QStackedWidget;
    m_action = named<QWidget>("fraAction");
    auto *actions = new QVBoxLayout(m_action);
    ui::addCommands(m_action, this,
                    {{&m_clear, u"cmdClear", [this] { clearEvents(); }},
                     {&m_add, u"cmdAdd", [this] { newEvent(); }},
                     {&m_move, u"cmdMove", [this] { startMove(); }},
                     {&m_delete, u"cmdDelete", [this] { deleteEvent(); }},
                     {&m_renum, u"cmdRenum", [this] { openRenumber(); }},
                     {&m_wysig, u"cmdWysig", [this] { modifyEvent(); }},
                     {&m_volg, u"cmdVolg",
                      [this] {
                          m_display->show();
                          m_display->raise();
                      }},
                     {&m_save, u"cmdSave", [this] { saveProgramme(); }},
                     {&m_reload, u"cmdHerlees", [this] { reloadProgramme(); }}});
    ui::returnFocusAfter(m_save);
    for (QPushButton *b : {m_clear, m_add, m_move, m_delete, m_renum, m_wysig, m_volg, m_save, m_reload})
        actions->addWidget(b);
    actions->addStretch();

    m_new = named<QWidget>("fraNuut");
    m_update = button("cmdUpdate");
    m_cancel = button("cmdCancel");
    m_newNote = named<QLabel>("lblNuut");
    m_newNote->setWordWrap(true);
    ui::lineUp(new QVBoxLayout(m_new), {m_update, m_cancel, m_newNote, ui::kStretch});
    connect(m_update, &QPushButton::clicked, this, [this] { addEventToGrid(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { leaveNewEvents(); });
    // The editor of new events closes on Escape as by its own button, asking first for what was typed.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_new);
    // The editor's boxes lie outside m_new, so the shortcut must work for the whole window and not
    // just for focus within the frame.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_editorMode == 2)
            leaveNewEvents();
    });
    // textEdited and activated come from the user, not from setText or setCurrentIndex, so filling
    // these boxes by code does not count as typing. In mode 1 the flag comes out false:
    // leaveNewEvents asks about new events, not about a modification.
    for (QLineEdit *box : {m_number, m_sub, m_time, m_point})
        connect(box, &QLineEdit::textEdited, this, [this] { m_newTyped = m_editorMode == 2; });
    for (QComboBox *box : {m_day, m_age, m_item, m_level})
        connect(box, &QComboBox::activated, this, [this] { m_newTyped = m_editorMode == 2; });

    m_modify = named<QWidget>("fraWysig");
    m_modifyNote = new QLabel;
    m_modifyNote->setWordWrap(true);
    m_complete = button("cmdVoltooi");
    ui::lineUp(new QVBoxLayout(m_modify), {m_modifyNote, m_complete, ui::kStretch});
    connect(m_complete, &QPushButton::clicked, this, [this] { completeModify(); });

    m_moveEnd = named<QWidget>("fraMoveEnd");
    auto *moves = new QVBoxLayout(m_moveEnd);
    m_moveNote1 = new QLabel;
    m_moveNote2 = new QLabel;
    m_moveNote3 = new QLabel;
    m_moveKeysNote = new QLabel;
    m_endMove = button("cmdMoveEnd");
    for (QLabel *l : {m_moveNote1, m_moveNote2, m_moveNote3, m_moveKeysNote}) {
        l->setWordWrap(true);
        moves->addWidget(l);
    }
    moves->addWidget(m_endMove);
    moves->addStretch();
    connect(m_endMove, &QPushButton::clicked, this, [this] { endMove(); });

    m_renumber = named<QWidget>("fraHerN");
    auto *renums = new QVBoxLayout(m_renumber);
    m_renumAll = named<QRadioButton>("optHer0");
    m_renumSeries = named<QRadioButton>("optHer1");
    m_renumAll->setChecked(true);
    m_series = named<QGroupBox>("frareeks");
    m_begin = lineEdit("txtBegin");
    m_end = lineEdit("txtEind");
    m_newBegin = lineEdit("txtNBegin");
    for (QLineEdit *box : {m_begin, m_end, m_newBegin})
        ui::acceptNumbers(box, 0, kMostItemNumber);
    m_begin->setText(u"1"_qs);
    m_newBegin->setText(u"1"_qs);
    m_beginLabel = buddyLabel(m_begin);
    m_endLabel = buddyLabel(m_end);
    m_newBeginLabel = buddyLabel(m_newBegin);
    auto *series = new QGridLayout(m_series);
    series->addWidget(m_beginLabel, 0, 0);
    series->addWidget(m_begin, 0, 1);
    series->addWidget(m_endLabel, 1, 0);
    series->addWidget(m_end, 1, 1);
    series->addWidget(m_newBeginLabel, 2, 0);
    series->addWidget(m_newBegin, 2, 1);
    m_series->hide();
    m_keepSubs = named<QCheckBox>("chkHer");
    m_keepSubs->setChecked(true);
    m_renumGo = button("cmdHerNou");
    m_renumExit = button("cmdHerEinde");
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_renumAll, m_renumSeries, m_series, m_keepSubs, m_renumGo, m_renumExit})
        renums->addWidget(w);
    renums->addStretch();
    connect(m_renumSeries, &QRadioButton::toggled, m_series, &QWidget::setVisible);
    connect(m_renumGo, &QPushButton::clicked, this, [this] { renumberEvents(); });
    connect(m_renumExit, &QPushButton::clicked, this, [this] { closeRenumber(); });
    // Closed, the renumbering is seen in the grid: the keys go back there, not to a button.
    ui::holdKeys(m_renumber, {.cancel = m_renumExit, .back = [this] { return m_grid; }});
    // Stoor stands in the frame the panel replaces: its key says so rather than doing nothing.
    auto *saveKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), m_renumber);
    saveKey->setContext(Qt::WindowShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] {
        ui::inform(this, language(),
                   t(u"Sluit eers die hernommering met \"Einde\" en stoor dan die program.",
                     u"First close the renumbering with \"Exit\", then save the programme."));
    });

    // The stack shows the first frame added, so m_action goes first.
    for (QWidget *w : {m_action, m_new, m_modify, m_moveEnd, m_renumber})
        m_frames->addWidget(w);

    m_display = ui::named<QGroupBox>(u"fraDisp"_qs, this);
    auto *orders = new QVBoxLayout(m_display);
    // The number k is also the sort order: DisplayOrder casts it to the enum, and
    // retranslateFrames captions the buttons by the same index, so the three must keep the same
    // sequence.
    for (int k = 0; k < 4; ++k) {
        auto *o = ui::named<QRadioButton>(u"optDisp"_qs + QString::number(k));
        m_orders.push_back(o);
        orders->addWidget(o);
        // Checked before the signal is connected, so building the page does not sort a grid that
        // is still empty.
        o->setChecked(k == 0); // "Nommer" is the order the grid is filled in
        connect(o, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                DisplayOrder(k);
        });
    }
    m_closeDisplay = button("cmdSluit");
    orders->addWidget(m_closeDisplay);
    connect(m_closeDisplay, &QPushButton::clicked, m_display, &QWidget::hide);
    m_display->hide();
}

// Called from retranslate, after buildButtonFrames has made the widgets. An entry with four texts
// has a tip in both languages as well as a caption. An access letter can serve in several frames,
// as S does in Stoor and in Einde Skuif, because the stack shows one frame at a time.
void CompileTab::retranslateFrames()
{
    ui::setCaptions(
        language(),
        {
            {m_clear, u"S&koon", u"&Clear", u"Verwyder al die huidige items", u"Clear all current events"},
            {m_add, u"&Nuwe Item", u"&New Event", u"Voeg 'n nuwe item by", u"Add a new event"},
            {m_move, u"Sk&uif Item(s)", u"&Move Event(s)", u"Skuif item(s) na nuwe posisies",
             u"Move event(s) to new positions"},
            {m_delete, u"Sk&raap", u"&Delete", u"Skrap die huidige item", u"Delete the current event"},
            {m_renum, u"&Hernommer", u"&Renumber", u"Hernommer die items in die vertoonde volgorde",
             u"Renumber events in the displayed order"},
            {m_wysig, u"&Wysig", u"Mod&ify", u"Wysig die huidige item", u"Modify the current event"},
            {m_volg, u"&Volgorde", u"&Order", u"Kies 'n vertoonvolgorde", u"Select a display order"},
            {m_save, u"&Stoor", u"&Save", u"Stoor alle wysigings", u"Save all modifications"},
            {m_reload, u"Her&laai", u"Re&load", u"Laai die laaste gestoorde data weer", u"Reload the last saved data"},
            {m_update, u"&Skuif data na program lys", u"&Move data to programme list"},
            {m_cancel, u"Einde v&an nuwe items", u"End of ne&w Events"},
            {m_newNote,
             u"Voltooi die item data en gebruik dan die 'Skuif' opsie om die data oor te dra.       As alles "
             u"klaar is, kliek die 'Einde' opsie.                Onthou om daarna die wysigings te Stoor!",
             u"Complete the event data and then use the 'Move' option to transfer the data.    On "
             u"completion of all new events, use the  'End' option.  Remember to save the modified data!"},
            {m_modifyNote, u"Bring wysigings aan en kies dan die Voltooi opsie",
             u"Apply the modifications and then select the Complete option"},
            {m_complete, u"&Voltooi", u"&Complete"},
            {m_moveNote1, u"1 Kliek die item wat moet skuif.", u"1 Click on the event to be moved."},
            {m_moveNote2, u"2 Kliek op die nuwe posisie van die item.", u"2 Click on the new position of the event."},
            {m_moveNote3, u"Herhaal tot alle items geskuif is en kies dan 'Einde Skuif'.",
             u"Repeat until correct and then select the 'End Moves' option."},
            {m_moveKeysNote, u"Met die sleutelbord: Spasie op die item, dan Spasie op sy nuwe posisie.",
             u"With the keyboard: Space on the event, then Space on its new position."},
            {m_endMove, u"Einde &Skuif", u"&End Moves"},
            {m_renumAll, u"Alle Items", u"All Events"},
            {m_renumSeries, u"Item Reeks", u"Event Series"},
            {m_beginLabel, u"Begin", u"Start"},
            {m_endLabel, u"Einde", u"End"},
            {m_newBeginLabel, u"Nuwe begin as", u"New start as"},
            {m_keepSubs, u"Behou Sub nommers", u"Keep sub numbers"},
            {m_renumGo, u"&Gaan voort", u"&Continue"},
            {m_renumExit, u"Ein&de", u"Ex&it"},
            {m_display, u"Vertoon orde", u" Display Order "},
            {m_orders[0], u"Nommer", u"Number", kOrderTips[0]},
            {m_orders[1], u"Items", u"Event", kOrderTips[1]},
            {m_orders[2], u"Geslag/Oud", u"Gender/Age", kOrderTips[2]},
            {m_orders[3], u"Ges/Oud/Item", u"Gen/Age/Event", kOrderTips[3]},
            {m_closeDisplay, u"Maak &toe", u"Clos&e"},
        });
    // The window's Einde/Exit ends the program: a screen reader tells the two apart.
    m_renumExit->setAccessibleName(t(u"Einde van hernommer", u"Exit renumber"));
}

// Opens the editor for a run of new events. An empty grid gives fixed starting values; otherwise
// the last event is copied to the editor and given the next number. addEventToGrid then adds one
// event at a time until leaveNewEvents closes the run.
void CompileTab::newEvent()
{
    m_changed = true;
    if (m_editorMode == 2)
        return;
    // In mode 2 a choice of gender or age changes the editor alone; in mode 1 genderChosen and
    // ageChosen would write it into the current grid row.
    m_editorMode = 2;
    setMoving(false);
    m_moveStep = 0;
    m_moveFromRow = 0;
    showFrame(m_new);
    m_editor->show();
    m_filling = true;
    // rows() counts the heading row: 1 means no events, and with three events it is 4 and the last
    // data row is 3.
    if (m_grid->rows() <= 1) {
        m_number->setText(u" 1"_qs);
        m_sub->clear();
        m_time->setText(u"08:00"_qs);
        m_point->clear();
        m_genderMale->setChecked(true);
        m_male = true;
        m_level->setCurrentIndex(0);
        m_day->setCurrentIndex(0);
        m_age->setCurrentIndex(0);
        // Setting the age box by code does not run ageChosen, so the age is set here, before
        // fillItemCombo picks the items by it and m_male.
        m_selectedAge = ageForCode(m_data.settings().MinGrens);
        fillItemCombo(true);
    } else {
        m_grid->setCurrentDataRow(m_grid->rows() - 1);
        m_grid->scrollToItem(m_grid->currentItem());
        showSelectedEvent();
        // After an event 12 with sub B the editor proposes 13 with no sub.
        m_number->setText(u" "_qs + QString::number(leadingInt(m_grid->textMatrix(m_grid->rows() - 1, ColNo)) + 1));
        m_sub->clear();
        // A run of new events starts as finals: the rounds of the last one (its heats) rarely carry over.
        m_level->setCurrentIndex(0);
    }
    m_filling = false;
    m_newTyped = false;
    // The number proposed is selected: the number typed replaces it.
    m_number->setFocus();
    m_number->selectAll();
    m_recordBox->setVisible(m_recordBox->hasSets());
}

// The way out of the new-event editor for both its button and Escape. It asks when something was
// typed since the last event was added, and endNewEvents does the closing.
void CompileTab::leaveNewEvents()
{
    if (m_newTyped) {
        const QString number = m_number->text().trimmed() + m_sub->text().trimmed();
        switch (ui::askToSave(this, language(),
                              t(u"Item %1 in die redigeerder is nog nie na die program lys geskuif nie.",
                                u"Event %1 in the editor has not been moved to the programme list.")
                                  .arg(number))) {
        case ui::SaveChoice::Save:
            // Save here means moving the event to the grid, not to the file. A refused number
            // returns early and keeps the editor open with the text in it.
            if (!addEventToGrid())
                return;
            break;
        case ui::SaveChoice::DontSave: break;
        case ui::SaveChoice::Cancel: m_number->setFocus(Qt::OtherFocusReason); return;
        }
    }
    m_newTyped = false;
    endNewEvents();
}

// Closes without asking, so a caller must have dealt with typed work first. The last event of the
// grid becomes the current one.
void CompileTab::endNewEvents()
{
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    if (m_grid->rows() > 1) {
        m_grid->setCurrentDataRow(m_grid->rows() - 1);
        m_grid->scrollToItem(m_grid->currentItem());
    }
    // The editor the typing was in is gone: the grid takes the focus, not the first button.
    m_grid->setFocus(Qt::OtherFocusReason);
}

void CompileTab::clearEvents()
{
    // One key must not empty a programme: the grid is cleared only when the official says so.
    if (m_grid->rows() > 1
        && !ui::askYesNo(
            this, language(),
            t(u"Moet al %1 items uit die program lys verwyder word? (Niks word gestoor voordat u Stoor kies nie.)",
              u"Must all %1 events be removed from the programme list? (Nothing is saved before you choose Save.)")
                .arg(m_grid->rows() - 1),
            t(u" Skoon ", u" Clear "), false))
        return;
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    // Tested before the grid is emptied, since rows() is 1 afterwards, and set by hand because
    // setGridRows does not count as an edit.
    if (m_grid->rows() > 1)
        m_changed = true;
    setGridRows({});
}

void CompileTab::deleteEvent()
{
    m_changed = true;
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    m_deletedRow = m_grid->currentDataRow();
    if (m_deletedRow < 1)
        return;
    const QString event =
        m_grid->textMatrix(m_deletedRow, ColNo).trimmed() + m_grid->textMatrix(m_deletedRow, ColSub).trimmed();
    if (!ui::askYesNo(this, language(),
                      t(u"Is u seker dat item nommer ", u"Are you sure that event number ") + event
                          + t(u" geskraap moet word?", u" must be deleted?"),
                      t(u" Skraap Item ", u" Delete Event "), false))
        return;
    ProgrammeRows rows = gridRows();
    // Grid row 1 is index 0 of the rows. setGridRows limits the row to select, so after deleting
    // row 5 of 5 the current row is 4.
    rows.erase(rows.begin() + (m_deletedRow - 1));
    setGridRows(rows, m_deletedRow);
    // setGridRows mutes the row-change handler, so the editor is brought up to date here.
    if (m_grid->rows() > 1)
        showSelectedEvent();
}

// Opens the editor on the current event, whose values showSelectedEvent has already put there on
// the change of row. The mode is not set to 2, so gender and age go into the grid as chosen, while
// the other boxes wait for completeModify.
void CompileTab::modifyEvent()
{
    if (m_grid->rows() <= 1)
        return;
    m_changed = true;
    m_editor->show();
    showFrame(m_modify);
    m_recordBox->setVisible(m_recordBox->hasSets());
}

void CompileTab::completeModify()
{
    // Checked before anything is hidden, so a refused number can still be corrected in the editor.
    if (refuseEditorNumber())
        return;
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    const int r = m_grid->currentDataRow();
    if (r < 1)
        return;
    // Starts from the row as it stands: writeEditorInto leaves some hidden columns alone, such as
    // ColWind and ColHE, and they must keep their values.
    ProgrammeGridRow row = gridRow(r);
    writeEditorInto(row);
    m_male = m_genderMale->isChecked();
    m_filling = true;
    setGridRow(r, row);
    m_filling = false;
    m_changed = true;
    m_grid->scrollToItem(m_grid->currentItem());
    // The editor is gone: the official goes on in the grid, on the event just changed.
    m_grid->setFocus(Qt::OtherFocusReason);
}

// Adds the editor's event to the grid and prepares the next one. Returns false when the number is
// refused, which tells leaveNewEvents to stay in the editor.
bool CompileTab::addEventToGrid()
{
    if (refuseEditorNumber())
        return false;
    setMoving(false);
    m_moveStep = 0;
    ProgrammeGridRow row;
    // The list does not grow on indexed writing, so all cells must exist before the columns are
    // set.
    for (int c = 0; c < kProgCols; ++c)
        row << QString();
    row[ColInvoer] = u" "_qs;
    row[ColHE] = u"E"_qs;
    row[ColItem2] = m_item->currentText();
    row[ColWind] = u"0"_qs;
    writeEditorInto(row);
    m_filling = true;
    const int r = m_grid->addRow(row);
    m_grid->setCellAlignment(r, ColDay, Qt::AlignCenter);
    m_grid->setCurrentDataRow(r);
    m_filling = false;
    m_changed = true;
    m_grid->scrollToItem(m_grid->currentItem());
    // The next number is proposed, 8 after 7, and apart from the sub the other boxes keep their
    // values for the next event of the run.
    m_number->setText(u" "_qs + QString::number(leadingInt(row[ColNo]) + 1));
    m_sub->clear();
    m_newTyped = false;
    m_number->setFocus();
    m_number->selectAll();
    return true;
}

// A move takes two clicks, handled by moveClick: m_moveStep is 1 while the event is awaited and 2
// while its new position is. m_moveFromRow is 0 when no event is picked up.
void CompileTab::startMove()
{
    m_changed = true;
    m_editorMode = 1;
    m_editor->hide();
    showFrame(m_moveEnd);
    m_moveStep = 1;
    setMoving(true);
    m_moveFromRow = 0;
}

// The flag and the grid's Space key are switched together, so that mouse and keyboard enter and
// leave the move at the same time.
void CompileTab::setMoving(bool on)
{
    m_moveMode = on;
    m_grid->setSpaceTicks(on);
}

void CompileTab::endMove()
{
    m_editorMode = 1;
    showFrame(m_action);
    m_moveStep = 0;
    setMoving(false);
    m_moveFromRow = 0;
}

// Called for each cell press and each Space tick, with rows counted from 1. Outside a move it does
// nothing.
void CompileTab::moveClick(int row)
{
    if (!m_moveMode)
        return;
    if (m_moveStep == 1 && m_moveFromRow == 0) {
        m_moveFromRow = row;
        m_moveStep = 2;
        return;
    }
    // Clicks on row 5 and then row 2 give the indexes 4 and 1, and row 2 is current afterwards.
    // When moveProgrammeRow returns false the grid is left alone.
    ProgrammeRows rows = gridRows();
    if (m_moveFromRow > 0 && moveProgrammeRow(rows, m_moveFromRow - 1, row - 1))
        setGridRows(rows, row);
    m_moveFromRow = 0;
    m_moveStep = 1;
}

// Shows the renumbering panel with the numbers of the first and last rows as displayed. In a
// sorted grid these need not be the lowest and highest.
void CompileTab::openRenumber()
{
    m_changed = true;
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    m_editor->hide();
    showFrame(m_renumber);
    m_series->setVisible(m_renumSeries->isChecked());
    const int last = m_grid->rows() - 1;
    m_begin->setText(last >= 1 ? m_grid->textMatrix(1, ColNo) : u"1"_qs);
    m_end->setText(last >= 1 ? m_grid->textMatrix(last, ColNo) : u"1"_qs);
}

// Reads the panel into options, renumbers a copy of the rows and puts it back in the grid. Nothing
// reaches the file before saveProgramme, and the message says how many events changed.
void CompileTab::renumberEvents()
{
    m_editorMode = 1;
    RenumberOptions options;
    options.allEvents = m_renumAll->isChecked();
    options.begin = leadingNumber(m_begin->text());
    options.end = leadingNumber(m_end->text());
    options.newStart = leadingNumber(m_newBegin->text());
    options.keepSubs = m_keepSubs->isChecked();
    ProgrammeRows rows = gridRows();
    const ProgrammeRows before = rows;
    programme::renumberEvents(rows, options);
    setGridRows(rows, std::max(1, m_grid->currentDataRow()));
    if (!rows.empty())
        m_end->setText(rows.back()[ColNo]);
    int renumbered = 0;
    // Rows are compared at the same index, so this holds as long as the renumbering keeps their
    // count and order. Trimming makes a leading blank no difference: " 7" and "7" count as the
    // same.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i][ColNo].trimmed() != before[i][ColNo].trimmed()
            || rows[i][ColSub].trimmed() != before[i][ColSub].trimmed())
            ++renumbered;
    if (renumbered == 0)
        say({u"Hernommer: elke item het reeds sy nommer; niks is verander nie."_qs,
             u"Renumber: every event already has its number; nothing was changed."_qs});
    else
        say({u"Hernommer: %1 van %2 items het 'n nuwe nommer; druk Stoor om dit te bewaar."_qs.arg(renumbered)
                 .arg(rows.size()),
             u"Renumber: %1 of %2 events have a new number; press Save to keep them."_qs.arg(renumbered)
                 .arg(rows.size())});
}

void CompileTab::closeRenumber()
{
    m_editorMode = 1;
    showFrame(m_action);
    m_grid->setFocus(Qt::OtherFocusReason);
}

// Sorts the grid and selects the first row. A new order is not counted as an edit, so m_changed
// comes out as it went in and reloadProgramme has nothing more to ask about.
void CompileTab::DisplayOrder(int order)
{
    ProgrammeRows rows = gridRows();
    sortProgrammeRows(rows, static_cast<programme::DisplayOrder>(order));
    const bool changed = m_changed;
    setGridRows(rows, 1);
    m_changed = changed;
    if (!rows.empty())
        showSelectedEvent();
}

// For callers about to replace the rows: a row number still held in m_moveFromRow would point to
// another event afterwards. The frame shown is left to the caller.
void CompileTab::endHalfDoneMove()
{
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    m_moveFromRow = 0;
}

} // namespace dovrin::programme
