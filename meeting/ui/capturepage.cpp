// The "Invoer" page: an item's entries captured, placed and saved.
#include "common/db/schema/names.h"
#include "meeting/ui/meetingform.h"

#include "meeting/ui/attemptspanel.h"
#include "meeting/ui/controls.h"
#include "meeting/ui/excelpanel.h"
#include "meeting/ui/recordspage.h"
#include "meeting/ui/roundpages.h"

#include "meeting/domain/records.h"
#include "meeting/domain/resultsheet.h"
#include "common/points/performancereader.h"
#include "common/ui/boldtext.h"
#include "common/ui/busycursor.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/grid.h"
#include "common/ui/messages.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/windowfit.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace dovrin::meeting {

namespace {

// True for the two columns that say where an athlete runs: Been is the heat and Baan the lane.
// save() uses it to tell a moved athlete from an ordinary changed field. Case is ignored, so a
// field name matches however its letters are cased.
bool isHeatOrLane(const QString &field)
{
    return field.compare(db::col::Been, Qt::CaseInsensitive) == 0
        || field.compare(db::col::Baan, Qt::CaseInsensitive) == 0;
}

} // namespace

// Builds the page on one grid: headings in row 0, buttons in row 1, the grids in row 2 and the
// panels that open in row 3. Column 0 holds the item numbers, 1 the available athletes, 2 the
// entries and 3 the scrolling frames. The widgets are made first and most handlers are connected
// at the end, since a handler's sender and receiver must exist when it is connected.
void MeetingForm::buildCapturePage(QWidget *page)
{
    auto *l = new QGridLayout(page);
    m_captureGrid = l;
    m_itemHeading0 = ui::named<QLabel>(u"lblHitem0"_qs, page);
    m_athlete = ui::named<QLabel>(u"lblHitem2"_qs, page);
    ui::showsData(m_athlete);
    ui::showsData(m_itemHeading0);
    l->addWidget(m_itemHeading0, 0, 1, 1, 2);
    l->addWidget(m_athlete, 0, 3);

    // The item numbers beside the capture grids, so an official can pick the next item from here.
    auto *left = new QVBoxLayout;
    // The grid has all 17 columns of the item list, but shows only column 1, the item number. The
    // others are hidden rather than left out, so column numbers mean the same as the headings set
    // in retranslateCapturePage().
    m_itemNumbers = rowGrid(page, u"flxLys2"_qs, 17);
    for (int c = 0; c < 17; ++c)
        m_itemNumbers->setColHidden(c, c != 1);
    m_itemNumbers->setMaximumWidth(110);
    m_itemNumbers->verticalHeader()->hide();
    left->addWidget(m_itemNumbers, 1);
    // The two options in a box of their own: option buttons whose parent is the page would take the
    // page's other option groups (timing, heats) for theirs, and a focus on them drops those from Tab.
    auto *itemChoice = new QWidget(page);
    auto *itemChoiceColumn = new QVBoxLayout(itemChoice);
    itemChoiceColumn->setContentsMargins({});
    for (int i = 0; i < 2; ++i) {
        m_itemOptions[i] = ui::named<QRadioButton>(u"OptItems%1"_qs.arg(i), itemChoice);
        itemChoiceColumn->addWidget(m_itemOptions[i]);
    }
    left->addWidget(itemChoice);
    m_itemOptions[0]->setChecked(true);
    l->addLayout(left, 2, 0, 2, 1);

    auto *nav = new QHBoxLayout;
    m_prev = ui::named<QPushButton>(u"cmdVorige"_qs, page);
    m_next = ui::named<QPushButton>(u"cmdVolgende"_qs, page);
    m_jumpBox = ui::named<QLineEdit>(u"txtAan"_qs, page);
    m_jumpBox->setMaximumWidth(60);
    m_jump = ui::named<QPushButton>(u"cmdVolgende2"_qs, page);
    nav->addWidget(m_prev);
    nav->addWidget(m_next);
    nav->addWidget(m_jumpBox);
    nav->addWidget(m_jump);
    // Shares its place with the jump box and button: showNavigation() shows either this button or
    // those two.
    m_fullData = ui::named<QPushButton>(u"cmdDet"_qs, page);
    m_fullData->hide();
    nav->addWidget(m_fullData);
    m_detail = ui::named<QCheckBox>(u"chkDet"_qs, page);
    nav->addWidget(m_detail);
    m_logo = ui::named<QCheckBox>(u"chkULogo"_qs, page);
    m_logo->setChecked(true);
    nav->addWidget(m_logo);
    m_clockFrame = ui::named<QFrame>(u"fraClock"_qs, page);
    auto *cl = new QHBoxLayout(m_clockFrame);
    m_clock = ui::named<QLabel>(u"lblTyd"_qs, m_clockFrame);
    ui::setBold({m_itemHeading0, m_clock});
    m_clock->setAlignment(Qt::AlignCenter);
    cl->addWidget(m_clock);
    m_clockButton = ui::named<QPushButton>(u"cmdKlok"_qs, page);
    nav->addStretch();
    nav->addWidget(m_clockFrame);
    nav->addWidget(m_clockButton);
    m_helpButtons[1] = ui::named<QPushButton>(u"cmdHelp1"_qs, page);
    nav->addWidget(m_helpButtons[1]);
    l->addLayout(nav, 1, 0, 1, 4);

    // Hides Number and everything after it, so the order of availableColumn decides what is seen:
    // a column added before Number becomes visible, one added after it stays hidden.
    m_available = rowGrid(page, u"flxBesk"_qs, availableColumn::Count);
    for (int c = availableColumn::Number; c < availableColumn::Count; ++c)
        m_available->setColHidden(c, true);
    m_entries = rowGrid(page, u"flxInvoer"_qs, entryColumn::Count);
    using namespace entryColumn;
    for (int c : {ItemNumber, FirstName, Surname, Value, Number, CurvePoints})
        m_entries->setColHidden(c, true);
    // The columns opened for typing here are the keys of the table in entryEdited(). A column made
    // editable without an entry there would accept text that never reaches the session.
    m_entries->setColumnEditable(Performance, true);
    m_entries->setColumnEditable(Place, true);
    m_entries->setColumnEditable(PlacePoints, true); // a tie's place points are set by hand
    m_entries->setColumnEditable(Wind, true);
    m_entries->setColumnEditable(Heat, true);
    l->addWidget(m_available, 2, 1);
    l->addWidget(m_entries, 2, 2);

    // The frames beside the grids scroll when a laptop's height cannot hold them all, so a frame
    // that opens there never makes the window taller.
    m_side = ui::named<QScrollArea>(u"sclKant"_qs, page);
    m_side->setFrameShape(QFrame::NoFrame);
    m_side->setWidgetResizable(true);
    // Without a horizontal bar, content wider than the area would be cut off; fitSideColumn()
    // therefore fixes a width that holds the widest frame.
    m_side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *sideBox = new QWidget;
    auto *side = new QVBoxLayout(sideBox);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(2);
    m_recordsFrame = ui::named<QGroupBox>(u"fraRekords"_qs, page);
    auto *rl = new QVBoxLayout(m_recordsFrame);
    m_records = rowGrid(m_recordsFrame, u"flxRekords"_qs, itemRecordColumn::Count);
    m_records->horizontalHeader()->hide();
    m_records->setMaximumHeight(100);
    m_records->verticalHeader()->setDefaultSectionSize(m_records->fontMetrics().height() + 6);
    // Typed records are not taken cell by cell; editRecords() reads the whole column when its
    // button is pressed.
    m_records->setColumnEditable(itemRecordColumn::Record, true);
    const QList<QPushButton *> recordButtons =
        ui::addCommands(m_recordsFrame, nullptr, {{&m_editRecords, u"cmdRekords"}, {&m_recordUpdate, u"cmdRUpd"}});
    // Stays disabled until showGrids() or showRecords() finds recordUpdateAvailable set in the
    // session.
    m_recordUpdate->setEnabled(false);
    rl->addWidget(m_records);
    auto *rb = new QHBoxLayout;
    for (QPushButton *b : recordButtons)
        rb->addWidget(b);
    rl->addLayout(rb);
    side->addWidget(m_recordsFrame);
    // In front of the controls below the records, as a panel over them.
    m_recordHolder = new RecordHolderFrame(page);
    connect(m_editRecords, &QPushButton::clicked, this, &MeetingForm::editRecords);
    // Opens the holder panel 6 pixels below the records frame, moved up when its size hint would
    // run past the page. With a page 700 high, a frame ending at 494 and a hint of 300, top is
    // min(500, 400) = 400 and the height 700 - 400 - 6 = 294. The max(0, ...) calls keep a very
    // low page from giving a negative position or height.
    connect(m_recordUpdate, &QPushButton::clicked, this, [this, page] {
        const QPoint at = m_recordsFrame->mapTo(page, QPoint(0, m_recordsFrame->height() + 6));
        const int top = std::min(at.y(), std::max(0, page->height() - m_recordHolder->sizeHint().height()));
        m_recordHolder->setGeometry(at.x(), top, m_recordsFrame->width(), std::max(0, page->height() - top - 6));
        m_recordHolder->open(m_session);
    });
    connect(m_recordHolder->saveButton(), &QPushButton::clicked, this,
            [this] { m_recordHolder->save(m_session.data.meeting()); });

    m_timingFrame = ui::named<QGroupBox>(u"fraTyd"_qs, page);
    ui::namedColumn(m_timingFrame, u"optTyd%1"_qs, 3, m_timing.data());
    // Changing the choice toggles two buttons, the old one off and the new one on; only the second
    // reaches the session. The index is cast straight to CaptureSession::Timing, so the buttons
    // must stay in the order of that enum.
    for (int i = 0; i < 3; ++i) {
        connect(m_timing[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_session.setTiming(CaptureSession::Timing(i));
        });
    }
    // Checked after the handlers are connected, so that the first choice is passed to the session
    // as well.
    m_timing[0]->setChecked(true);
    m_windFrame = ui::named<QGroupBox>(u"fraWind"_qs, page);
    auto *wl = new QHBoxLayout(m_windFrame);
    m_windLabel = new QLabel(m_windFrame);
    m_wind = ui::named<QLineEdit>(u"txtWind"_qs, m_windFrame);
    m_windLabel->setBuddy(m_wind);
    wl->addWidget(m_windLabel);
    wl->addWidget(m_wind);
    m_wind->setMaximumWidth(m_wind->fontMetrics().horizontalAdvance(u"-00.00"_qs) * 2);
    // textEdited fires for keys typed by the user and not for setText(), so showGrids() can write
    // windBox back into the box without coming round to here.
    connect(m_wind, &QLineEdit::textEdited, this, [this](const QString &t) { m_session.windBox = t; });
    // The timing and the heat's wind side by side: a laptop's height holds every frame then.
    auto *timingAndWind = new QHBoxLayout;
    timingAndWind->setSpacing(side->spacing());
    timingAndWind->addWidget(m_timingFrame);
    timingAndWind->addWidget(m_windFrame, 1, Qt::AlignTop);
    side->addLayout(timingAndWind);

    m_heatFrame = ui::named<QGroupBox>(u"fraLopie"_qs, page);
    // "Almal" and ten heats in two rows.
    constexpr int kHeatsInARow = 6;
    auto *hl = new QGridLayout(m_heatFrame);
    // Button 0 stands for all heats and buttons 1 to 10 for the heats themselves, so the index is
    // passed to chooseHeat() unchanged. With six to a row, button 7 lands in row 7 / 6 = 1, column
    // 7 % 6 = 1.
    for (int i = 0; i <= 10; ++i) {
        m_heats[i] = ui::named<QRadioButton>(u"optGrp%1"_qs.arg(i), m_heatFrame);
        hl->addWidget(m_heats[i], i / kHeatsInARow, i % kHeatsInARow);
        connect(m_heats[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // showItem() checks the button of the loaded item's heat with m_filling set; without
            // this test that would count as a choice by the official and redraw the grids halfway
            // through.
            if (!on || m_filling)
                return;
            m_session.chooseHeat(i);
            showGrids();
        });
    }
    side->addWidget(m_heatFrame);

    m_resultOptions = ui::named<QGroupBox>(u"FraUitslagOpsies"_qs, page);
    auto *ro = new QGridLayout(m_resultOptions);
    addInRows(ro,
              ui::addCommands(m_resultOptions, nullptr,
                              {{&m_calculate, u"cmdBereken"},
                               {&m_place, u"cmdPlaas"},
                               {&m_save, u"cmdStoor"},
                               {&m_scratch, u"cmdSkraap"},
                               {&m_didNot, u"cmdHetNie"},
                               {&m_rebuild, u"cmdHerbou"},
                               {&m_order, u"cmdOrde"},
                               {&m_showResult, u"cmdUitslag"}}),
              2);
    // Eight buttons, two to a row, take four rows, which is why the name box goes into row 4. More
    // buttons above would need a higher row here.
    m_documentName = ui::named<QLineEdit>(u"txtItm"_qs, m_resultOptions);
    ro->addWidget(m_documentName, 4, 0, 1, 2);
    side->addWidget(m_resultOptions);
    m_specialFrame = ui::named<QGroupBox>(u"fraSpesiaal"_qs, page);
    // Two to a row: in place of the result options, the six fit a laptop's height with the frames above.
    auto *sl = new QGridLayout(m_specialFrame);
    // The names and the codes run in step: button i hands codes[i] to special(). Captions are set
    // by the same index in retranslateCapturePage(), so a new button has to be added in all three
    // places.
    const char *specialNames[] = {"cmdDNR", "cmdDNS", "cmdDNF", "cmdNR", "cmdDQ", "cmdSpesKanseleer"};
    const char16_t *codes[] = {u"DNR", u"DNS", u"DNF", u"NR", u"DQ", u""};
    for (int i = 0; i < 6; ++i) {
        m_specials[i] = ui::named<QPushButton>(QString::fromLatin1(specialNames[i]), m_specialFrame);
        sl->addWidget(m_specials[i], i / 2, i % 2);
        const QString code = QString::fromUtf16(codes[i]);
        connect(m_specials[i], &QPushButton::clicked, this, [this, code] { special(code); });
    }
    m_specialFrame->hide();
    side->addWidget(m_specialFrame);

    // The buttons that fill the grids stay in view above them, outside the scrolling frames.
    int at = nav->indexOf(m_logo) + 1;
    // The position counts up with each insertion, so the buttons stand directly after the logo box
    // in the order of this list.
    for (QPushButton *b : ui::addCommands(page, nullptr,
                                          {{&m_readAll, u"cmdLeesAlmal"},
                                           {&m_sameHeat, u"cmdSLopie"},
                                           {&m_electronic, u"cmdETyd"},
                                           {&m_addAthletes, u"cmdAdA"},
                                           {&m_excelImport, u"cmdExcelInvoer"}}))
        nav->insertWidget(at++, b);
    side->addStretch();
    m_side->setWidget(sideBox);
    // The frames beside the grids keep the page's whole height: a panel opens below the grids only, so
    // the buttons there are never pushed out of view while it is open.
    l->addWidget(m_side, 2, 3, 2, 1);

    // Both builders must run before the lines below, which lay out the panels they create.
    buildTimingPanel(page);
    buildAddPanel(page);
    // The timing, add, attempts and Excel panels all lie in the same cell below the two grids.
    // More than one can be visible, so the handlers that open the first two call raise() to bring
    // theirs to the front, as AttemptsPanel does for itself.
    l->addWidget(m_timingPanel, 3, 1, 1, 2);
    l->addWidget(m_addPanel, 3, 1, 1, 2);
    m_attemptsPanel = new AttemptsPanel(m_session, page);
    l->addWidget(m_attemptsPanel, 3, 1, 1, 2);
    m_excelPanel = new ExcelImportPanel(m_session, page);
    l->addWidget(m_excelPanel, 3, 1, 1, 2);
    connect(m_excelImport, &QPushButton::clicked, this,
            [this] { m_excelPanel->open(m_session.data.FolderPaths.importFolder()); });
    // An import can change both the entries and the athletes still to be entered, so the grids and
    // the add panel are drawn again.
    connect(m_excelPanel, &ExcelImportPanel::entriesChanged, this, [this] {
        showGrids();
        showAddPanel();
    });
    connect(m_detail, &QCheckBox::toggled, this, &MeetingForm::showNavigation);
    connect(m_attemptsPanel, &AttemptsPanel::printRequested, this, &MeetingForm::printFullFieldResult);
    // The panel has already put the old wind back in the cell; this only explains the refusal in
    // the status line. The attempt number arrives counted from 1 and the text trimmed.
    connect(m_attemptsPanel, &AttemptsPanel::windRefused, this, [this](int attempt, const QString &typed) {
        showStatus({u"Poging %1: \"%2\" is geen windlesing nie (-%3 tot %3 m/s, een desimaal); die wind is nie "
                    u"verander nie"_qs.arg(attempt)
                        .arg(typed)
                        .arg(kMostWind),
                    u"Attempt %1: \"%2\" is no wind reading (-%3 to %3 m/s, one decimal); the wind was not changed"_qs
                        .arg(attempt)
                        .arg(typed)
                        .arg(kMostWind)});
    });
    connect(m_fullData, &QPushButton::clicked, this, [this] { m_attemptsPanel->load(m_entries->currentDataRow()); });

    followItemRow(m_itemNumbers);

    // Item rows count from 1, so the first item is row 1 and the last is items.size(). At either
    // end the button does nothing.
    connect(m_prev, &QPushButton::clicked, this, [this] {
        if (m_session.currentItemRow > 1)
            goToItem(m_session.currentItemRow - 1);
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_session.currentItemRow < int(m_session.items.size()))
            goToItem(m_session.currentItemRow + 1);
    });
    // Shared by the button and by Enter in the box. An unknown number gives a warning and leaves
    // the current item loaded.
    const auto jump = [this] {
        const auto row = m_session.findItemByNumber(m_jumpBox->text());
        if (!row) {
            ui::warn(this, language(),
                     t(u"Daar is geen item met die nommer nie.", u"There is no event with that number."));
            return;
        }
        goToItem(*row);
    };
    connect(m_jump, &QPushButton::clicked, this, jump);
    connect(m_jumpBox, &QLineEdit::returnPressed, this, jump);
    connect(m_clockButton, &QPushButton::clicked, this,
            [this] { m_clockFrame->setVisible(!m_clockFrame->isVisible()); });
    // Enter moves the current athlete, as a click does; activation would also fire on a double click.
    auto *moveKey = new QShortcut(QKeySequence(Qt::Key_Return), m_available, nullptr, nullptr, Qt::WidgetShortcut);
    connect(moveKey, &QShortcut::activated, this, [this] {
        // Grid data rows count from 1 and the session's list from 0, hence row - 1. The row is
        // kept from before the move because showGrids() refills the grid; shownRowNear() then
        // looks from that number for the next athlete to select, so Enter can be pressed again and
        // again.
        const int row = m_available->currentDataRow();
        m_session.enterAvailable(row - 1);
        showGrids();
        if (const int next = shownRowNear(m_available, row); next > 0) // the next athlete of the heat shown
            m_available->setCurrentDataRow(next, availableColumn::Athlete);
    });
    // cellClicked gives a table row counted from 0, which is already the index the session wants.
    connect(m_available, &QTableWidget::cellClicked, this, [this](int row, int) {
        m_session.enterAvailable(row);
        showGrids();
    });
    // A refill can move the current cell as well; showGrids() sets the athlete label itself once
    // the grids are filled, so those changes are ignored here.
    connect(m_entries, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!m_filling)
            showAthleteOfRow(row);
    });
    // While the attempts are shown they follow the entry grid's current row.
    connect(m_entries, &QTableWidget::currentCellChanged, this, [this](int row, int col, int previous, int) {
        // Moving along the same row changes no athlete, and a row of -1 means there is no current
        // cell; neither may reload the attempts.
        if (m_filling || row < 0 || row == previous || !m_attemptsPanel->isVisible())
            return;
        // load() returns false when the official chose to stay with the typed attempts, so the
        // selection goes back to the row they belong to. The signals are blocked for that step, or
        // the move back would run the handlers of this grid once more.
        if (!m_attemptsPanel->load(row + 1) && previous >= 0) {
            const QSignalBlocker block(m_entries);
            m_entries->setCurrentCell(previous, col);
        }
    });
    // While the timing panel is open, a click puts the time picked there on the clicked entrant.
    // The flag is tested instead of the panel's visibility; showItem() clears it when it hides the
    // panel.
    connect(m_entries, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (m_captureState.timingPanelOpen)
            m_session.dropTimingTime(row, m_captureState.timingFileRow);
        showGrids();
        // The clicked cell stays current: what is typed next goes into it.
        m_entries->setCurrentDataRow(row + 1, col);
    });
    // Fires for code as well as for typing, so m_filling separates the two. entryEdited() counts
    // rows from 1, the item from 0.
    connect(m_entries, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling)
            entryEdited(item->row() + 1, item->column());
    });
    // Refused performances are reported before the refill, and the status then counts the rest:
    // with 8 athletes shown and 2 refused, it says 6 were recalculated and 2 could not be read.
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        const std::vector<int> refused = m_session.calculate();
        reportRefused(refused);
        showGrids();
        const int shown = m_session.shownEntrants();
        if (shown == 0) {
            showStatus({u"Bereken: daar is geen atlete in die uitslae nie; niks is bereken nie"_qs,
                        u"Calculate: there are no athletes in the results; nothing was calculated"_qs});
            return;
        }
        const int done = shown - int(refused.size());
        BiText status{u"Tabelpunte en rekords van %1 atlete herbereken"_qs.arg(done),
                      u"Table points and records of %1 athletes recalculated"_qs.arg(done)};
        if (!refused.empty()) {
            status.af += u"; %1 prestasie(s) kon nie gelees word nie"_qs.arg(refused.size());
            status.en += u"; %1 performance(s) could not be read"_qs.arg(refused.size());
        }
        showStatus(status);
    });
    connect(m_place, &QPushButton::clicked, this, &MeetingForm::place);
    connect(m_save, &QPushButton::clicked, this, &MeetingForm::save);
    connect(m_scratch, &QPushButton::clicked, this, &MeetingForm::scratch);
    // The special results take the place of the result options in the side column; special() swaps
    // them back after any of the six buttons.
    connect(m_didNot, &QPushButton::clicked, this, [this] {
        m_resultOptions->hide();
        m_specialFrame->show();
        m_specials[0]->setFocus();
    });
    connect(m_rebuild, &QPushButton::clicked, this, [this] {
        // Reading the item again replaces what is on screen, so unsaved typing has to be settled
        // before anything is loaded.
        if (!settleUnsaved()) {
            showStatus({u"Herbou: die item is nie weer gelees nie; wat getik is, bly staan"_qs,
                        u"Rebuild: the event was not read again; what was typed stays"_qs});
            return;
        }
        // Fails for two reasons that the message keeps apart: a Verw of 0 means that no item was
        // loaded, anything else that the loaded one has gone from the programme.
        if (!followProgramme()) {
            showStatus(m_session.loadedItem().Verw == 0
                           ? BiText{u"Herbou: geen item is gelaai nie; niks is gelees nie"_qs,
                                    u"Rebuild: no event is loaded; nothing was read"_qs}
                           : BiText{u"Herbou: die item is nie meer op die program nie; niks is gelees nie"_qs,
                                    u"Rebuild: the event is no longer on the programme; nothing was read"_qs});
            return;
        }
        // Loads by row number, so it may run only after followProgramme() has succeeded.
        // showItem() then draws what was read.
        m_session.loadItemForCapture(m_session.currentItemRow);
        showItem();
        const QString number = m_session.currentItem() ? m_session.currentItem()->number : QString();
        const int shown = int(m_session.entrants.size());
        const int waiting = int(m_session.available.size());
        showStatus(
            {u"Herbou: item %1 weer van lêer gelees: %2 in die uitslae, %3 beskikbaar"_qs.arg(number).arg(shown).arg(
                 waiting),
             u"Rebuild: event %1 read again from the file: %2 in the results, %3 available"_qs.arg(number)
                 .arg(shown)
                 .arg(waiting)});
    });
    // Passes the click on to m_nameOrder, so both buttons follow one path. The pointer is bound
    // here, so m_nameOrder must have been created before this line runs.
    connect(m_order, &QPushButton::clicked, m_nameOrder, &QPushButton::click);
    connect(m_showResult, &QPushButton::clicked, this, &MeetingForm::showItemResult);
    connect(m_readAll, &QPushButton::clicked, this, [this] {
        // The number moved is the growth of the entrants list: 5 before and 13 after gives 8. The
        // size must be taken before enterAllAvailable().
        const size_t before = m_session.entrants.size();
        m_session.enterAllAvailable();
        showGrids();
        const auto moved = qsizetype(m_session.entrants.size() - before);
        // currentHeat is trusted only while the heat filter is shown; otherwise 0 selects the
        // wording without a heat.
        const int heat = m_session.heatFilterShown() ? m_session.currentHeat : 0;
        if (moved == 0)
            showStatus(heat > 0 ? BiText{u"Geen beskikbare atlete in lopie %1 nie; niks is geskuif nie"_qs.arg(heat),
                                         u"No available athletes in heat %1; nobody was moved"_qs.arg(heat)}
                                : BiText{u"Geen beskikbare atlete nie; niks is geskuif nie"_qs,
                                         u"No available athletes; nobody was moved"_qs});
        else
            showStatus(heat > 0 ? BiText{u"%1 atlete van lopie %2 na die uitslae geskuif"_qs.arg(moved).arg(heat),
                                         u"%1 athletes of heat %2 moved to the results"_qs.arg(moved).arg(heat)}
                                : BiText{u"%1 atlete na die uitslae geskuif"_qs.arg(moved),
                                         u"%1 athletes moved to the results"_qs.arg(moved)});
        toFirstShownRow(m_entries, entryColumn::Performance);
        m_entries->setFocus(); // the times are typed next
    });
    connect(m_sameHeat, &QPushButton::clicked, this, [this] {
        m_session.sameHeat();
        showGrids();
        const auto &rows = m_session.entrants;
        // With fewer than two rows there is nothing to bring together, and the message says so.
        // Otherwise the heat named is read from the first entrant after the change, as all rows
        // share it by then.
        if (rows.size() < 2)
            showStatus({u"Selfde Lopie: minder as twee atlete in die uitslae; niks is verander nie"_qs,
                        u"Same Leg: fewer than two athletes in the results; nothing was changed"_qs});
        else
            showStatus(
                {u"Al %1 atlete in lopie %2 geplaas (nog nie gestoor nie)"_qs.arg(rows.size()).arg(rows.front().heat),
                 u"All %1 athletes put in heat %2 (not saved yet)"_qs.arg(rows.size()).arg(rows.front().heat)});
    });
    // The flag is what turns a click on an entry into dropping the picked time, so it is set
    // together with showing the panel.
    connect(m_electronic, &QPushButton::clicked, this, [this] {
        m_timingPanel->show();
        m_timingPanel->raise();
        m_captureState.timingPanelOpen = true;
    });
    connect(m_addAthletes, &QPushButton::clicked, this, [this] {
        m_addPanel->show();
        m_addPanel->raise();
        m_addButtons[1]->setEnabled(false);
    });
}

// Draws the session's current item over the whole page. It loads nothing from the programme by
// itself: the callers load or follow the item first. The grids come after the column and heat
// visibility has been set, because sharing their widths leaves hidden columns out.
void MeetingForm::showItem()
{
    const ItemListRow *item = m_session.currentItem();
    if (!item)
        return;
    const QString heading = m_session.itemCaption(*item, language());
    m_itemHeading0->setText(heading);
    m_itemHeading1->setText(heading);
    m_documentName->setText(m_session.itemDocumentName(language()));
    m_drawPage->itemLoaded(heading);
    // Offers the number of the next item in the jump box. Rows count from 1: on row 5 next is 6,
    // which is items[5]. On the last of 12 items min(13, 12) gives 12, so the box holds the item's
    // own number and the index stays within the list.
    const int next = std::min(m_session.currentItemRow + 1, int(m_session.items.size()));
    m_jumpBox->setText(m_session.items[next - 1].number);
    m_entries->setColHidden(entryColumn::Wind, !m_session.showsWindColumn());
    m_timingFrame->setVisible(m_session.showsTimingChoice());
    m_windFrame->setVisible(m_session.showsHeatWind());
    // Covers setChecked() below, which would otherwise call chooseHeat() through the toggled
    // handler. It must be false again before showGrids(), which sets and clears the flag for
    // itself.
    m_filling = true;
    m_heatFrame->setVisible(m_session.heatFilterShown());
    // Starts at 1 because button 0, all heats, is always offered within the frame. With a
    // heatCount of 3, buttons 1 to 3 show and 4 to 10 are hidden.
    for (int i = 1; i <= 10; ++i)
        m_heats[i]->setVisible(i <= m_session.heatCount);
    // There are eleven buttons, 0 to 10, and the clamp keeps a higher heat number from indexing
    // past them.
    if (m_session.heatFilterShown())
        m_heats[std::clamp(m_session.currentHeat, 0, 10)]->setChecked(true);
    m_filling = false;
    // A time picked for the previous item must not be dropped on this one by a click, so the panel
    // and its flag are put off together.
    m_timingPanel->hide();
    m_captureState.timingPanelOpen = false;
    // closePanel() asks nothing; any question about typed attempts belongs before the item is
    // loaded.
    m_attemptsPanel->closePanel();
    showNavigation();
    showRecords();
    showGrids();
    showAddPanel();
    markCurrentItem();
    fitSideColumn();
}

// Fixes the side column at the width of its widest content. Timing and wind stand side by side, so
// their widths are added with the spacing between them: 120 + 2 + 90 = 212. If the heat frame asks
// for 260, that wins, and a scroll bar of 17 makes it 277.
void MeetingForm::fitSideColumn()
{
    // Frames that take turns there count too, so opening one never narrows the grids; the records
    // grid takes the width the others give it.
    int width =
        m_timingFrame->sizeHint().width() + m_side->widget()->layout()->spacing() + m_windFrame->sizeHint().width();
    // Only direct children are measured, since each frame's hint already includes what lies inside
    // it.
    for (QWidget *w : m_side->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_recordsFrame)
            width = std::max(width, w->sizeHint().width());
    // The bar's width is always counted, so its coming and going does not cover the frames.
    m_side->setFixedWidth(width + m_side->verticalScrollBar()->sizeHint().width());
}

// Divides the width between the two athlete grids by what their texts need. The needs in pixels
// serve as stretch factors, so 300 for the available athletes and 900 for the entries gives the
// entries three times the stretch.
void MeetingForm::shareGridWidths()
{
    const auto need = [](const ui::Grid *g) {
        // A name read from outside may be of any length: one column asks for a fair share at most.
        constexpr int kWidest = 360;
        const QFontMetrics metrics = g->fontMetrics();
        int width = 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            // A column needs at least its heading. Data starts at row 1, and the loop stops as
            // soon as the cap is reached, which spares measuring the rest of a long list. The 12
            // added pixels leave room around the text.
            int column = g->horizontalHeader()->sectionSizeHint(c);
            for (int r = 1; r < g->rows() && column < kWidest; ++r)
                column = std::max(column, metrics.horizontalAdvance(g->textMatrix(r, c)) + 12);
            width += std::min(column, kWidest);
        }
        // A stretch of 0 would take the column out of the sharing, so a grid without visible
        // columns still counts as 1.
        return std::max(width, 1);
    };
    m_captureGrid->setColumnStretch(1, need(m_available));
    m_captureGrid->setColumnStretch(2, need(m_entries));
}

// Takes a row counted from 0, which is also the index into the entrants. A row outside the list,
// such as the -1 sent when no cell is current, leaves the label as it is.
void MeetingForm::showAthleteOfRow(int row)
{
    if (row >= 0 && row < int(m_session.entrants.size()))
        m_athlete->setText(m_session.athleteCaption(m_session.entrants[size_t(row)]));
}

// Redraws the grids, the wind box and the update button from the session, which holds the truth;
// handlers change the session first and then call this. m_filling keeps the refill from coming
// back as typing. The flag is cleared at the end, not restored, so a caller that set it cannot
// rely on it afterwards.
void MeetingForm::showGrids()
{
    m_filling = true;
    fillEntrants(m_available, m_session, m_session.available, kAvailableColumns);
    fillEntrants(m_entries, m_session, m_session.entrants, kEntryColumns);
    fillEntrants(m_results, m_session, m_session.results, kResultColumns);
    m_wind->setText(m_session.windBox);
    m_recordUpdate->setEnabled(m_session.recordUpdateAvailable);
    // The label names the athlete of the current row, which a refill keeps; else the first.
    const int current = m_entries->currentRow();
    m_athlete->clear();
    showAthleteOfRow(current >= 0 && current < int(m_session.entrants.size()) ? current : 0);
    m_filling = false;
    shareGridWidths();
    showTimingGrid();
}

// Writes the records of the current item into their grid. Signals are blocked so that the refill
// does not pass for typing, and one row more than there are records is set because row 0 is the
// heading.
void MeetingForm::showRecords()
{
    const QSignalBlocker block(m_records);
    const ui::Grid::Batch batch(m_records);
    const std::vector<ItemRecord> records = m_session.itemRecords(language());
    m_records->setRows(int(records.size()) + 1);
    for (int i = 0; i < int(records.size()); ++i) {
        const ItemRecord &set = records[i];
        m_records->setRowTexts(i + 1, {set.Naam, set.Simb, set.shown});
        // An invalid QColor takes away the mark that editRecords() put on a refused cell, so a red
        // cell does not outlive the text it was for.
        markCell(m_records, i + 1, itemRecordColumn::Record, QColor());
    }
    m_records->resizeColumnsToContents();
    m_recordsFrame->setVisible(m_session.activeRecordSets > 0);
    m_recordUpdate->setEnabled(m_session.recordUpdateAvailable);
}

// Jumping to an item and opening the full attempts exclude each other here. The attempts object
// decides from the state of the Detail box, so this runs when the box is toggled and again for
// each item shown.
void MeetingForm::showNavigation()
{
    const bool detail = m_attemptsPanel->attempts().detailNavigationShown(m_detail->isChecked());
    m_jumpBox->setVisible(!detail);
    m_jump->setVisible(!detail);
    m_fullData->setVisible(detail);
}

// Stores the whole record column at once. The texts are collected from data row 1 on, so typed[i]
// belongs to grid row i + 1, and the refused indexes that come back count in the same way.
void MeetingForm::editRecords()
{
    QStringList typed;
    for (int r = 1; r < m_records->rows(); ++r)
        typed << m_records->textMatrix(r, itemRecordColumn::Record);
    std::vector<int> refused;
    try {
        refused = editItemRecords(m_session, typed);
    } catch (const db::Error &e) {
        // Returns before showRecords(), so what was typed stays in the grid after a failed write.
        ui::showError(this, language(), e, t(u"Die rekords is nie gestoor nie.", u"The records were not saved."));
        return;
    }
    // Must come before the marking below: it rewrites every row from the session and clears the
    // marks, which would wipe out the refused texts if it ran last.
    showRecords();
    // A text that cannot be read keeps the record as it was, marked for the official to see.
    const QColor refusedColour(255, 170, 170);
    for (int i : refused) {
        m_records->setTextMatrix(i + 1, itemRecordColumn::Record, typed[i]);
        markCell(m_records, i + 1, itemRecordColumn::Record, refusedColour);
    }
}

// Prints the current results into the preview window. With no entrants nothing is opened.
// previewForm() has to come first, as m_preview is used from here on.
void MeetingForm::showItemResult()
{
    if (m_session.entrants.empty())
        return;
    previewForm();
    ResultPrintOptions o;
    o.language = language();
    o.ownLogo = m_logo->isChecked();
    o.detail = m_detail->isChecked();
    o.itemCaption = m_session.itemDocumentName(language());
    o.programFolder = m_session.data.programFolder();
    o.dataFolder = m_session.data.FolderPaths.dataFolder();
    o.printed = QDateTime::currentDateTime();
    {
        const ui::BusyCursor busy;
        // A ResFmt of 1 prints through printItemResult(), which also gets the attempts and can
        // return an error; any other value uses the result form, which takes neither.
        if (m_session.data.settings.ResFmt == 1) {
            if (const auto error =
                    printItemResult(m_preview->printControl(), m_session, m_attemptsPanel->attempts(), o))
                ui::showError(this, language(), *error);
        } else {
            printResultForm(m_preview->printControl(), m_session, o);
        }
    }
    m_preview->showPreview();
}

// Collects the rows for all athletes or for the current entry row before printing, so an error in
// reading them ends here without opening an empty preview.
void MeetingForm::printFullFieldResult(bool all)
{
    previewForm();
    std::vector<QStringList> rows;
    {
        const ui::BusyCursor busy;
        if (const auto error = m_attemptsPanel->attempts().fullResultRows(all, m_entries->currentDataRow(), rows)) {
            ui::showError(this, language(), *error);
            return;
        }
        // The namespace is needed because this member has the same name as the free function and
        // would hide it.
        meeting::printFullFieldResult(m_preview->printControl(), rows, m_itemHeading0->text(),
                                      m_session.data.programFolder(), language());
    }
    m_preview->showPreview();
}

// Takes one typed cell of the entry grid, with the row counted from 1, into the session. A column
// that is not in the table or a row outside the entrants is ignored.
void MeetingForm::entryEdited(int row, int col)
{
    using Field = CaptureSession::TypedField;
    static const QHash<int, Field> fields{{entryColumn::Performance, Field::Performance},
                                          {entryColumn::Place, Field::Place},
                                          {entryColumn::PlacePoints, Field::PlacePoints},
                                          {entryColumn::Wind, Field::Wind},
                                          {entryColumn::Heat, Field::Heat}};
    const auto field = fields.constFind(col);
    const int index = row - 1;
    if (field == fields.cend() || index < 0 || index >= int(m_session.entrants.size()))
        return;
    // Read before showGrids(), which fills the cell again from the session. After a refusal the
    // old value is back in the grid, and the warning can still quote what was typed.
    const QString typed = m_entries->textMatrix(row, col);
    const bool taken = m_session.editEntrant(index, *field, typed);
    showGrids();
    // Points typed for one athlete of a tie are given to everyone on that place. With
    // lastPointsShared at 2 and 4.5 typed at place 3, the status reads "4.5 points for all 2
    // athletes placed 3". With no sharing nothing is said.
    if (taken && *field == Field::PlacePoints && m_session.lastPointsShared > 1) {
        const Entrant &e = m_session.entrants[size_t(index)];
        const QString points = m_session.entrantText(e, EntrantText::PlacePoints);
        const QString place = m_session.entrantText(e, EntrantText::Place);
        const int rows = m_session.lastPointsShared;
        showStatus({u"%1 punte vir al %2 atlete op plek %3"_qs.arg(points).arg(rows).arg(place),
                    u"%1 points for all %2 athletes placed %3"_qs.arg(points).arg(rows).arg(place)});
    }
    if (taken)
        return;
    // A refused performance gets its own message with the reason for the failed reading, which a
    // plain number field does not need.
    if (*field == Field::Performance) {
        reportRefused({index});
        return;
    }
    const QString heading = *field == Field::Place ? t(u"Plek", u"Place") : t(u"Punte", u"Points");
    ui::warn(this, language(),
             m_session.athleteCaption(m_session.entrants[size_t(index)]) + u":\n"_qs
                 + t(u"\"%1\" kan nie in %2 staan nie: tik 'n getal van 0 of meer.",
                     u"\"%1\" cannot stand in %2: type a number of 0 or more.")
                       .arg(typed.trimmed(), heading));
}

// Stores the results in up to two passes. The first only reports conflicts with changes another
// program made; if there are any, the official chooses, and a second pass overwrites or keeps the
// other values. An event that has left the programme needs a yes before either pass. Refused
// performances, failures and success are told apart at the end.
void MeetingForm::save()
{
    // An item that is gone from the programme has no current row but may still be loaded, so
    // saving stops only when neither is there.
    if (!m_open || (!m_session.currentItem() && m_session.loadedItem().Verw == 0))
        return;
    // The results go to the item they were typed for, whatever number the programme on file gives it.
    if (!followProgramme()) {
        const QString file = QFileInfo(m_session.data.activeDataPath()).fileName();
        const QString item = m_session.itemCaption(m_session.loadedItem(), language());
        if (!ui::askYesNo(this, language(),
                          t(u"Item %1 is nie meer op die program van %2 nie. Stoor tog wat getik is by die "
                            u"inskrywings van die item, sonder 'n voltooi-merk?",
                            u"Event %1 is no longer on the programme of %2. Store what was typed with the event's "
                            u"entries all the same, without a completed mark?")
                              .arg(item, file))) {
            showStatus({u"Niks is gestoor nie; wat getik is, bly op die skerm"_qs,
                        u"Nothing was stored; what was typed stays on screen"_qs});
            return;
        }
    }
    // The tests run from left to right, so the question comes only for an item that is on the
    // programme and has no shown results. For one that has left the programme markEmpty stays
    // false, in keeping with the promise of no completed mark.
    const bool markEmpty = m_session.currentItem() && !m_session.hasShownResults()
        && ui::askYesNo(this, language(),
                        t(u"Hierdie item het nog geen uitslag nie. Merk dit tog as voltooi?",
                          u"This event has no results yet. Mark it as completed all the same?"),
                        {}, false);
    // Taken before the write, because the reload after a conflict may change the current item. The
    // loaded item supplies the number when the programme no longer has it.
    const QString number = m_session.currentItem() ? m_session.currentItem()->number : m_session.loadedItem().number;
    // The lambda limits the busy cursor to the write itself, so it is gone before a conflict
    // question opens.
    WriteResult r = [this, markEmpty] {
        ui::BusyCursor busy;
        return m_session.saveItemResults(db::OnConflict::Report, markEmpty);
    }();
    if (r.status == WriteResult::Status::Conflicts) {
        // Each conflict names its athlete (or team) as the grid shows it, with both values.
        std::vector<db::FieldConflict> conflicts;
        QStringList rows;
        bool moved = false; // a draw put athletes in another heat or lane: not a field the official changed
        // conflicts and rows grow together, so rows[i] names the athlete of conflicts[i]; an early
        // exit between the two lines would shift the names. An athlete without a matching entrant
        // is listed by number alone.
        for (const auto &[nommer, c] : r.conflicts) {
            QString who = QString::number(nommer);
            for (const Entrant &e : m_session.entrants)
                if (e.number == nommer)
                    who += u' ' + m_session.athleteCaption(e).trimmed();
            conflicts.push_back(c);
            rows << who;
            moved = moved || isHeatOrLane(c.field);
        }
        // Names only the heat and the lane; for other fields it returns an empty text.
        const auto caption = [this](const QString &field) {
            if (!isHeatOrLane(field))
                return QString();
            return field.compare(db::col::Been, Qt::CaseInsensitive) == 0 ? t(u"Lopie", u"Heat") : t(u"Baan", u"Lane");
        };
        QString intro = moved
            ? t(u"'n Ander program het intussen hierdie atlete na 'n ander lopie of baan geskuif, of velde verander wat u "
                u"ook verander het. Die uitslae wat u getik het, geld dalk vir ander atlete. \"Oorskryf\" sit die "
                u"lopie terug soos gelaai: elke atleet wat intussen in een van sy bane geskuif is, gaan terug na sy "
                u"lopie en baan soos gelaai (atlete sonder 'n baan bots nie en bly waar hulle is). \"Behou hulle "
                u"s'n\" stoor net die rye wat nie geskuif is nie en skuif niemand nie:",
                u"Another program has meanwhile moved these athletes to another heat or lane, or changed fields you "
                u"changed too. The results you typed may belong to other athletes. \"Overwrite\" puts the heat back as "
                u"loaded: every athlete moved meanwhile into one of its lanes goes back to his heat and lane as loaded "
                u"(athletes without a lane do not clash and stay where they are). \"Keep theirs\" stores only the "
                u"rows that were not moved and moves nobody:")
            : QString();
        // Overwriting can also move athletes who are in no conflict themselves, so they are listed
        // before the official decides.
        if (!r.sentBack.empty()) {
            // A lane that is missing or 0 reads as "without a lane", since a null value converts
            // to 0. Heat 2 with lane 4 gives "heat 2 lane 4", and each line sets the place on file
            // before the arrow and the place it goes back to after it.
            const auto where = [this](const QVariant &heat, const QVariant &lane) {
                const double l = lane.toDouble();
                return l > 0 ? t(u"lopie %1 baan %2", u"heat %1 lane %2").arg(heat.toDouble()).arg(l)
                             : t(u"lopie %1 sonder baan", u"heat %1 without a lane").arg(heat.toDouble());
            };
            QStringList chain;
            for (const SentBack &b : r.sentBack) {
                QString who = QString::number(b.number);
                // An athlete sent back may not have been entered in the results yet, so both lists
                // are searched for the name.
                for (const std::vector<Entrant> *list : {&m_session.entrants, &m_session.available})
                    for (const Entrant &e : *list)
                        if (e.number == b.number)
                            who += u' ' + m_session.athleteCaption(e).trimmed();
                chain << who + u": "_qs + where(b.heatOnFile, b.laneOnFile) + u" -> "_qs + where(b.heat, b.lane);
            }
            intro += u"\n\n"_qs
                + t(u"\"Oorskryf\" skuif ook hierdie atlete terug:", u"\"Overwrite\" also moves these athletes back:")
                + u"\n"_qs + chain.join(u'\n');
        }
        // Relays and individual events are stored in different tables, and the question names the
        // one concerned.
        const ui::ConflictAnswer answer = ui::askConflicts(this, language(), m_session.data.activeDataPath(),
                                                           m_session.isRelay() ? db::table::AtlD28 : db::table::AtlD37,
                                                           conflicts, caption, rows, intro);
        if (answer == ui::ConflictAnswer::Cancel) {
            // What is shown is no longer what the file holds: the official must know before typing on.
            const QString file = QFileInfo(m_session.data.activeDataPath()).fileName();
            showStatus({u"Niks is gestoor nie. Die lopies op die skerm is soos gelaai; %1 hou intussen 'n ander "
                        u"program se lopies en bane. Herbou wys die lêer s'n; Stoor vra weer"_qs.arg(file),
                        u"Nothing was saved. The heats on screen are as loaded; %1 meanwhile holds another program's "
                        u"heats and lanes. Rebuild shows the file's; Save asks again"_qs.arg(file)});
            return;
        }
        // The second pass carries the official's answer and the same markEmpty, so the earlier
        // question is not asked twice. A cancel has already returned, with nothing stored.
        const bool keep = answer == ui::ConflictAnswer::KeepTheirs;
        r = m_session.saveItemResults(keep ? db::OnConflict::KeepTheirs : db::OnConflict::Overwrite, markEmpty);
        if (r.ok()) {
            // The names are collected before followFile(), since the entrants may change once the
            // session takes over what is on file.
            QStringList unsaved;
            for (long long nommer : r.unsaved)
                for (const Entrant &e : m_session.entrants)
                    if (e.number == nommer)
                        unsaved << QString::number(nommer) + u' ' + m_session.athleteCaption(e).trimmed();
            // Every heat shows what is on file now, their values included.
            if (m_session.followFile())
                showItem();
            if (!unsaved.isEmpty())
                ui::warnWithDetails(
                    this, language(),
                    t(u"'n Ander program het hierdie atlete na 'n ander lopie of baan geskuif; wat vir hulle getik is, "
                      u"is nie by die uitslae van %1 gestoor nie:\n\n%2",
                      u"Another program moved these athletes to another heat or lane; what was typed for them was not "
                      u"stored with the results in %1:\n\n%2")
                        .arg(m_session.data.activeDataPath(), unsaved.join(u'\n')),
                    t(u"Tabel: %1", u"Table: %1").arg(m_session.isRelay() ? db::table::AtlD28 : db::table::AtlD37));
        }
    }
    // Checked after both passes, as either may stop on an unreadable text. r.row counts from 0 and
    // the grid from 1. The cell is made current so that it can be typed again, and the lists are
    // not refreshed because nothing was stored.
    if (r.status == WriteResult::Status::UnreadablePerformance) {
        reportRefused({r.row});
        m_entries->setCurrentDataRow(r.row + 1, entryColumn::Performance);
        return;
    }
    reportWrite(r);
    if (r.ok())
        showStatus(r.stored == 1 ? BiText{u"1 uitslag van item %1 gestoor"_qs.arg(number),
                                          u"1 result of event %1 stored"_qs.arg(number)}
                                 : BiText{u"%1 uitslae van item %2 gestoor"_qs.arg(r.stored).arg(number),
                                          u"%1 results of event %2 stored"_qs.arg(r.stored).arg(number)});
    // The item list is drawn again because saving may have changed the item's completed mark.
    showItemList();
    showGrids();
}

// Places the athletes in the session only; the file changes when the official saves. Marks beyond
// the points table are questioned first, and ties that could not be decided are listed afterwards.
void MeetingForm::place()
{
    if (m_session.shownEntrants() == 0) {
        showStatus({u"Plaas: daar is geen atlete in die uitslae nie; niks is geplaas nie"_qs,
                    u"Place: there are no athletes in the results; nothing was placed"_qs});
        return;
    }
    if (const std::vector<int> beyond = m_session.rowsBeyondTable(); !beyond.empty()) {
        QStringList rows;
        for (int i : beyond) {
            const Entrant &e = m_session.entrants[size_t(i)];
            rows << m_session.athleteCaption(e).trimmed() + u": "_qs + m_session.performanceText(e).trimmed();
        }
        // An item of hundreds of rows may hold many: the question names a few and fits the screen.
        // Only the question of several names their count: the one of a single mark has no %2 to fill.
        const QString lead = beyond.size() == 1
            ? t(u"Hierdie prestasie lê buite die punte-tabel (%1 punte); is dit reg getik?",
                u"This performance lies beyond the points table (%1 points); was it typed as meant?")
                  .arg(kMostTablePoints)
            : t(u"Hierdie %2 prestasies lê buite die punte-tabel (%1 punte); is hulle reg getik?",
                u"These %2 performances lie beyond the points table (%1 points); were they typed as meant?")
                  .arg(kMostTablePoints)
                  .arg(beyond.size());
        if (!ui::askYesNoAbout(this, language(), lead, rows,
                               t(u"Plaas die atlete tog?", u"Place the athletes all the same?"), false)) {
            // After a no, nothing has been placed and the first doubtful mark is made current for
            // correction.
            m_entries->setCurrentDataRow(beyond.front() + 1, entryColumn::Performance);
            return;
        }
    }
    m_session.placeEntrants();
    showGrids();
    toFirstShownRow(m_entries, entryColumn::Place);
    // Counts rows that are shown and have a place above 0; an empty place counts as 0. With 10
    // entrants, 2 of them hidden and 1 shown without a place, the status reports 7.
    const auto placed = std::count_if(m_session.entrants.begin(), m_session.entrants.end(),
                                      [](const Entrant &e) { return !e.hidden && e.place.value_or(0) > 0; });
    showStatus(placed == 0
                   ? BiText{u"Plaas: geen atleet in die uitslae het 'n prestasie nie; niemand is geplaas nie"_qs,
                            u"Place: no athlete in the results has a performance; nobody was placed"_qs}
                   : BiText{u"%1 atlete geplaas (nog nie gestoor nie)"_qs.arg(placed),
                            u"%1 athletes placed (not saved yet)"_qs.arg(placed)});
    if (m_session.undecidedTies.empty())
        return;
    QStringList ties;
    // Each tie is a list of entrant indexes. Two athletes on places 3 and 4 become one line such
    // as "Places 3, 4: A 6.20; B 6.20", with places and names in the same order.
    for (const std::vector<int> &tie : m_session.undecidedTies) {
        QStringList places, athletes;
        for (int i : tie) {
            const Entrant &e = m_session.entrants[size_t(i)];
            places << numberText(e.place);
            athletes << m_session.athleteCaption(e).trimmed() + u" "_qs + m_session.performanceText(e).trimmed();
        }
        ties << t(u"Plekke %1: %2", u"Places %1: %2").arg(places.join(u", "_qs), athletes.join(u"; "_qs));
    }
    ui::informAbout(
        this, language(),
        t(u"Gelyke prestasies wat geen pogings op lêer beslis nie; hulle staan in die volgorde van inskrywing:",
          u"Equal performances that no attempts on file decide; they stand in the order of entry:"),
        ties, t(u"Tik hulle plekke self in die kolom Plek.", u"Type their places yourself in the Place column."));
}

// Takes the current athlete out of the results. Unlike placing, this goes through a write at once,
// so it is reported as one and does not wait for the save button.
void MeetingForm::scratch()
{
    const int row = m_entries->currentDataRow();
    if (row < 1 || row > int(m_session.entrants.size())) {
        showStatus({u"Skraap: kies eers die atleet in die uitslae; niks is geskraap nie"_qs,
                    u"Delete: choose the athlete in the results first; nothing was deleted"_qs});
        return;
    }
    // The name is built before the call, because afterwards this row may belong to another athlete
    // or to none.
    const QString who = m_session.athleteCaption(m_session.entrants[size_t(row - 1)]).trimmed();
    const WriteResult r = m_session.scratchEntrant(row - 1);
    reportWrite(r);
    showGrids();
    if (r.ok())
        showStatus({u"%1 uit die uitslae geneem en die uitslag uitgevee"_qs.arg(who),
                    u"%1 taken out of the results and the result cleared"_qs.arg(who)});
}

// Puts a code such as DNS on the current entrant. An empty code changes no result; in both cases
// the special buttons give way to the result options again.
void MeetingForm::special(const QString &code)
{
    if (!code.isEmpty())
        m_session.setSpecialResult(m_entries->currentDataRow() - 1, code);
    m_specialFrame->hide();
    m_resultOptions->show();
    showGrids();
}

// Speaks up for a failed write only. Conflicts and unreadable performances are handled in save(),
// and the callers announce success themselves.
void MeetingForm::reportWrite(const WriteResult &r)
{
    // Every write of the capture page is one transaction: a failure leaves the file as it was.
    if (r.status == WriteResult::Status::Failed && r.error)
        ui::showError(this, language(), *r.error);
}

// Explains why a performance was refused, for the first index in the list only, so many bad rows
// do not bring a row of message boxes. An empty list or an index past the last entrant gives no
// message.
void MeetingForm::reportRefused(const std::vector<int> &entrants)
{
    if (entrants.empty() || entrants.front() >= int(m_session.entrants.size()))
        return;
    const Entrant &e = m_session.entrants[size_t(entrants.front())];
    const QString typed = m_session.performanceText(e).trimmed();
    const points::Measure measure = points::measureOfKind(m_session.itemType);
    // The session hands back only the index, so the text is read once more here, with the measure
    // of the current item type, to learn what was wrong with it.
    const points::TypedPerformance reading = points::readCapturedPerformance(typed, measure);
    ui::warn(this, language(),
             m_session.athleteCaption(e) + u":\n"_qs
                 + ui::unreadablePerformance(language(), typed, measure, reading.error));
}

// Sets every text of the page for the current language. Headings are given by position, so they
// must follow the order of the column enums; a column added there needs a heading at the same
// place here.
void MeetingForm::retranslateCapturePage()
{
    m_entries->setHeadings({t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), t(u"Prestasie", u"Performance"),
                            t(u"Plek", u"Place"), u"TVW"_qs, t(u"Punte", u"Points"), t(u"Wnd", u"Wind"),
                            t(u"Rek", u"Record"), u"Verw"_qs, u"Naam"_qs, u"Van"_qs, t(u"Lp", u"Leg"), u"Bnom"_qs,
                            u"volWrde"_qs, t(u"Bn", u"Track"), u"Averw"_qs, u"IAAF"_qs, t(u"Vlak", u"Level"),
                            u"PB"_qs});
    // These two columns take turns: VestNumber is seen in Afrikaans only and PersonalBest in
    // English only. This is set again at each change of language, so hiding them elsewhere would
    // not last.
    m_entries->setColHidden(entryColumn::VestNumber, language() == Language::English);
    m_entries->setColHidden(entryColumn::PersonalBest, language() == Language::Afrikaans);
    m_available->setHeadings({t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), t(u"Nom", u"No"), u"Anom"_qs, u"Naam"_qs,
                              u"Van"_qs, u"Been"_qs, u"Baan"_qs, u"Averw"_qs, u"Uvlk"_qs, u"PB"_qs});
    // The copy of the item list carries the Afrikaans captions in both languages.
    m_itemNumbers->setHeadings({u"Dag"_qs, u"No"_qs, u"Tyd"_qs, u"Geslag"_qs, u"Oud"_qs, u"Item"_qs, u"Vlak"_qs,
                                u"In"_qs, u"Verw"_qs, u"UVlak"_qs, u"Tipe"_qs, u"HE"_qs, u"Tabel"_qs, u"Abs"_qs,
                                u"Ges"_qs, u"Naam"_qs, u"Jaar"_qs});
    m_itemNumbers->setAccessibleName(t(u"Items", u"Events"));
    m_available->setAccessibleName(t(u"Beskikbare atlete", u"Available athletes"));
    m_entries->setAccessibleName(t(u"Inskrywings en uitslae", u"Entries and results"));
    m_records->setAccessibleName(t(u"Rekords", u"Records"));
    m_jumpBox->setAccessibleName(t(u"Gaan na item", u"Go to event"));
    m_documentName->setAccessibleName(t(u"Dokumentnaam", u"Document name"));
    m_timingFrame->setTitle(QString());
    m_resultOptions->setTitle(QString());
    m_wind->setToolTip(t(u"Windmeter lesing", u"Wind meter reading"));
    // An ampersand marks the letter that works with Alt. The letters differ between the languages,
    // so a changed caption has to be checked against the other captions in both.
    ui::setCaptions(
        language(),
        {
            {m_itemOptions[0], u"Alle items", u"All events"},
            {m_itemOptions[1], u"Onvoltooide", u"Uncompleted"},
            {m_prev, u"&<--", u"&<---", u"Vorige item", u"Previous event"},
            {m_next, u"--&>", u"---&>", u"Volgende item", u"Next event"},
            {m_jump, u"=&=>", nullptr, u"Volgende item"},
            {m_clockButton, u"K&lok", u"Cloc&k"},
            {m_detail, u"Detail", nullptr, u"Vertoon opsioneel volle data van alle pogings vir veld items",
             u"Display optional full results for field events"},
            {m_logo, u"Logo", nullptr, u"Gebruik eie logo", u"Use own logo"},
            {m_showResult, u"Vertoon", u"Display", u"Vertoon uitslag vir drukwerk", u"Display the results"},
            {m_fullData, u"&Voldata", u"F&ull Data", u"Volle data van alle pogings", u"Full data display"},
            {m_excelImport, u"E&xcel Invoer", u"Excel Import", u"Lees uitslae van 'n Excel kaart in",
             u"Read the results of an Excel card"},
            {m_recordsFrame, u" Rekords ", u" Records "},
            {m_editRecords, u"Wysig", u"Modify", u"Verander die waardes van die huidige rekords",
             u"Modify record data"},
            {m_recordUpdate, u"Opda&teer", u"Upda&te", u"Stoor die nuwe rekord(s) vir toekomstige gebruik",
             u"Update the record data"},
            {m_timing[0], u"Elektronies", u"Electronic", u"Tydhouding was met elektroniese apparaat"},
            {m_timing[1], u"Hand - 1 d", nullptr, u"Tydhouding was met hand horlosies"},
            {m_timing[2], u"Hand - 2 d", nullptr, u"Tydhouding was met hand horlosies"},
            {m_windLabel, u"Wind", u"&Wind"},
            {m_heats[0], u"Almal", u"All"},
            {m_calculate, u"&Bereken", u"&Calculate", u"Herbereken alle tabelpunte, Dateer rekords op en ken punte toe",
             u"Recalculate table scores"},
            {m_place, u"&Plaas", u"&Place", u"Plaas atlete volgens prestasies", u"Place athletes and allocate scores"},
            {m_save, u"&Stoor", u"&Save", u"Stoor alle wysigings", u"Save the event data"},
            {m_scratch, u"S&kraap", u"De&lete", u"Skraap huidige atleet", u"Remove the athlete from the result area"},
            {m_didNot, u"&Het Nie..", u"D&id Not ..", u"Spesiale opsies", u"Set of special results"},
            {m_rebuild, u"Herbo&u", u"Re&build", u"Vertoon atlete van huidige vlak",
             u"Read athletes for this event on the current level"},
            {m_order, u"&Orde", u"O&rder", u"Ruil Name en Vanne om", u"Interchange Name and Surname"},
            {m_specials[0], u"Nie aangemeld (DN&R)", u"Not reported (DN&R)"},
            {m_specials[1], u"Nie Begin nie (DN&S)", u"Not Started (DN&S)"},
            {m_specials[2], u"Nie voltooi nie (DN&F)", u"Not finished (DN&F)"},
            {m_specials[3], u"Geen uitslag (&NR)", u"No result (&NR)"},
            {m_specials[4], u"Diskwalifiseer (D&Q)", u"Disqualified (D&Q)"},
            {m_specials[5], u"&Kanselleer", u"&Cancel"},
            {m_readAll, u"Lees al&mal", u"Rea&d All"},
            {m_sameHeat, u"Self&de Lopie", u"Same Le&g"},
            {m_electronic, u"Elekt. T&yd", u"Elect. Ti&me", u"Kry tyd invoer vanaf Elektronies",
             u"Import data from Electronic timing"},
            {m_addAthletes, u"Nu&we atlete", u"New At&hlete"},
        });
    // The filter shows one heat of both grids: the page says so.
    m_heatFrame->setTitle(t(u"Lopie: ook beskikbare atlete", u"Heat: available athletes too"));
    // Alt+1 to Alt+0 choose heats 1 to 10.
    for (int i = 1; i <= 10; ++i)
        m_heats[i]->setText(i < 10 ? u"&%1"_qs.arg(i) : u"1&0"_qs);
    // The page has more captions than letters: these take keys of their own.
    giveKey(m_showResult, Qt::Key_F2, t(u"Vertoon uitslag vir drukwerk", u"Display the results"));
    // F2 to F10 are each given to one control here. A key given to two would be ambiguous to Qt,
    // so a new command needs a key that is still free.
    giveKey(m_editRecords, Qt::Key_F3, t(u"Verander die waardes van die huidige rekords", u"Modify record data"));
    giveKey(m_excelImport, Qt::Key_F4, t(u"Lees uitslae van 'n Excel kaart in", u"Read the results of an Excel card"));
    giveKey(m_itemOptions[0], Qt::Key_F5, t(u"Alle items", u"All events"));
    giveKey(m_itemOptions[1], Qt::Key_F6, t(u"Onvoltooide items", u"Uncompleted events"));
    giveKey(m_timing[0], Qt::Key_F7, t(u"Tydhouding was met elektroniese apparaat", u"Timed electronically"));
    giveKey(m_timing[1], Qt::Key_F8, t(u"Tydhouding was met hand horlosies", u"Timed by hand"));
    giveKey(m_timing[2], Qt::Key_F9, t(u"Tydhouding was met hand horlosies", u"Timed by hand"));
    giveKey(m_heats[0], Qt::Key_F10, t(u"Alle lopies", u"All heats"));
    giveKey(m_detail, QKeySequence(Qt::CTRL | Qt::Key_D),
            t(u"Vertoon opsioneel volle data van alle pogings vir veld items",
              u"Display optional full results for field events"));
    // The attempts and Excel panels set their own texts, so they are passed the language last, to
    // change together with the page.
    m_attemptsPanel->retranslate(language());
    m_excelPanel->retranslate(language());
}

} // namespace dovrin::meeting
