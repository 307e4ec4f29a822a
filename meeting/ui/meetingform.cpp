#include "meetingform.h"

#include "attemptspanel.h"
#include "recordspage.h"
#include "excelpanel.h"
#include "helpform.h"
#include "roundpages.h"

#include "core/numbers.h"
#include "meeting/domain/performance.h"
#include "meeting/domain/records.h"
#include "meeting/domain/resultsheet.h"
#include "points/performancereader.h"
#include "ui/grid.h"
#include "ui/preview/frmpp.h"
#include "ui/busycursor.h"
#include "ui/conflictquestion.h"
#include "ui/filedialogs.h"
#include "ui/windowfit.h"
#include "ui/messages.h"
#include "ui/unsavedwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace dovrin::meeting {

namespace {

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Texts read from files from outside may be of any length: the label keeps its width.
void setElidedText(QLabel *label, const QString &text)
{
    constexpr int kWidth = 160;
    label->setMaximumWidth(kWidth);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, kWidth));
    label->setToolTip(text);
}

QRadioButton *radio(QWidget *parent, const QString &name)
{
    auto *r = new QRadioButton(parent);
    r->setObjectName(name);
    return r;
}

ui::Grid *grid(QWidget *parent, const char *name, int cols)
{
    auto *g = new ui::Grid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setCols(cols);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

const QColor kFlood(190, 220, 255);
const QColor kCurrent(255, 170, 170);

// An invalid colour takes the mark away.
void paint(ui::Grid *g, int row, int col, const QColor &colour)
{
    if (colour.isValid())
        g->setCellBackground(row, col, colour);
    else if (QTableWidgetItem *it = g->item(row - 1, col))
        it->setBackground(QBrush());
}

} // namespace

MeetingForm::MeetingForm(const ui::ModuleStart &start, QWidget *parent)
    : ui::BilingualForm(start.language, parent), m_start(start)
{
    setObjectName(u"frmAfr4"_qs);
    m_session.language = start.language;
    auto *top = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    m_meet = new QLabel(this);
    m_meet->setObjectName(u"lblMeet"_qs);
    m_owner = new QLabel(this);
    m_owner->setObjectName(u"lblOwner"_qs);
    m_language = button(this, "cmdAE");
    m_exit = button(this, "cmdEinde");
    head->addWidget(m_owner);
    head->addStretch();
    head->addWidget(m_meet);
    head->addStretch();
    head->addWidget(m_language);
    head->addWidget(m_exit);
    top->addLayout(head);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"TabHoof"_qs);
    auto *listPage = new QWidget;
    auto *capturePage = new QWidget;
    m_tabs->addTab(listPage, {});
    m_tabs->addTab(capturePage, {});
    m_drawPage = new DrawPage(m_session);
    m_drawPage->setPreview([this] { return previewForm(); });
    m_standingsPage = new StandingsPage(m_session, [this] { return previewForm(); });
    m_tabs->addTab(m_drawPage, {});
    m_tabs->addTab(m_standingsPage, {});
    m_recordsPage = new RecordsPage(m_session);
    m_tabs->addTab(m_recordsPage, {});
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_recordsPage)
            m_recordsPage->fillSets();
    });
    top->addWidget(m_tabs);
    buildItemListPage(listPage);
    buildCapturePage(capturePage);
    buildHelp();
    m_het[0]->setChecked(true);

    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    m_unsaved = new ui::UnsavedWork(this, [this] { return language(); });
    m_unsaved->setDirtyCheck([this] { return m_session.hasUnsavedChanges(); });
    m_unsaved->setSave([this] {
        save();
        return !m_session.hasUnsavedChanges();
    });
    m_unsaved->setSubject([this] { return m_itemHeading0->text(); });
    setUnsavedWork(m_unsaved);
    connect(m_exit, &QPushButton::clicked, this, [this] { requestEnd(); });
    ui::BilingualForm::addSaveShortcut(this, m_save);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, [this] { m_clock->setText(QLocale().toString(QTime::currentTime(), u"HH:mm:ss"_qs)); });
    m_timer->start();

    m_owner->setText(start.owner);
    m_open = m_session.open(start.programFolder);
    for (const OpenProblem &p : m_session.data.problems())
        ui::showError(this, language(), p.error);
    m_meet->setText(m_open ? m_session.data.settings.caption() : QString());
    m_tabs->setEnabled(m_open);
    // The first table-points column shows only for tables 1 and 3; the second never.
    m_entries->setColHidden(eTvw, !(m_session.data.settings.Tabel == 1 || m_session.data.settings.Tabel == 3));
    retranslate();
    if (m_open) {
        showItemList();
        showItem();
    }
}

// ---------------------------------------------------------------- building

void MeetingForm::buildItemListPage(QWidget *page)
{
    auto *l = new QGridLayout(page);
    m_items = grid(page, "flxILys", 17);
    for (int c = 8; c <= 16; ++c)
        m_items->setColHidden(c, true);
    m_results = grid(page, "flxUitslag", kResultCols);
    m_results->setColHidden(uNaam, true);
    m_results->setColHidden(uVan, true);
    m_itemHeading1 = new QLabel(page);
    m_itemHeading1->setObjectName(u"lblHitem1"_qs);
    l->addWidget(m_items, 0, 0, 3, 1);
    l->addWidget(m_itemHeading1, 0, 1);
    l->addWidget(m_results, 1, 1);
    m_listOptions = new QGroupBox(page);
    m_listOptions->setObjectName(u"fraIlysOpsies"_qs);
    auto *o = new QHBoxLayout(m_listOptions);
    for (int i = 0; i < 3; ++i) {
        m_het[i] = radio(m_listOptions, u"OptHET%1"_qs.arg(i));
        o->addWidget(m_het[i]);
        connect(m_het[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_timing[i])
                m_timing[i]->setChecked(true);
        });
    }
    m_nameOrder = button(m_listOptions, "cmdRuil");
    m_complete = button(m_listOptions, "cmdVoltooi");
    m_reset = button(m_listOptions, "cmdHerstel");
    o->addWidget(m_nameOrder);
    o->addWidget(m_complete);
    o->addWidget(m_reset);
    m_helpButtons[0] = button(m_listOptions, "cmdHelp0");
    o->addWidget(m_helpButtons[0]);
    m_resetFrame = new QFrame(m_listOptions);
    m_resetFrame->setObjectName(u"fraHerstel"_qs);
    auto *rf = new QHBoxLayout(m_resetFrame);
    m_resetThis = button(m_resetFrame, "cmdHerHierdie");
    m_resetAll = button(m_resetFrame, "cmdHerAlle");
    rf->addWidget(m_resetThis);
    rf->addWidget(m_resetAll);
    m_resetFrame->hide();
    o->addWidget(m_resetFrame);
    l->addWidget(m_listOptions, 2, 1);

    followItemRow(m_items);
    connect(m_nameOrder, &QPushButton::clicked, this, [this] {
        m_session.SwapNameOrder();
        showGrids();
    });
    connect(m_complete, &QPushButton::clicked, this, [this] {
        reportWrite(m_session.MarkItemCompleted(m_items->currentDataRow()));
        showItemList();
    });
    connect(m_reset, &QPushButton::clicked, this, [this] { m_resetFrame->show(); });
    connect(m_resetThis, &QPushButton::clicked, this, [this] {
        reportWrite(m_session.ResetItemCompleted(m_items->currentDataRow()));
        m_resetFrame->hide();
        showItemList();
    });
    connect(m_resetAll, &QPushButton::clicked, this, [this] {
        reportWrite(m_session.ResetAllItemsCompleted());
        m_resetFrame->hide();
        showItemList();
    });
}

void MeetingForm::buildCapturePage(QWidget *page)
{
    auto *l = new QGridLayout(page);
    m_itemHeading0 = new QLabel(page);
    m_itemHeading0->setObjectName(u"lblHitem0"_qs);
    QFont bold = m_itemHeading0->font();
    bold.setBold(true);
    m_itemHeading0->setFont(bold);
    m_athlete = new QLabel(page);
    m_athlete->setObjectName(u"lblHitem2"_qs);
    ui::showsData(m_athlete);
    l->addWidget(m_itemHeading0, 0, 1, 1, 2);
    l->addWidget(m_athlete, 0, 3);

    // The item numbers beside the capture grids, so an official can pick the next item from here.
    auto *left = new QVBoxLayout;
    m_itemNumbers = grid(page, "flxLys2", 17);
    for (int c = 0; c < 17; ++c)
        m_itemNumbers->setColHidden(c, c != 1);
    m_itemNumbers->setMaximumWidth(110);
    m_itemNumbers->verticalHeader()->hide();
    left->addWidget(m_itemNumbers, 1);
    for (int i = 0; i < 2; ++i) {
        m_itemOptions[i] = radio(page, u"OptItems%1"_qs.arg(i));
        left->addWidget(m_itemOptions[i]);
    }
    m_itemOptions[0]->setChecked(true);
    l->addLayout(left, 2, 0, 2, 1);

    auto *nav = new QHBoxLayout;
    m_prev = button(page, "cmdVorige");
    m_next = button(page, "cmdVolgende");
    m_jumpBox = new QLineEdit(page);
    m_jumpBox->setObjectName(u"txtAan"_qs);
    m_jumpBox->setMaximumWidth(60);
    m_jump = button(page, "cmdVolgende2");
    nav->addWidget(m_prev);
    nav->addWidget(m_next);
    nav->addWidget(m_jumpBox);
    nav->addWidget(m_jump);
    m_fullData = button(page, "cmdDet");
    m_fullData->hide();
    nav->addWidget(m_fullData);
    m_detail = new QCheckBox(page);
    m_detail->setObjectName(u"chkDet"_qs);
    nav->addWidget(m_detail);
    m_logo = new QCheckBox(page);
    m_logo->setObjectName(u"chkULogo"_qs);
    m_logo->setChecked(true);
    nav->addWidget(m_logo);
    m_clockFrame = new QFrame(page);
    m_clockFrame->setObjectName(u"fraClock"_qs);
    auto *cl = new QHBoxLayout(m_clockFrame);
    m_clock = new QLabel(m_clockFrame);
    m_clock->setObjectName(u"lblTyd"_qs);
    m_clock->setFont(bold);
    m_clock->setAlignment(Qt::AlignCenter);
    cl->addWidget(m_clock);
    m_clockButton = button(page, "cmdKlok");
    nav->addStretch();
    nav->addWidget(m_clockFrame);
    nav->addWidget(m_clockButton);
    m_helpButtons[1] = button(page, "cmdHelp1");
    nav->addWidget(m_helpButtons[1]);
    l->addLayout(nav, 1, 0, 1, 4);

    m_available = grid(page, "flxBesk", kAvailableCols);
    for (int c = bAnom; c <= bPB; ++c)
        m_available->setColHidden(c, true);
    m_entries = grid(page, "flxInvoer", kEntryCols);
    for (int c : {eVerw, eNaam, eVan, eVolWrde, eAverw, eIaaf})
        m_entries->setColHidden(c, true);
    m_entries->setColumnEditable(ePrestasie, true);
    m_entries->setColumnEditable(ePlek, true);
    m_entries->setColumnEditable(eWind, true);
    m_entries->setColumnEditable(eLp, true);
    l->addWidget(m_available, 2, 1);
    l->addWidget(m_entries, 2, 2);
    // The entry grid gets most of the room: its columns up to Record and PB stay in view.
    l->setColumnStretch(1, 1);
    l->setColumnStretch(2, 3);

    auto *side = new QVBoxLayout;
    side->setSpacing(2); // closer frames, so the page fits a laptop's height
    m_recordsFrame = new QGroupBox(page);
    m_recordsFrame->setObjectName(u"fraRekords"_qs);
    auto *rl = new QVBoxLayout(m_recordsFrame);
    m_records = grid(m_recordsFrame, "flxRekords", 3);
    m_records->horizontalHeader()->hide();
    m_records->setMaximumHeight(100);
    m_records->verticalHeader()->setDefaultSectionSize(m_records->fontMetrics().height() + 6);
    m_records->setColumnEditable(2, true);
    m_editRecords = button(m_recordsFrame, "cmdRekords");
    m_recordUpdate = button(m_recordsFrame, "cmdRUpd");
    m_recordUpdate->setEnabled(false);
    rl->addWidget(m_records);
    auto *rb = new QHBoxLayout;
    rb->addWidget(m_editRecords);
    rb->addWidget(m_recordUpdate);
    rl->addLayout(rb);
    side->addWidget(m_recordsFrame);
    // In front of the controls below the records, as a panel over them.
    m_recordHolder = new RecordHolderFrame(page);
    connect(m_editRecords, &QPushButton::clicked, this, &MeetingForm::editRecords);
    connect(m_recordUpdate, &QPushButton::clicked, this, [this, page] {
        const int top = m_recordsFrame->geometry().bottom() + 6;
        m_recordHolder->setGeometry(m_recordsFrame->x(), top, m_recordsFrame->width(),
                                    std::max(m_recordHolder->sizeHint().height(), page->height() - top - 6));
        m_recordHolder->open(m_session);
    });
    connect(m_recordHolder->saveButton(), &QPushButton::clicked, this, [this] { m_recordHolder->save(m_session.data.meeting()); });

    m_timingFrame = new QGroupBox(page);
    m_timingFrame->setObjectName(u"fraTyd"_qs);
    auto *tl = new QVBoxLayout(m_timingFrame);
    for (int i = 0; i < 3; ++i) {
        m_timing[i] = radio(m_timingFrame, u"optTyd%1"_qs.arg(i));
        tl->addWidget(m_timing[i]);
        connect(m_timing[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_session.setTiming(CaptureSession::Timing(i));
        });
    }
    m_timing[0]->setChecked(true);
    side->addWidget(m_timingFrame);
    m_windFrame = new QGroupBox(page);
    m_windFrame->setObjectName(u"fraWind"_qs);
    auto *wl = new QHBoxLayout(m_windFrame);
    m_windLabel = new QLabel(m_windFrame);
    m_wind = new QLineEdit(m_windFrame);
    m_wind->setObjectName(u"txtWind"_qs);
    m_windLabel->setBuddy(m_wind);
    wl->addWidget(m_windLabel);
    wl->addWidget(m_wind);
    connect(m_wind, &QLineEdit::textEdited, this, [this](const QString &t) { m_session.windBox = t; });
    side->addWidget(m_windFrame);

    m_heatFrame = new QGroupBox(page);
    m_heatFrame->setObjectName(u"fraLopie"_qs);
    auto *hl = new QGridLayout(m_heatFrame);
    for (int i = 0; i <= 10; ++i) {
        m_heats[i] = radio(m_heatFrame, u"optGrp%1"_qs.arg(i));
        hl->addWidget(m_heats[i], i / 4, i % 4);
        connect(m_heats[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || m_filling)
                return;
            m_session.ChooseHeat(i);
            showGrids();
        });
    }
    side->addWidget(m_heatFrame);

    m_resultOptions = new QGroupBox(page);
    m_resultOptions->setObjectName(u"FraUitslagOpsies"_qs);
    auto *ro = new QGridLayout(m_resultOptions);
    m_calculate = button(m_resultOptions, "cmdBereken");
    m_place = button(m_resultOptions, "cmdPlaas");
    m_save = button(m_resultOptions, "cmdStoor");
    m_scratch = button(m_resultOptions, "cmdSkraap");
    m_didNot = button(m_resultOptions, "cmdHetNie");
    m_rebuild = button(m_resultOptions, "cmdHerbou");
    m_order = button(m_resultOptions, "cmdOrde");
    m_showResult = button(m_resultOptions, "cmdUitslag");
    const QList<QPushButton *> opts{m_calculate, m_place, m_save, m_scratch, m_didNot, m_rebuild, m_order, m_showResult};
    for (int i = 0; i < opts.size(); ++i)
        ro->addWidget(opts[i], i / 2, i % 2);
    m_documentName = new QLineEdit(m_resultOptions);
    m_documentName->setObjectName(u"txtItm"_qs);
    ro->addWidget(m_documentName, 4, 0, 1, 2);
    side->addWidget(m_resultOptions);
    m_specialFrame = new QGroupBox(page);
    m_specialFrame->setObjectName(u"fraSpesiaal"_qs);
    auto *sl = new QVBoxLayout(m_specialFrame);
    const char *specialNames[] = {"cmdDNR", "cmdDNS", "cmdDNF", "cmdNR", "cmdDQ", "cmdSpesKanseleer"};
    const char16_t *codes[] = {u"DNR", u"DNS", u"DNF", u"NR", u"DQ", u""};
    for (int i = 0; i < 6; ++i) {
        m_specials[i] = button(m_specialFrame, specialNames[i]);
        sl->addWidget(m_specials[i]);
        const QString code = QString::fromUtf16(codes[i]);
        connect(m_specials[i], &QPushButton::clicked, this, [this, code] { special(code); });
    }
    m_specialFrame->hide();
    side->addWidget(m_specialFrame);

    auto *more = new QGridLayout;
    m_readAll = button(page, "cmdLeesAlmal");
    m_sameHeat = button(page, "cmdSLopie");
    m_electronic = button(page, "cmdETyd");
    m_addAthletes = button(page, "cmdAdA");
    m_excelImport = button(page, "cmdExcelInvoer");
    more->addWidget(m_readAll, 0, 0);
    more->addWidget(m_sameHeat, 0, 1);
    more->addWidget(m_electronic, 1, 0);
    more->addWidget(m_addAthletes, 1, 1);
    more->addWidget(m_excelImport, 2, 0);
    side->addLayout(more);
    side->addStretch();
    l->addLayout(side, 2, 3);

    buildTimingPanel(page);
    buildAddPanel(page);
    l->addWidget(m_timingPanel, 3, 2, 1, 2);
    l->addWidget(m_addPanel, 3, 1, 1, 2);
    m_attemptsPanel = new AttemptsPanel(m_session, page);
    l->addWidget(m_attemptsPanel, 3, 1, 1, 3);
    m_excelPanel = new ExcelImportPanel(m_session, page);
    l->addWidget(m_excelPanel, 3, 1, 1, 3);
    connect(m_excelImport, &QPushButton::clicked, this,
            [this] { m_excelPanel->open(m_session.data.FolderPaths.importFolder()); });
    connect(m_excelPanel, &ExcelImportPanel::entriesChanged, this, [this] {
        showGrids();
        showAddPanel();
    });
    connect(m_detail, &QCheckBox::toggled, this, &MeetingForm::showNavigation);
    connect(m_attemptsPanel, &AttemptsPanel::printRequested, this, &MeetingForm::printFullFieldResult);
    connect(m_fullData, &QPushButton::clicked, this, [this] { m_attemptsPanel->load(m_entries->currentDataRow()); });

    followItemRow(m_itemNumbers);

    connect(m_prev, &QPushButton::clicked, this, [this] {
        if (m_session.CurrentItemRow > 1)
            goToItem(m_session.CurrentItemRow - 1);
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_session.CurrentItemRow < int(m_session.items.size()))
            goToItem(m_session.CurrentItemRow + 1);
    });
    const auto jump = [this] {
        const auto row = m_session.findItemByNumber(m_jumpBox->text());
        if (!row) {
            ui::warn(this, language(), t(u"Daar is geen item met die nommer nie.", u"There is no event with that number."));
            return;
        }
        goToItem(*row);
    };
    connect(m_jump, &QPushButton::clicked, this, jump);
    connect(m_jumpBox, &QLineEdit::returnPressed, this, jump);
    connect(m_clockButton, &QPushButton::clicked, this, [this] { m_clockFrame->setVisible(!m_clockFrame->isVisible()); });
    // Enter moves the current athlete, as a click does; activation would also fire on a double click.
    auto *moveKey = new QShortcut(QKeySequence(Qt::Key_Return), m_available, nullptr, nullptr, Qt::WidgetShortcut);
    connect(moveKey, &QShortcut::activated, this, [this] {
        const int row = m_available->currentDataRow();
        m_session.MoveAvailableToEntry(row);
        showGrids();
        m_available->setCurrentDataRow(std::min(row, m_available->rows() - 1), 0);
    });
    connect(m_available, &QTableWidget::cellClicked, this, [this](int row, int) {
        m_session.MoveAvailableToEntry(row + 1);
        showGrids();
    });
    connect(m_entries, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (m_filling || row < 0)
            return;
        m_athlete->setText(m_session.flxInvoer.text(row + 1, eAtleet));
    });
    // While the attempts are shown they follow the entry grid's current row.
    connect(m_entries, &QTableWidget::currentCellChanged, this, [this](int row, int col, int previous, int) {
        if (m_filling || row < 0 || row == previous || !m_attemptsPanel->isVisible())
            return;
        if (!m_attemptsPanel->load(row + 1) && previous >= 0) {
            const QSignalBlocker block(m_entries);
            m_entries->setCurrentCell(previous, col);
        }
    });
    connect(m_entries, &QTableWidget::cellClicked, this, [this](int row, int) {
        m_session.EntryClicked(row + 1);
        showGrids();
        m_entries->setCurrentDataRow(row + 1, ePrestasie);
    });
    connect(m_entries, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling)
            entryEdited(item->row() + 1, item->column());
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        reportRefused(m_session.Calculate());
        showGrids();
    });
    connect(m_place, &QPushButton::clicked, this, [this] {
        m_session.PlaceEntries();
        showGrids();
        m_entries->setCurrentDataRow(1, ePlek);
    });
    connect(m_save, &QPushButton::clicked, this, &MeetingForm::save);
    connect(m_scratch, &QPushButton::clicked, this, &MeetingForm::scratch);
    connect(m_didNot, &QPushButton::clicked, this, [this] {
        m_resultOptions->hide();
        m_specialFrame->show();
    });
    connect(m_rebuild, &QPushButton::clicked, this, [this] {
        if (settleUnsaved()) {
            m_session.LoadItemForCapture(m_session.CurrentItemRow);
            showItem();
        }
    });
    connect(m_order, &QPushButton::clicked, m_nameOrder, &QPushButton::click);
    connect(m_showResult, &QPushButton::clicked, this, &MeetingForm::showItemResult);
    connect(m_readAll, &QPushButton::clicked, this, [this] {
        m_session.MoveAllAvailableToEntry();
        showGrids();
        m_entries->setCurrentDataRow(1, ePrestasie);
        m_entries->setFocus(); // the times are typed next
    });
    connect(m_sameHeat, &QPushButton::clicked, this, [this] {
        m_session.SameHeat();
        showGrids();
    });
    connect(m_electronic, &QPushButton::clicked, this, [this] {
        m_timingPanel->show();
        m_timingPanel->raise();
        m_session.TimingPanelOpen = true;
    });
    connect(m_addAthletes, &QPushButton::clicked, this, [this] {
        m_addPanel->show();
        m_addPanel->raise();
        m_addButtons[1]->setEnabled(false);
    });
}

void MeetingForm::buildTimingPanel(QWidget *page)
{
    m_timingPanel = new QGroupBox(page);
    m_timingPanel->setObjectName(u"fraETyd"_qs);
    auto *l = new QGridLayout(m_timingPanel);
    m_format[0] = radio(m_timingPanel, u"optETyd0"_qs);
    m_format[0]->setText(u"Time Tronix"_qs);
    m_format[1] = radio(m_timingPanel, u"optETyd1"_qs);
    m_format[1]->setText(u"Alge"_qs);
    m_format[0]->setChecked(true);
    m_chooseFile = button(m_timingPanel, "filEtyd");
    m_timingFileName = new QLabel(m_timingPanel);
    l->addWidget(m_format[0], 0, 0);
    l->addWidget(m_format[1], 0, 1);
    l->addWidget(m_chooseFile, 0, 2);
    l->addWidget(m_timingFileName, 0, 3);
    for (int i = 0; i < 6; ++i) {
        m_timingLabels[i] = new QLabel(m_timingPanel);
        m_timingLabels[i]->setObjectName(u"Data1_%1"_qs.arg(i));
        l->addWidget(m_timingLabels[i], 1 + i % 3, i / 3);
    }
    m_timingGrid = grid(m_timingPanel, "flxETyd", 3);
    m_timingGrid->setMaximumHeight(160);
    l->addWidget(m_timingGrid, 1, 2, 3, 2);
    m_readPlace = button(m_timingPanel, "cmdELPlaas");
    m_shrink = button(m_timingPanel, "cmdEKlein");
    m_closeTiming = button(m_timingPanel, "cmdEtydT");
    l->addWidget(m_readPlace, 4, 0);
    l->addWidget(m_shrink, 4, 1);
    l->addWidget(m_closeTiming, 4, 2);
    m_timingPanel->hide();

    connect(m_chooseFile, &QPushButton::clicked, this, &MeetingForm::chooseTimingFile);
    connect(m_timingGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_session.TimingRow = row < 0 ? 0 : row + 1; });
    connect(m_readPlace, &QPushButton::clicked, this, [this] {
        m_session.ReadAndPlaceTimes();
        showGrids();
        m_entries->setCurrentDataRow(1, ePlek);
    });
    connect(m_shrink, &QPushButton::clicked, this, [this] {
        const bool narrow = m_timingGrid->isVisible();
        m_timingGrid->setVisible(!narrow);
        retranslate();
    });
    connect(m_closeTiming, &QPushButton::clicked, this, [this] {
        m_timingPanel->hide();
        m_session.TimingPanelOpen = false;
    });
}

void MeetingForm::buildAddPanel(QWidget *page)
{
    m_addPanel = new QGroupBox(page);
    m_addPanel->setObjectName(u"fraAdA"_qs);
    auto *l = new QGridLayout(m_addPanel);
    m_teamCaption = new QLabel(m_addPanel);
    m_teamCaption->setObjectName(u"lblNSpan"_qs);
    m_athleteCaption = new QLabel(m_addPanel);
    m_athleteCaption->setObjectName(u"lblNAtleet"_qs);
    m_teams = grid(m_addPanel, "flxNSpan", 2);
    m_newAthletes = grid(m_addPanel, "flxNAtleet", kNewAthleteCols);
    for (int c = nGeslag; c < kNewAthleteCols; ++c)
        m_newAthletes->setColHidden(c, true);
    m_newAthletes->setColumnEditable(nNaam, true);
    m_newAthletes->setColumnEditable(nVan, true);
    m_teams->setMaximumHeight(150);
    m_newAthletes->setMaximumHeight(150);
    l->addWidget(m_teamCaption, 0, 0);
    l->addWidget(m_athleteCaption, 0, 1, 1, 2);
    l->addWidget(m_teams, 1, 0, 2, 1);
    l->addWidget(m_newAthletes, 1, 1, 1, 2);
    auto *buttons = new QGridLayout;
    const char *names[] = {"cmdAddS0", "cmdAddS1", "cmdAddS2", "cmdAddS3"};
    for (int i = 0; i < 4; ++i) {
        m_addButtons[i] = button(m_addPanel, names[i]);
        buttons->addWidget(m_addButtons[i], i / 2, i % 2);
    }
    l->addLayout(buttons, 2, 1, 1, 2);
    m_addPanel->hide();
    m_addButtons[1]->setEnabled(false);

    connect(m_teams, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (m_filling || row < 0)
            return;
        m_session.PickTeam(row + 1);
        showAddPanel();
    });
    connect(m_newAthletes, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (m_filling || row < 0)
            return;
        m_session.currentAthleteRow = row + 1;
        m_athleteCaption->setText(m_session.flxNAtleet.text(row + 1, nNaam) + u", "_qs +
                                  m_session.flxNAtleet.text(row + 1, nVan));
    });
    connect(m_newAthletes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling)
            m_session.flxNAtleet.setText(item->row() + 1, item->column(), item->text());
    });
    connect(m_addButtons[0], &QPushButton::clicked, this, [this] {
        if (!m_session.NewAthlete()) {
            ui::warn(this, language(), t(u"Die span het reeds 999 atlete: daar is geen nommer meer nie.",
                                         u"The team already has 999 athletes: no number is left."));
            return;
        }
        showAddPanel();
        m_newAthletes->setCurrentDataRow(m_session.currentAthleteRow, nNaam);
        m_newAthletes->setFocus();
        m_addButtons[2]->setEnabled(false);
        m_addButtons[1]->setEnabled(true);
    });
    connect(m_addButtons[1], &QPushButton::clicked, this, &MeetingForm::storeNewAthletes);
    connect(m_addButtons[2], &QPushButton::clicked, this, &MeetingForm::addToEvent);
    connect(m_addButtons[3], &QPushButton::clicked, m_addPanel, &QWidget::hide);
}

void MeetingForm::storeNewAthletes()
{
    const auto notStored = [this] {
        ui::BusyCursor busy;
        return m_session.StoreAthletes();
    }();
    showAddPanel();
    if (!notStored.empty()) {
        QStringList lines, details;
        for (const auto &[row, r] : notStored) {
            const QString name = (m_session.flxNAtleet.text(row, nNaam) + u' ' + m_session.flxNAtleet.text(row, nVan)).trimmed();
            lines << u"%1: %2"_qs.arg(name.isEmpty() ? t(u"(geen naam)", u"(no name)") : name,
                                      r.status == WriteResult::Status::Refused
                                          ? t(u"die span het reeds 999 atlete", u"the team already has 999 athletes")
                                          : t(u"die lêer het die skryf geweier", u"the file refused the write"));
            if (r.error)
                details << r.error->detail();
        }
        QMessageBox box(QMessageBox::Warning, ui::suiteTitle(),
                        t(u"Hierdie atlete is nie in %1 (AtlD30) gestoor nie:\n%2",
                          u"These athletes were not stored in %1 (AtlD30):\n%2")
                            .arg(m_session.data.ActiveDataPath(), lines.join(u'\n')),
                        QMessageBox::Ok, this);
        box.setDetailedText(details.join(u'\n'));
        box.exec();
    }
    // "Stoor" stays for what is still unstored; "Voeg by" enters only a stored athlete.
    const int current = m_session.currentAthleteRow;
    m_addButtons[1]->setEnabled(m_session.hasUnstoredAthletes());
    m_addButtons[2]->setEnabled(current >= 1 && current <= int(m_session.newAthleteIsNew.size()) &&
                                !m_session.newAthleteIsNew[size_t(current - 1)]);
}

void MeetingForm::followItemRow(ui::Grid *list)
{
    list->setRowGuard([this](int, int) { return settleUnsaved(); });
    connect(list, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (m_filling || row < 1 || row == m_session.CurrentItemRow)
            return;
        m_session.LoadItemForCapture(row);
        showItem();
    });
}

void MeetingForm::buildHelp()
{
    m_help = new HelpForm(this);
    // The draw and standings pages are built apart; their help buttons belong to this form.
    m_helpButtons[2] = button(m_drawPage, "cmdHelp2");
    if (auto *draw = m_drawPage->findChild<QWidget *>(u"fraLoot"_qs); draw && qobject_cast<QBoxLayout *>(draw->layout())) {
        m_helpButtons[2]->setParent(draw);
        static_cast<QBoxLayout *>(draw->layout())->insertWidget(0, m_helpButtons[2], 0, Qt::AlignRight);
    }
    m_helpButtons[3] = button(m_standingsPage, "cmdHelp5");
    if (auto *box = qobject_cast<QBoxLayout *>(m_standingsPage->layout()))
        box->insertWidget(0, m_helpButtons[3], 0, Qt::AlignRight);
    const int topics[] = {0, 1, 2, 5};
    for (int i = 0; i < 4; ++i) {
        m_helpButtons[i]->setFixedWidth(32);
        connect(m_helpButtons[i], &QPushButton::clicked, this, [this, topic = topics[i]] { toggleHelp(topic); });
    }
    connect(m_tabs, &QTabWidget::currentChanged, m_help, &QWidget::hide);
}

void MeetingForm::toggleHelp(int topic)
{
    if (m_help->isVisible()) {
        m_help->hide();
        return;
    }
    m_help->setTopic(topic);
    m_help->show();
    m_help->raise();
}

// ---------------------------------------------------------------- showing

void MeetingForm::showItemList()
{
    m_filling = true;
    {
        const QSignalBlocker block(m_items), block2(m_itemNumbers);
        const ui::Grid::Batch batch(m_items), batch2(m_itemNumbers);
        const int rows = int(m_session.items.size()) + 1;
        m_items->setRows(rows);
        m_itemNumbers->setRows(rows);
        int lastDay = 0;
        for (int i = 0; i < int(m_session.items.size()); ++i) {
            const ItemListRow &it = m_session.items[i];
            const ItemDefinition &d = m_session.flxTab[it.Tabel];
            lastDay = it.Draws;
            const QStringList texts{QString::number(it.Draws), it.number, it.Tyd, genderLetter(it.Ges, it.Oud, language()),
                                    QString::number(it.Oud), itemName(d, language()), levelCaption(it.UVlak, language()),
                                    it.Invoer, QString::number(it.Verw), QString::number(it.UVlak),
                                    QString::number(it.Tipe), it.HE, QString::number(it.Tabel), QString::number(it.rowId),
                                    it.Ges, it.Naam, it.Jaar};
            m_items->setRowTexts(i + 1, texts);
            m_itemNumbers->setRowTexts(i + 1, texts);
            for (int c = 5; c <= 7; ++c)
                paint(m_items, i + 1, c, it.Invoer.isEmpty() ? QColor() : kFlood);
            const QColor current = i + 1 == m_session.CurrentItemRow ? kCurrent : QColor();
            paint(m_items, i + 1, 1, current);
            paint(m_itemNumbers, i + 1, 1, current);
        }
        m_items->setColHidden(0, lastDay <= 1);
        if (m_session.CurrentItemRow >= 1) {
            m_items->setCurrentDataRow(m_session.CurrentItemRow, 1);
            m_itemNumbers->setCurrentDataRow(m_session.CurrentItemRow, 1);
        }
    }
    m_items->resizeColumnsToContents();
    m_itemNumbers->resizeColumnsToContents();
    m_filling = false;
}

void MeetingForm::showRecords()
{
    const QSignalBlocker block(m_records);
    const ui::Grid::Batch batch(m_records);
    const std::vector<ItemRecord> records = m_session.itemRecords(language());
    m_records->setRows(int(records.size()) + 1);
    for (int i = 0; i < int(records.size()); ++i) {
        const ItemRecord &set = records[i];
        m_records->setRowTexts(i + 1, {set.Naam, set.Simb, set.shown});
        paint(m_records, i + 1, 2, QColor());
    }
    m_records->resizeColumnsToContents();
    m_recordsFrame->setVisible(m_session.ActiveRecordSetCount > 0);
    m_recordUpdate->setEnabled(m_session.recordUpdateAvailable);
}

void MeetingForm::showItem()
{
    const ItemListRow *item = m_session.currentItem();
    if (!item)
        return;
    const ItemDefinition *d = m_session.currentDefinition();
    const QString heading = item->number + u' ' + genderLetter(item->Ges, item->Oud, language()) + u'-' +
                            QString::number(item->Oud) + u' ' + (d ? itemName(*d, language()) : QString()) + u' ' +
                            levelCaption(item->UVlak, language());
    m_itemHeading0->setText(heading);
    m_itemHeading1->setText(heading);
    m_documentName->setText(m_session.itemDocumentName(language()));
    m_drawPage->itemLoaded(heading);
    const int next = std::min(m_session.CurrentItemRow + 1, int(m_session.items.size()));
    m_jumpBox->setText(m_session.items[next - 1].number);
    m_entries->setColHidden(eWind, !m_session.windColumnShown);
    m_timingFrame->setVisible(m_session.timingFrameShown);
    m_windFrame->setVisible(m_session.windFrameShown);
    m_filling = true;
    m_heatFrame->setVisible(m_session.heatFilterShown());
    for (int i = 1; i <= 10; ++i)
        m_heats[i]->setVisible(i <= m_session.HeatCount);
    if (m_session.heatFilterShown())
        m_heats[std::clamp(m_session.CurrentHeat, 0, 10)]->setChecked(true);
    m_filling = false;
    m_timingPanel->hide();
    m_session.TimingPanelOpen = false;
    m_attemptsPanel->closePanel();
    showNavigation();
    showRecords();
    showGrids();
    showAddPanel();
    for (ui::Grid *g : {m_items, m_itemNumbers}) {
        const QSignalBlocker block(g);
        const ui::Grid::Batch batch(g);
        for (int r = 1; r < g->rows(); ++r)
            paint(g, r, 1, r == m_session.CurrentItemRow ? kCurrent : QColor());
        g->setCurrentDataRow(m_session.CurrentItemRow, 1);
    }
}

void MeetingForm::showGrids()
{
    m_filling = true;
    fillGrid(m_available, m_session.flxBesk);
    fillGrid(m_entries, m_session.flxInvoer);
    fillGrid(m_results, m_session.flxUitslag);
    m_wind->setText(m_session.windBox);
    m_recordUpdate->setEnabled(m_session.recordUpdateAvailable);
    m_athlete->setText(m_session.flxInvoer.dataRows() > 0 ? m_session.flxInvoer.text(1, eAtleet) : QString());
    m_filling = false;
    showTimingGrid();
}

void MeetingForm::showTimingGrid()
{
    const QSignalBlocker block(m_timingGrid);
    const ui::Grid::Batch batch(m_timingGrid);
    const TimingFile &f = m_session.timingFile;
    m_timingGrid->setRows(int(f.rows.size()) + 1);
    for (int i = 0; i < int(f.rows.size()); ++i)
        m_timingGrid->setRowTexts(i + 1, {f.rows[i].place, f.rows[i].lane, f.rows[i].time});
    setElidedText(m_timingLabels[3], f.heading);
    setElidedText(m_timingLabels[4], f.wind);
    setElidedText(m_timingLabels[5], f.dateTime);
}

void MeetingForm::showAddPanel()
{
    m_filling = true;
    {
        const QSignalBlocker block(m_teams);
        const ui::Grid::Batch batch(m_teams);
        m_teams->setRows(int(m_session.teams.size()) + 1);
        for (int i = 0; i < int(m_session.teams.size()); ++i)
            m_teams->setRowTexts(i + 1, {m_session.teams[i].Naam, m_session.teams[i].Afkort});
        if (m_session.CurrentTeam >= 1 && m_session.CurrentTeam <= int(m_session.teams.size()))
            m_teams->setCurrentDataRow(m_session.CurrentTeam, 0);
    }
    fillGrid(m_newAthletes, m_session.flxNAtleet);
    if (m_session.CurrentTeam >= 1 && m_session.CurrentTeam <= int(m_session.teams.size()))
        m_teamCaption->setText(m_session.teams[m_session.CurrentTeam - 1].Naam);
    if (m_session.flxNAtleet.dataRows() > 0)
        m_athleteCaption->setText(m_session.flxNAtleet.text(1, nNaam) + u", "_qs + m_session.flxNAtleet.text(1, nVan));
    m_filling = false;
}

// ---------------------------------------------------------------- actions

bool MeetingForm::settleUnsaved() { return m_attemptsPanel->settle() && m_unsaved->resolve(); }

void MeetingForm::editRecords()
{
    QStringList typed;
    for (int r = 1; r < m_records->rows(); ++r)
        typed << m_records->textMatrix(r, 2);
    std::vector<int> refused;
    try {
        refused = EditItemRecords(m_session, typed);
    } catch (const db::Error &e) {
        ui::showError(this, language(), e, t(u"Die rekords is nie gestoor nie.", u"The records were not saved."));
        return;
    }
    showRecords();
    // A text that cannot be read keeps the record as it was, marked for the official to see.
    const QColor refusedColour(255, 170, 170);
    for (int i : refused) {
        m_records->setTextMatrix(i + 1, 2, typed[i]);
        paint(m_records, i + 1, 2, refusedColour);
    }
}

void MeetingForm::showItemResult()
{
    if (m_session.flxInvoer.rows() < 2)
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
        if (m_session.data.settings.ResFmt == 1) {
            if (const auto error = PrintItemResult(m_preview->printControl(), m_session, m_attemptsPanel->attempts(), o))
                ui::showError(this, language(), *error);
        } else {
            PrintResultForm(m_preview->printControl(), m_session, o);
        }
    }
    m_preview->showPreview();
}

ui::FrmPP *MeetingForm::previewForm()
{
    if (!m_preview)
        m_preview = new ui::FrmPP(ui::PreviewProgram::ZAV4, [this] { return language(); }, this);
    return m_preview;
}

void MeetingForm::printFullFieldResult(bool all)
{
    previewForm();
    std::vector<QStringList> rows;
    {
        const ui::BusyCursor busy;
        if (const auto error = m_attemptsPanel->attempts().FullResultRows(all, m_entries->currentDataRow(), rows)) {
            ui::showError(this, language(), *error);
            return;
        }
        PrintFullFieldResult(m_preview->printControl(), rows, m_itemHeading0->text(), m_session.data.programFolder(),
                             language());
    }
    m_preview->showPreview();
}

void MeetingForm::showNavigation()
{
    const bool detail = m_attemptsPanel->attempts().detailNavigationShown(m_detail->isChecked());
    m_jumpBox->setVisible(!detail);
    m_jump->setVisible(!detail);
    m_fullData->setVisible(detail);
}

bool MeetingForm::goToItem(int row)
{
    if (row < 1 || row > int(m_session.items.size()))
        return false;
    if (!settleUnsaved())
        return false;
    m_session.LoadItemForCapture(row);
    showItem();
    return true;
}

void MeetingForm::entryEdited(int row, int col)
{
    m_session.flxInvoer.setText(row, col, m_entries->textMatrix(row, col));
    if (col != ePrestasie)
        return;
    const bool read = m_session.EvaluatePerformance(row);
    showGrids();
    if (!read)
        reportRefused({row});
}

void MeetingForm::save()
{
    if (!m_open || !m_session.currentItem())
        return;
    const bool markEmpty =
        !m_session.hasShownResults() &&
        ui::askYesNo(this, language(),
                     t(u"Hierdie item het nog geen uitslag nie. Merk dit tog as voltooi?",
                       u"This event has no results yet. Mark it as completed all the same?"),
                     {}, false);
    WriteResult r = [this, markEmpty] {
        ui::BusyCursor busy;
        return m_session.SaveItemResults(db::OnConflict::Report, markEmpty);
    }();
    if (r.status == WriteResult::Status::Conflicts) {
        // Each conflict names its athlete (or team) as the grid shows it, with both values.
        std::vector<db::FieldConflict> conflicts;
        QStringList rows;
        for (const auto &[nommer, c] : r.conflicts) {
            QString who = QString::number(nommer);
            for (int row = 1; row < m_session.flxInvoer.rows(); ++row)
                if (std::llround(m_session.flxInvoer.number(row, eAverw)) == nommer)
                    who += u' ' + m_session.flxInvoer.text(row, eAtleet).trimmed();
            conflicts.push_back(c);
            rows << who;
        }
        const ui::ConflictAnswer answer =
            ui::askConflicts(this, language(), m_session.data.ActiveDataPath(), m_session.isRelay() ? u"AtlD28"_qs : u"AtlD37"_qs,
                             conflicts, {}, rows);
        if (answer == ui::ConflictAnswer::Cancel)
            return;
        const bool keep = answer == ui::ConflictAnswer::KeepTheirs;
        r = m_session.SaveItemResults(keep ? db::OnConflict::KeepTheirs : db::OnConflict::Overwrite, markEmpty);
        if (keep && r.ok()) {
            // Show what is on file now, their values included.
            m_session.LoadItemForCapture(m_session.CurrentItemRow);
            showItem();
        }
    }
    if (r.status == WriteResult::Status::UnreadablePerformance) {
        reportRefused({r.row});
        m_entries->setCurrentDataRow(r.row, ePrestasie);
        return;
    }
    reportWrite(r);
    showItemList();
    showGrids();
}

void MeetingForm::scratch()
{
    const int row = m_entries->currentDataRow();
    if (row < 1)
        return;
    reportWrite(m_session.ScratchEntry(row));
    showGrids();
}

void MeetingForm::special(const QString &code)
{
    if (!code.isEmpty())
        m_session.SetSpecialResult(m_entries->currentDataRow(), code);
    m_specialFrame->hide();
    m_resultOptions->show();
    showGrids();
}

void MeetingForm::reportWrite(const WriteResult &r)
{
    // Every write of the capture page is one transaction: a failure leaves the file as it was.
    if (r.status == WriteResult::Status::Failed && r.error)
        ui::showError(this, language(), *r.error);
}

void MeetingForm::reportRefused(const std::vector<int> &rows)
{
    if (rows.empty())
        return;
    const QString typed = m_session.flxInvoer.text(rows.front(), ePrestasie).trimmed();
    const points::TypedPerformance reading = points::readCapturedPerformance(typed);
    ui::warn(this, language(),
             m_session.flxInvoer.text(rows.front(), eAtleet) + u":\n"_qs +
                 ui::unreadablePerformance(language(), typed, points::measureOfKind(m_session.ItemType), reading.error));
}

void MeetingForm::chooseTimingFile()
{
    const TimingFormat format = m_format[1]->isChecked() ? TimingFormat::Alge : TimingFormat::TimeTronix;
    const QString start = m_session.data.FolderPaths.timingFolder();
    const QString path = ui::chooseOpenFile(this, language(), t(u"Tyd Invoer", u"Time Capture"), start,
                                                      timingFilePattern(format) + u";;*"_qs);
    if (!path.isEmpty())
        takeTimingFile(path);
}

bool MeetingForm::takeTimingFile(const QString &path)
{
    const TimingFormat format = m_format[1]->isChecked() ? TimingFormat::Alge : TimingFormat::TimeTronix;
    TimingFileProblem problem;
    if (m_session.ReadTimingFile(path, format, &problem)) {
        setElidedText(m_timingFileName, QFileInfo(path).fileName());
        showTimingGrid();
        return true;
    }
    const QString make = format == TimingFormat::Alge ? u"Alge"_qs : u"Time Tronix"_qs;
    const QString line = QString::number(problem.line);
    QString text;
    using Kind = TimingFileProblem::Kind;
    switch (problem.kind) {
    case Kind::CannotRead:
    case Kind::None:
        text = t(u"Die tydlêer %1 kan nie gelees word nie: %2", u"The timing file %1 cannot be read: %2").arg(path, problem.detail);
        break;
    case Kind::TooLarge:
        text = t(u"Die tydlêer %1 is groter as %2 MB en is nie 'n lêer van 'n tydtoestel nie.",
                 u"The timing file %1 is larger than %2 MB and is not a file of timing equipment.")
                   .arg(path, QString::number(kTimingFileMaxBytes / (1024 * 1024)));
        break;
    case Kind::LineTooLong:
        text = t(u"Reël %2 van die tydlêer %1 is langer as %3 karakters en is nie 'n %4-reël nie.",
                 u"Line %2 of the timing file %1 is longer than %3 characters and is not a %4 line.")
                   .arg(path, line, QString::number(kTimingLineMaxChars), make);
        break;
    case Kind::NotTheFormat:
        text = t(u"Die tydlêer %1 is nie 'n %3-lêer nie: reël %2 kan nie gelees word nie:\n%4",
                 u"The timing file %1 is not a %3 file: line %2 cannot be read:\n%4")
                   .arg(path, line, make, problem.lineText);
        break;
    case Kind::NoResults:
        text = t(u"Die tydlêer %1 bevat geen %2-uitslagreël nie.", u"The timing file %1 holds no %2 result line.")
                   .arg(path, make);
        break;
    }
    ui::warn(this, language(), text + u"\n\n"_qs + t(u"Niks is gelaai nie.", u"Nothing was loaded."));
    return false;
}

void MeetingForm::addToEvent()
{
    std::optional<db::Error> error;
    switch (m_session.AddToEvent(&error)) {
    case AddResult::Added:
        break;
    case AddResult::AlreadyEntered:
        ui::inform(this, language(), t(u"Die atleet is reeds vir hierdie item ingeskryf.",
                                       u"The athlete is already entered for this event."));
        break;
    case AddResult::RelayItem:
        ui::warn(this, language(), t(u"Atlete kan nie by 'n aflos gevoeg word nie.",
                                     u"Athletes cannot be added to a relay."));
        return;
    case AddResult::NoAthlete:
        ui::warn(this, language(), t(u"Kies 'n gestoorde atleet eerste.", u"Choose a saved athlete first."));
        return;
    case AddResult::NoItem:
        return;
    case AddResult::Failed:
        if (error)
            ui::showError(this, language(), *error);
        return;
    }
    showGrids();
}

// ---------------------------------------------------------------- texts

void MeetingForm::retranslate()
{
    m_session.language = language();
    setObjectName(language() == Language::Afrikaans ? u"frmAfr4"_qs : u"frmEng4"_qs);
    setWindowTitle(t(u"Dovrin Sport - Tydens die Byeenkoms", u"Dovrin Sport - During the Meeting"));
    m_language->setText(t(u"En&gels", u"&Afrikaans"));
    m_exit->setText(t(u"E&inde", u"E&xit"));
    m_tabs->setTabText(0, t(u"Itemlys", u"Item List"));
    m_tabs->setTabText(1, t(u"Invoer", u"Capture"));
    m_tabs->setTabText(2, t(u"Lotingskaart", u"Draw Sheet"));
    m_tabs->setTabText(3, t(u"Puntestand / Rugsteun", u"Scores / Backup"));
    m_tabs->setTabText(4, t(u"Rekord opdatering", u"Record Update"));
    m_recordsPage->retranslate(language());
    m_recordHolder->retranslate(language());
    m_editRecords->setText(t(u"Wysig", u"Modify"));
    m_editRecords->setToolTip(t(u"Verander die waardes van die huidige rekords", u"Modify record data"));
    m_drawPage->retranslate(language());
    m_standingsPage->retranslate(language());
    m_items->setHeadings({t(u"Dag", u"Day"), t(u"No", u"Number"), t(u"Tyd", u"Time"), t(u"Geslag", u"Gender"),
                          t(u"Oud", u"Age"), t(u"Item", u"Event"), t(u"Vlak", u"Level"), u"In"_qs, u"Verw"_qs,
                          u"UVlak"_qs, u"Tipe"_qs, u"HE"_qs, u"Tabel"_qs, u"Abs"_qs, u"Ges"_qs, u"Naam"_qs, u"Jaar"_qs});
    m_results->setHeadings({t(u"Plek", u"Place"), t(u"Atleet", u"Athlete"), t(u"Span", u"Team"),
                            t(u"Prestasie", u"Result"), t(u"Rek", u"Record"), t(u"Lopie", u"Leg"), u"Naam"_qs, u"Van"_qs,
                            t(u"Tabelpunt", u"Table")});
    m_entries->setHeadings({t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), t(u"Prestasie", u"Performance"),
                            t(u"Plek", u"Place"), t(u"TVW", u"ASA"), t(u"Punte", u"Points"), t(u"Wnd", u"Wind"),
                            t(u"Rek", u"Record"), u"Verw"_qs, u"Naam"_qs, u"Van"_qs, t(u"Lp", u"Leg"), u"Bnom"_qs,
                            u"volWrde"_qs, t(u"Bn", u"Track"), u"Averw"_qs, u"IAAF"_qs, t(u"Vlak", u"Level"), u"PB"_qs});
    m_entries->setColHidden(eBnom, language() == Language::English);
    m_entries->setColHidden(ePB, language() == Language::Afrikaans);
    m_available->setHeadings({t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), t(u"Nom", u"No"), u"Anom"_qs, u"Naam"_qs,
                              u"Van"_qs, u"Been"_qs, u"Baan"_qs, u"Averw"_qs, u"Uvlk"_qs, u"PB"_qs});
    m_listOptions->setTitle(t(u"Opsies", u"Options"));
    // Help exists in Afrikaans only.
    for (QPushButton *b : m_helpButtons) {
        b->setText(u"&?"_qs);
        b->setVisible(language() == Language::Afrikaans);
    }
    if (language() != Language::Afrikaans)
        m_help->hide();
    // The copy of the item list carries the Afrikaans captions in both languages.
    m_itemNumbers->setHeadings({u"Dag"_qs, u"No"_qs, u"Tyd"_qs, u"Geslag"_qs, u"Oud"_qs, u"Item"_qs, u"Vlak"_qs, u"In"_qs,
                                u"Verw"_qs, u"UVlak"_qs, u"Tipe"_qs, u"HE"_qs, u"Tabel"_qs, u"Abs"_qs, u"Ges"_qs,
                                u"Naam"_qs, u"Jaar"_qs});
    m_itemNumbers->setAccessibleName(t(u"Items", u"Events"));
    m_itemOptions[0]->setText(t(u"Alle items", u"All events"));
    m_itemOptions[1]->setText(t(u"Onvoltooide", u"Uncompleted"));
    m_documentName->setAccessibleName(t(u"Dokumentnaam", u"Document name"));
    m_het[0]->setText(t(u"Elektronies", u"Electronic"));
    m_het[1]->setText(t(u"Hand - 1 desimaal", u"Hand - 1 decimal"));
    m_het[2]->setText(t(u"Hand - 2 desimale", u"Hand - 2 decimals"));
    m_nameOrder->setText(t(u"&Naam,Van Orde", u"&Name Order"));
    m_nameOrder->setToolTip(t(u"Ruil Naam en Van volgorde om", u"Interchange the Name and Surname of athletes"));
    m_complete->setText(t(u"V&oltooi", u"&Set"));
    m_complete->setToolTip(t(u"Merk item as afgehandel", u"Mark the event as completed"));
    m_reset->setText(t(u"&Herstel", u"&Reset"));
    m_reset->setToolTip(t(u"Verwyder voltooi merk", u"Remove the completed mark"));
    m_resetThis->setText(t(u"Hi&erdie item", u"&This event"));
    m_resetAll->setText(t(u"&Alle items", u"A&ll events"));

    m_prev->setText(t(u"&<--", u"&<---"));
    m_prev->setToolTip(t(u"Vorige item", u"Previous event"));
    m_next->setText(t(u"--&>", u"---&>"));
    m_next->setToolTip(t(u"Volgende item", u"Next event"));
    m_jump->setText(u"=&=>"_qs);
    m_jump->setToolTip(u"Volgende item"_qs);
    m_clockButton->setText(t(u"K&lok", u"Cloc&k"));
    m_detail->setText(u"Detail"_qs);
    m_detail->setToolTip(t(u"Vertoon optioneel volle data van alle pogings vir veld items",
                           u"Display optional full results for field events"));
    m_logo->setText(u"Logo"_qs);
    m_logo->setToolTip(t(u"Gebruik eie logo", u"Use own logo"));
    m_showResult->setText(t(u"Vertoon", u"Display"));
    m_showResult->setToolTip(t(u"Vertoon uitslag vir drukwerk", u"Display the results"));
    m_fullData->setText(t(u"&Voldata", u"F&ull Data"));
    m_fullData->setToolTip(t(u"Volle data van alle pogings", u"Full data display"));
    m_attemptsPanel->retranslate(language());
    m_excelPanel->retranslate(language());
    m_excelImport->setText(t(u"E&xcel Invoer", u"Excel Import"));
    m_excelImport->setToolTip(t(u"Lees uitslae van 'n Excel kaart in", u"Read the results of an Excel card"));
    m_recordsFrame->setTitle(t(u" Rekords ", u" Records "));
    m_recordUpdate->setText(t(u"Opda&teer", u"Upda&te"));
    m_recordUpdate->setToolTip(t(u"Stoor die nuwe rekord(s) vir toekomstige gebruik", u"Update the record data"));
    m_timingFrame->setTitle(QString());
    m_timing[0]->setText(t(u"Elektronies", u"Electronic"));
    m_timing[1]->setText(u"Hand - 1 d"_qs);
    m_timing[2]->setText(u"Hand - 2 d"_qs);
    m_timing[0]->setToolTip(u"Tydhouding was met eletroniese apparaat"_qs);
    m_timing[1]->setToolTip(u"Tydhouding was met hand horlosies"_qs);
    m_timing[2]->setToolTip(u"Tydhouding was met hand horlosies"_qs);
    m_windLabel->setText(t(u"Wind", u"&Wind"));
    m_wind->setToolTip(t(u"Windmeter lesing", u"Wind meter reading"));
    m_heats[0]->setText(t(u"Almal", u"All"));
    for (int i = 1; i <= 10; ++i)
        m_heats[i]->setText(QString::number(i));
    m_resultOptions->setTitle(QString());
    m_calculate->setText(t(u"&Bereken", u"&Calculate"));
    m_calculate->setToolTip(t(u"Herbereken alle tabelpunte, Dateer rekords op en ken punte toe", u"Recalculate table scores"));
    m_place->setText(t(u"&Plaas", u"&Place"));
    m_place->setToolTip(t(u"Plaas atlete volgens prestasies", u"Place athletes and alocate scores"));
    m_save->setText(t(u"&Stoor", u"&Save"));
    m_save->setToolTip(t(u"Stoor alle wysigings", u"Save the event data"));
    m_scratch->setText(t(u"S&kraap", u"De&lete"));
    m_scratch->setToolTip(t(u"Skraap huidige atleet", u"Remove the athlete from the result area"));
    m_didNot->setText(t(u"&Het Nie..", u"D&id Not .."));
    m_didNot->setToolTip(t(u"Spesiale opsies", u"Set of special results"));
    m_rebuild->setText(t(u"Herbo&u", u"Re&build"));
    m_rebuild->setToolTip(t(u"Vertoon atlete van huidige vlak", u"Read athletes for this event on the current level"));
    m_order->setText(t(u"&Orde", u"O&rder"));
    m_order->setToolTip(t(u"Ruil Name en Vanne om", u"Interchange Name and Surname"));
    const char16_t *specialAf[] = {u"Nie aangemeld (DN&R)", u"Nie Begin nie (DN&S)", u"Nie voltooi nie (DN&F)",
                                   u"Geen uitslag (&NR)", u"Diskwalifiseer (D&Q)", u"&Kanseleer"};
    const char16_t *specialEn[] = {u"Not reported (DN&R)", u"Not Started (DN&S)", u"Not finished (DN&F)",
                                   u"No result (&NR)", u"Disqualified (D&Q)", u"&Cancel"};
    for (int i = 0; i < 6; ++i)
        m_specials[i]->setText(t(specialAf[i], specialEn[i]));
    m_readAll->setText(t(u"Lees al&mal", u"Rea&d All"));
    m_sameHeat->setText(t(u"Self&de Lopie", u"Same Le&g"));
    m_electronic->setText(t(u"Elekt. T&yd", u"Elect. Ti&me"));
    m_electronic->setToolTip(t(u"Kry tyd invoer vanaf Elektronies", u"Import data from Electronic timing"));
    m_addAthletes->setText(t(u"Nu&we atlete", u"New At&hlete"));

    m_timingPanel->setTitle(t(u" Tyd Invoer ", u" Time Capture "));
    m_chooseFile->setText(t(u"Lê&er...", u"&File..."));
    m_timingLabels[0]->setText(u"Data:"_qs);
    m_timingLabels[1]->setText(u"Wind:"_qs);
    m_timingLabels[2]->setText(t(u"Datum/Tyd:", u"Date/Time:"));
    m_timingGrid->setHeadings({t(u"Plek", u"Place"), t(u"Baan", u"Lane"), t(u"Tyd", u"Time")});
    m_readPlace->setText(t(u"Lees en Pl&aas", u"Read a&nd Place"));
    const bool narrow = m_timingGrid && !m_timingGrid->isVisibleTo(m_timingPanel) && m_timingPanel->isVisible();
    m_shrink->setText(narrow ? t(u"Ve&rgroot", u"&Enlarge") : t(u"Ve&rklein", u"R&educe"));
    m_closeTiming->setText(t(u"Ei&nde", u"Exit / Cl&ose"));

    m_addPanel->setTitle(QString());
    m_teams->setHeadings({t(u"Span", u"Team"), t(u"Afkort", u"Abriviate")});
    m_newAthletes->setHeadings({t(u"Naam", u"Name"), t(u"Van", u"Surname")});
    m_addButtons[0]->setText(t(u"&Nuwe Atleet", u"&New Athlete"));
    m_addButtons[1]->setText(t(u"Stoo&r", u"Sa&ve"));
    m_addButtons[2]->setText(t(u"Vo&eg by", u"Add t&o Event"));
    m_addButtons[3]->setText(t(u"K&anselleer", u"Canc&el"));
    if (m_open) {
        showItemList();
        showItem();
    }
}

} // namespace dovrin::meeting
