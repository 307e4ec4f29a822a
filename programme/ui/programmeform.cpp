#include "programmeform.h"
#include "exchangetab.h"

#include "core/ages.h"
#include "core/levels.h"
#include "core/numbers.h"
#include "db/database.h"
#include "db/error.h"
#include "db/meetingfile.h"
#include "db/recordset.h"
#include "db/schema/schema.h"
#include "meet/recordtext.h"
#include "programme/domain/programmesave.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/unsavedwork.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrin::programme {

namespace {

QPushButton *button(const char *name, QWidget *parent = nullptr)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit *lineEdit(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QLabel *buddyLabel(QWidget *buddy)
{
    auto *l = new QLabel;
    l->setBuddy(buddy);
    return l;
}

// An editor takes no more than AtlD40 keeps of its field, so what the grid shows is what is stored.
int storedSize(const QString &field)
{
    const schema::Table *programme = schema::meetingFile().table(u"AtlD40"_qs);
    const schema::Field *f = programme ? programme->field(field) : nullptr;
    return f && f->type == schema::Type::Text ? f->size : 0;
}

QString rowList(const std::vector<int> &rows)
{
    QStringList texts;
    for (int r : rows)
        texts << QString::number(r);
    return texts.join(u", "_qs);
}

} // namespace

ProgrammeForm::ProgrammeForm(const ui::ModuleStart &start, QWidget *parent)
    : ui::BilingualForm(start.language, parent), m_start(start), m_shownLanguage(start.language)
{
    setObjectName(u"frmAfr2"_qs);
    resize(1100, 700);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"tabVoor"_qs);
    const char *pages[] = {"tabSaamstel", "tabVertoon", "tabAnaliseer", "tabRekords", "tabInvoerUitvoer", "tabSkep"};
    for (const char *name : pages) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        m_tabs->addTab(page, QString());
    }
    buildCompileTab(m_tabs->widget(0));
    buildRecordsTab(m_tabs->widget(3));
    buildGeneratorTab(m_tabs->widget(5));
    buildPrintTab(m_tabs->widget(1));
    buildAnalysisTab(m_tabs->widget(2));
    m_exchange = new ExchangeTab(m_data,
                                 {[this] { return language(); }, [this] { return gridRows(); },
                                  [this](const ProgrammeRows &rows) { replaceProgrammeRows(rows); },
                                  [this] { m_tabs->setCurrentIndex(0); },
                                  [this](const BiText &done) {
                                      m_statusText = done;
                                      m_status->setText(done.in(language()));
                                  }});
    (new QVBoxLayout(m_tabs->widget(4)))->addWidget(m_exchange);

    m_meet = new QLabel(this);
    m_meet->setObjectName(u"lblMeet"_qs);
    m_owner = new QLabel(this);
    m_owner->setObjectName(u"lblOwner"_qs);
    m_status = new QLabel(this);
    m_status->setObjectName(u"lblStatus"_qs);
    m_status->setWordWrap(true);
    for (QLabel *l : {m_meet, m_owner}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    m_language = button("cmdAE", this);
    m_exit = button("cmdEinde", this);
    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    connect(m_exit, &QPushButton::clicked, this, [this] { requestEnd(); });
    m_unsaved = new ui::UnsavedWork(this, [this] { return language(); });
    m_unsaved->setDirtyCheck([this] { return m_changed || m_setsChanged || m_recordsChanged; });
    m_unsaved->setSave([this] { return saveAll(); });
    m_unsaved->setDiscard([this] { m_changed = m_setsChanged = m_recordsChanged = false; });
    setUnsavedWork(m_unsaved);
    auto *bottom = new QHBoxLayout;
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_meet);
    labels->addWidget(m_owner);
    bottom->addLayout(labels, 1);
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_language);
    bottom->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    addSaveShortcut(m_tabs->widget(0), m_save);

    retranslate();
    // MainFormLoad
    m_data.OpenMeetData(m_start.programFolder);
    m_tabs->setCurrentIndex(0);
    for (const meet::OpenProblem &p : m_data.meet().problems())
        ui::showError(this, language(), p.error);
    for (int i : {0, 1, 2, 3, 4, 5})
        m_tabs->widget(i)->setEnabled(m_data.hasMeeting());
    MainFormActivate();
}

ProgrammeForm::~ProgrammeForm() = default;

bool ProgrammeForm::guarded(const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const db::Error &e) {
        // The write was rolled back: the file is as it was and the grids keep what was typed.
        ui::showError(this, language(), e);
        return false;
    }
}

void ProgrammeForm::changeEvent(QEvent *event)
{
    ui::BilingualForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MainFormActivate();
}

bool ProgrammeForm::mayEnd()
{
    return m_unsaved->resolve();
}

bool ProgrammeForm::saveAll()
{
    if (m_changed && !SaveProgramme())
        return false;
    if (m_setsChanged && !SaveRecordSets())
        return false;
    return !m_recordsChanged || SaveSetRecords();
}

bool ProgrammeForm::askDropChanges()
{
    return ui::askYesNo(this, language(),
                        t(u"Daar is veranderinge gemaak sonder Stoor, Ignoreer dit?",
                          u"Changes was made without using Save, Ignore it?"),
                        t(u"Proogram wysigings.", u"Program modifications."), false);
}

void ProgrammeForm::MainFormActivate()
{
    m_owner->setText(m_start.owner);
    if (m_data.hasMeeting())
        m_data.LoadMeetSettings();
    resetPrintTab();
    if (!m_data.hasMeeting())
        return;
    const meet::MeetSettings &s = m_data.settings();
    m_meet->setText(s.caption());
    m_exchange->activate();
    // Edits survive an activation: only an unchanged grid or list is read again.
    if (m_changed) {
        if (!m_setsChanged)
            FillRecordSetList();
        return;
    }
    m_filling = true;
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    m_editorMode = 1;
    m_moveMode = false;
    m_moveStep = 0;
    m_moveFromRow = 0;
    m_level->clear();
    m_level->addItems(levelNames(language()));
    m_age->clear();
    m_age->addItems(ageList(s.MinGrens, s.MaxGrens));
    m_selectedAge = ageForCode(s.MinGrens);
    m_day->clear();
    m_day->addItems({u"1"_qs, u"2"_qs, u"3"_qs});
    const bool oneDay = s.Dae == 1;
    m_dayLabel->setVisible(!oneDay);
    m_day->setVisible(!oneDay);
    m_filling = false;
    fillProgrammeGrid();
    if (!m_setsChanged)
        FillRecordSetList();
}

void ProgrammeForm::retranslate()
{
    const Language from = m_shownLanguage, to = language();
    setWindowTitle(u"Dovrin Sport - Program"_qs);
    const BiText tabs[] = {{u"Saamstel", u"Compile"}, {u"Vertoon", u"Print"}, {u"Analiseer", u"Analyze"},
                           {u"Rekords", u"Records"}, {u"Invoer/Uitvoer", u"Import/Export"},
                           {u"Skep Program", u"Create Program"}};
    for (int i = 0; i < 6; ++i)
        m_tabs->setTabText(i, tabs[i].in(to));
    m_status->setText(m_statusText.in(to));
    m_language->setText(t(u"&Engels", u"&Afrikaans"));
    m_language->setToolTip(u"Change to the Afrikaans version"_qs);
    m_exit->setText(t(u"E&inde", u"E&xit"));
    m_exit->setToolTip(u"Terminate this option"_qs);
    retranslateCompileTab();
    retranslateRecordsTab();
    retranslateGeneratorTab();
    retranslatePrintTabs();
    if (m_exchange)
        m_exchange->retranslate();
    if (from != to && m_grid) {
        // Language-dependent cells follow; what was typed stays, and nothing is read again.
        ProgrammeRows rows = gridRows();
        retranslateRows(rows, m_data.catalogue(), from, to);
        const bool changed = m_changed;
        setGridRows(rows, std::max(1, m_grid->currentDataRow()));
        m_changed = changed;
        const int level = m_level->currentIndex();
        const bool filling = m_filling;
        m_filling = true;
        m_level->clear();
        m_level->addItems(levelNames(to));
        m_level->setCurrentIndex(level);
        const int item = m_item->currentIndex();
        fillItemCombo(false);
        m_item->setCurrentIndex(item);
        m_filling = filling;
        fillRecordGridTexts();
        m_shownLanguage = to;
    }
}

// ---------------------------------------------------------------- Compile tab

void ProgrammeForm::buildCompileTab(QWidget *page)
{
    m_grid = new ui::Grid;
    m_grid->setObjectName(u"flxProg"_qs);
    m_grid->setCols(kProgCols);
    const int widths[kProgCols] = {540, 405, 630, 885, 480, 1500, 1080, 600, 690, 825, 615, 465, 960, 960, 795, 435};
    for (int c = 0; c < kProgCols; ++c) {
        m_grid->setColWidth(c, widths[c] / 15 + 8);
        m_grid->setColHidden(c, c >= ColRecord && c <= ColEng);
        m_grid->setColumnEditable(c, !(c >= ColRecord && c <= ColEng), c == ColTime ? u"99:99"_qs : QString());
    }
    m_grid->setAlternatingRowColors(true);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(0xC0, 0xFF, 0xC0));
    palette.setColor(QPalette::Base, Qt::white);
    m_grid->setPalette(palette);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling)
            return;
        m_changed = true;
        // A cell takes no more than the file keeps of it.
        const int most = item->column() == ColSub ? storedSize(u"Sub"_qs) : item->column() == ColWhere ? storedSize(u"Punt"_qs) : 0;
        if (most > 0 && item->text().size() > most)
            item->setText(item->text().left(most));
    });
    connect(m_grid, &ui::Grid::currentRowChanged, this, [this](int row, int previous) {
        if (m_filling || row == previous || row < 1)
            return;
        forgetEventRecord();
        ShowSelectedEvent();
    });
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int) { moveClick(row + 1); });

    // Editor fraData
    m_editor = new QGroupBox;
    m_editor->setObjectName(u"fraData"_qs);
    m_number = lineEdit("txtNumber");
    m_sub = lineEdit("txtSub");
    m_time = lineEdit("txtTime");
    m_point = lineEdit("txtPoint");
    m_sub->setMaxLength(storedSize(u"Sub"_qs));
    m_point->setMaxLength(storedSize(u"Punt"_qs));
    m_day = new QComboBox;
    m_day->setObjectName(u"cmbDagn"_qs);
    m_age = new QComboBox;
    m_age->setObjectName(u"cmbAge"_qs);
    m_item = new QComboBox;
    m_item->setObjectName(u"cmbItem"_qs);
    m_level = new QComboBox;
    m_level->setObjectName(u"cmbLevel"_qs);
    m_genderMale = new QRadioButton;
    m_genderMale->setObjectName(u"optGen0"_qs);
    m_genderFemale = new QRadioButton;
    m_genderFemale->setObjectName(u"optGen1"_qs);
    m_genderMale->setChecked(true);
    m_ampAll = new QRadioButton;
    m_ampAll->setObjectName(u"optAmp0"_qs);
    m_ampOfficial = new QRadioButton;
    m_ampOfficial->setObjectName(u"optAmp1"_qs);
    m_ampAll->setChecked(true);
    auto *genders = new QButtonGroup(m_editor);
    genders->addButton(m_genderMale);
    genders->addButton(m_genderFemale);
    auto *amps = new QButtonGroup(m_editor);
    amps->addButton(m_ampAll);
    amps->addButton(m_ampOfficial);
    m_numberLabel = buddyLabel(m_number);
    m_subLabel = buddyLabel(m_sub);
    m_timeLabel = buddyLabel(m_time);
    m_dayLabel = buddyLabel(m_day);
    m_dayLabel->setObjectName(u"lblDagn"_qs);
    m_genderLabel = buddyLabel(m_genderMale);
    m_ageLabel = buddyLabel(m_age);
    m_itemLabel = buddyLabel(m_item);
    m_levelLabel = buddyLabel(m_level);
    m_pointLabel = buddyLabel(m_point);
    m_pointNote = new QLabel;
    m_ampLabel = buddyLabel(m_ampAll);
    auto *form = new QGridLayout(m_editor);
    int r = 0;
    const auto addRow = [&](QLabel *label, QWidget *w, QWidget *extra = nullptr) {
        form->addWidget(label, r, 0);
        form->addWidget(w, r, 1);
        if (extra)
            form->addWidget(extra, r, 2);
        ++r;
    };
    addRow(m_numberLabel, m_number);
    addRow(m_subLabel, m_sub);
    addRow(m_timeLabel, m_time);
    addRow(m_dayLabel, m_day);
    addRow(m_genderLabel, m_genderMale, m_genderFemale);
    addRow(m_ageLabel, m_age);
    addRow(m_ampLabel, m_ampAll, m_ampOfficial);
    addRow(m_itemLabel, m_item);
    addRow(m_levelLabel, m_level);
    addRow(m_pointLabel, m_point, m_pointNote);
    connect(m_genderMale, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_filling)
            genderChosen(true);
    });
    connect(m_genderFemale, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_filling)
            genderChosen(false);
    });
    connect(m_age, &QComboBox::activated, this, [this] { ageChosen(); });

    // Record box fraPRek
    m_recordBox = new QGroupBox;
    m_recordBox->setObjectName(u"fraPRek"_qs);
    m_boxSet = new QComboBox;
    m_boxSet->setObjectName(u"cmbPRek"_qs);
    m_boxSetLabel = buddyLabel(m_boxSet);
    auto *box = new QGridLayout(m_recordBox);
    box->addWidget(m_boxSetLabel, 0, 0, 1, 3);
    box->addWidget(m_boxSet, 1, 0, 1, 3);
    m_boxRead = button("cmdPRLees");
    m_boxStore = button("cmdPRek");
    for (int i = 0; i < 5; ++i) {
        auto *edit = lineEdit("txtPRek");
        edit->setObjectName(u"txtPRek"_qs + QString::number(i));
        m_boxTexts.push_back(edit);
        m_boxLabels.push_back(buddyLabel(edit));
        box->addWidget(m_boxLabels.back(), 2 + i, 0);
        box->addWidget(edit, 2 + i, 1);
    }
    box->addWidget(m_boxRead, 5, 2);
    box->addWidget(m_boxStore, 6, 2);
    m_boxStore->setEnabled(false);
    connect(m_boxRead, &QPushButton::clicked, this, [this] { ReadEventRecord(); });
    connect(m_boxStore, &QPushButton::clicked, this, [this] { StoreEventRecord(); });

    // Button column: one frame at a time
    m_frames = new QStackedWidget;
    m_action = new QWidget;
    m_action->setObjectName(u"fraAction"_qs);
    auto *actions = new QVBoxLayout(m_action);
    m_clear = button("cmdClear");
    m_add = button("cmdAdd");
    m_move = button("cmdMove");
    m_delete = button("cmdDelete");
    m_renum = button("cmdRenum");
    m_wysig = button("cmdWysig");
    m_volg = button("cmdVolg");
    m_save = button("cmdSave");
    m_reload = button("cmdHerlees");
    for (QPushButton *b : {m_clear, m_add, m_move, m_delete, m_renum, m_wysig, m_volg, m_save, m_reload})
        actions->addWidget(b);
    actions->addStretch();
    connect(m_clear, &QPushButton::clicked, this, [this] { ClearEvents(); });
    connect(m_add, &QPushButton::clicked, this, [this] { NewEvent(); });
    connect(m_move, &QPushButton::clicked, this, [this] { StartMove(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { DeleteEvent(); });
    connect(m_renum, &QPushButton::clicked, this, [this] { OpenRenumber(); });
    connect(m_wysig, &QPushButton::clicked, this, [this] { ModifyEvent(); });
    connect(m_volg, &QPushButton::clicked, this, [this] {
        m_display->show();
        m_display->raise();
    });
    connect(m_save, &QPushButton::clicked, this, [this] { SaveProgramme(); });
    connect(m_reload, &QPushButton::clicked, this, [this] { ReloadProgramme(); });

    m_new = new QWidget;
    m_new->setObjectName(u"fraNuut"_qs);
    auto *news = new QVBoxLayout(m_new);
    m_update = button("cmdUpdate");
    m_cancel = button("cmdCancel");
    m_newNote = new QLabel;
    m_newNote->setObjectName(u"lblNuut"_qs);
    m_newNote->setWordWrap(true);
    news->addWidget(m_update);
    news->addWidget(m_cancel);
    news->addWidget(m_newNote);
    news->addStretch();
    connect(m_update, &QPushButton::clicked, this, [this] { AddEventToGrid(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { EndNewEvents(); });

    m_modify = new QWidget;
    m_modify->setObjectName(u"fraWysig"_qs);
    auto *modifies = new QVBoxLayout(m_modify);
    m_modifyNote = new QLabel;
    m_modifyNote->setWordWrap(true);
    m_complete = button("cmdVoltooi");
    modifies->addWidget(m_modifyNote);
    modifies->addWidget(m_complete);
    modifies->addStretch();
    connect(m_complete, &QPushButton::clicked, this, [this] { CompleteModify(); });

    m_moveEnd = new QWidget;
    m_moveEnd->setObjectName(u"fraMoveEnd"_qs);
    auto *moves = new QVBoxLayout(m_moveEnd);
    m_moveNote1 = new QLabel;
    m_moveNote2 = new QLabel;
    m_moveNote3 = new QLabel;
    m_endMove = button("cmdMoveEnd");
    for (QLabel *l : {m_moveNote1, m_moveNote2, m_moveNote3}) {
        l->setWordWrap(true);
        moves->addWidget(l);
    }
    moves->addWidget(m_endMove);
    moves->addStretch();
    connect(m_endMove, &QPushButton::clicked, this, [this] { EndMove(); });

    m_renumber = new QWidget;
    m_renumber->setObjectName(u"fraHerN"_qs);
    auto *renums = new QVBoxLayout(m_renumber);
    m_renumAll = new QRadioButton;
    m_renumAll->setObjectName(u"optHer0"_qs);
    m_renumSeries = new QRadioButton;
    m_renumSeries->setObjectName(u"optHer1"_qs);
    m_renumAll->setChecked(true);
    m_series = new QGroupBox;
    m_series->setObjectName(u"frareeks"_qs);
    m_begin = lineEdit("txtBegin");
    m_end = lineEdit("txtEind");
    m_newBegin = lineEdit("txtNBegin");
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
    m_keepSubs = new QCheckBox;
    m_keepSubs->setObjectName(u"chkHer"_qs);
    m_keepSubs->setChecked(true);
    m_renumGo = button("cmdHerNou");
    m_renumExit = button("cmdHerEinde");
    for (QWidget *w : std::initializer_list<QWidget *>{m_renumAll, m_renumSeries, m_series, m_keepSubs, m_renumGo, m_renumExit})
        renums->addWidget(w);
    renums->addStretch();
    connect(m_renumSeries, &QRadioButton::toggled, m_series, &QWidget::setVisible);
    connect(m_renumGo, &QPushButton::clicked, this, [this] { RenumberEvents(); });
    connect(m_renumExit, &QPushButton::clicked, this, [this] { CloseRenumber(); });

    for (QWidget *w : {m_action, m_new, m_modify, m_moveEnd, m_renumber})
        m_frames->addWidget(w);

    m_display = new QGroupBox(page);
    m_display->setObjectName(u"fraDisp"_qs);
    auto *orders = new QVBoxLayout(m_display);
    for (int k = 0; k < 4; ++k) {
        auto *o = new QRadioButton;
        o->setObjectName(u"optDisp"_qs + QString::number(k));
        m_orders.push_back(o);
        orders->addWidget(o);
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

    auto *middle = new QVBoxLayout;
    middle->addWidget(m_editor);
    middle->addWidget(m_recordBox);
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(m_frames);
    right->addWidget(m_display);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_grid, 3);
    layout->addLayout(middle, 2);
    layout->addLayout(right, 1);
}

void ProgrammeForm::retranslateCompileTab()
{
    const QStringList af = {u"No"_qs, u"Sub"_qs, u"Tyd"_qs, u"Geslag"_qs, u"Oud"_qs, u"Item"_qs, u"Vlak"_qs, u"Waar"_qs,
                            u"Rekord"_qs, u"TabVerw"_qs, u"Invoer"_qs, u"HE"_qs, u"Item 2"_qs, u"Wind"_qs, u"Eng"_qs,
                            u"Dag"_qs};
    QStringList en = af;
    en[ColTime] = u"Time"_qs;
    en[ColGender] = u"Gender"_qs;
    en[ColAge] = u"Age"_qs;
    en[ColItem] = u"Event"_qs;
    en[ColLevel] = u"Level"_qs;
    en[ColWhere] = u"Where"_qs;
    en[ColDay] = u"Day"_qs;
    m_grid->setHeadings(language() == Language::Afrikaans ? af : en);
    m_grid->setAccessibleName(t(u"Program", u"Programme"));
    m_editor->setTitle(QString());
    m_numberLabel->setText(t(u"Nommer", u"Number"));
    m_number->setToolTip(u"Event number on the program"_qs);
    m_subLabel->setText(u"Sub"_qs);
    m_sub->setToolTip(u"Optional for events with the saame number"_qs);
    m_timeLabel->setText(t(u"Tyd", u"Time"));
    m_time->setToolTip(u"Starting time of the event"_qs);
    m_dayLabel->setText(t(u"Dag", u"Day"));
    m_day->setToolTip(u"Day number of the event"_qs);
    m_genderLabel->setText(t(u"Gelag", u"Gender"));
    m_genderMale->setText(t(u"Manlik", u"Male"));
    m_genderFemale->setText(t(u"Vroulik", u"Female"));
    m_ageLabel->setText(t(u"Ouderdom", u"Age"));
    m_age->setToolTip(u"Age of athletes"_qs);
    m_itemLabel->setText(t(u"Item", u"Event"));
    m_item->setToolTip(u"Select the event from this list"_qs);
    m_levelLabel->setText(t(u"Vlak", u"Level"));
    m_level->setToolTip(u"Select the level of the event"_qs);
    m_pointLabel->setText(t(u"Deelname punt", u"Participation point"));
    m_pointNote->setText(t(u"Veld items (A,B)", u"Field events (A,B)"));
    m_point->setToolTip(u"Participating point for field events (optional)"_qs);
    m_ampLabel->setText(t(u"Items", u"Events"));
    m_ampAll->setText(t(u"Alle", u"All"));
    m_ampOfficial->setText(t(u"Amptelik", u"Official"));

    m_clear->setText(t(u"S&koon", u"&Clear"));
    m_clear->setToolTip(u"Cleaar all current events"_qs);
    m_add->setText(t(u"&Nuwe Item", u"&New Event"));
    m_add->setToolTip(u"Add a new event"_qs);
    m_move->setText(t(u"Sk&uif Item(s)", u"&Move Event(s)"));
    m_move->setToolTip(u"Move event(s) to new positions"_qs);
    m_delete->setText(t(u"Sk&raap", u"&Delete"));
    m_delete->setToolTip(u"Delete the current event"_qs);
    m_renum->setText(t(u"&Hernommer", u"&Renumber"));
    m_renum->setToolTip(u"Renumber events in the displayed order"_qs);
    m_wysig->setText(t(u"&Wysig", u"Mod&ify"));
    m_wysig->setToolTip(u"Modify the current event"_qs);
    m_volg->setText(t(u"&Volgorde", u"&Order"));
    m_volg->setToolTip(u"Select a display order"_qs);
    m_save->setText(t(u"&Stoor", u"&Save"));
    m_save->setToolTip(u"Save all modifications"_qs);
    m_reload->setText(t(u"Her&laai", u"Re&load"));
    m_reload->setToolTip(u"Reloaod the last saved data"_qs);
    m_update->setText(t(u"&Skuif data na program lys", u"&Move data to program list"));
    m_cancel->setText(t(u"Einde van &nuwe items", u"End of &new Events"));
    m_newNote->setText(t(u"Voltooi die item data en gebruik dan die 'Skuif' opsie om die data oor te dra.       As alles "
                         u"klaar is, kliek die 'Einde' opsie.                Onthou om daarna die wysigings te Stoor!",
                         u"Complete the event data and then use the 'Move' option to transfer the data.    On "
                         u"completion of all new events, use the  'End' option.  Remeber to save the modified data!"));
    m_modifyNote->setText(t(u"Bring wysigings aan en kies dan die Voltooi opsie",
                            u"Apply the modifications and then select the Complete option"));
    m_complete->setText(t(u"&Voltooi", u"&Complete"));
    m_moveNote1->setText(t(u"1 Kliek die item wat moet skuif.", u"1 Click on the event to be moved."));
    m_moveNote2->setText(t(u"2 Kliek op die nuwe posisie van die item.", u"2 Click on the new position of the event."));
    m_moveNote3->setText(t(u"Herhaal tot alle items geskuif is en kies dan 'Einde Skuif'.",
                           u"Repeat untill correct and then select the 'End Moves' option."));
    m_endMove->setText(t(u"Einde &Skuif", u"&End Moves"));
    m_renumAll->setText(t(u"Alle Items", u"All Events"));
    m_renumSeries->setText(t(u"Item Reeks", u"Event Series"));
    m_beginLabel->setText(t(u"Begin", u"Start"));
    m_endLabel->setText(t(u"Einde", u"End"));
    m_newBeginLabel->setText(t(u"Nuwe begin as", u"New start as"));
    m_keepSubs->setText(t(u"Behou Sub nommers", u"Keep sub numbers"));
    m_renumGo->setText(t(u"&Gaan voort", u"&Continue"));
    m_renumExit->setText(t(u"Ein&de", u"Ex&it"));
    m_display->setTitle(t(u"Vertoon orde", u" Display Order "));
    const BiText orders[] = {{u"Nommer", u"Number"}, {u"Items", u"Event"}, {u"Geslag/Oud", u"Gender/Age"},
                             {u"Ges/Oud/Item", u"Gen/Age/Event"}};
    const char16_t *tips[] = {u"Streng in nommer/sub volgorde", u"Sorteer volgens item",
                              u"Sorteer per geslag en dan ouderdom", u"Sorteer as geslag dan ouderdom en dan item"};
    for (int k = 0; k < 4; ++k) {
        m_orders[size_t(k)]->setText(orders[k].in(language()));
        m_orders[size_t(k)]->setToolTip(QString::fromUtf16(tips[k]));
    }
    m_closeDisplay->setText(t(u"Maak &toe", u"Clos&e"));
    m_recordBox->setTitle(t(u" Rekords ", u" Records "));
    m_boxSetLabel->setText(t(u"Rekordstel", u"Record set"));
    const BiText boxes[] = {{u"Naam:", u"Name:"}, {u"Van:", u"Surname:"}, {u"Baan", u"Track:"}, {u"Jaar:", u"Year:"},
                            {u"Rekord:", u"Record:"}};
    for (int i = 0; i < 5; ++i)
        m_boxLabels[size_t(i)]->setText(boxes[i].in(language()));
    m_boxRead->setText(t(u"&Lees", u"&Read"));
    m_boxStore->setText(t(u"St&oor", u"Sa&ve"));
}

ProgrammeRows ProgrammeForm::gridRows() const
{
    ProgrammeRows rows;
    rows.reserve(size_t(m_grid->rows()));
    for (int r = 1; r < m_grid->rows(); ++r)
        rows.push_back(gridRow(r));
    return rows;
}

ProgrammeGridRow ProgrammeForm::gridRow(int row) const
{
    ProgrammeGridRow cells;
    for (int c = 0; c < kProgCols; ++c)
        cells << m_grid->textMatrix(row, c);
    return cells;
}

void ProgrammeForm::setGridRow(int row, const ProgrammeGridRow &cells)
{
    m_grid->setRowTexts(row, cells);
    m_grid->setCellAlignment(row, ColDay, Qt::AlignCenter);
}

void ProgrammeForm::setGridRows(const ProgrammeRows &rows, int currentRow)
{
    m_filling = true;
    m_grid->setUpdatesEnabled(false);
    m_grid->blockSignals(true);
    m_grid->clearRows();
    m_grid->setRows(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r)
        setGridRow(r + 1, rows[size_t(r)]);
    m_grid->blockSignals(false);
    m_grid->setUpdatesEnabled(true);
    if (!rows.empty())
        m_grid->setCurrentDataRow(std::clamp(currentRow, 1, int(rows.size())));
    m_filling = false;
}

void ProgrammeForm::fillProgrammeGrid()
{
    try {
        setGridRows(LoadProgrammeGrid(m_data.meeting(), m_data.catalogue(), language()));
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return;
    }
    m_changed = false;
    if (m_grid->rows() > 1)
        ShowSelectedEvent();
}

void ProgrammeForm::showFrame(QWidget *frame)
{
    m_frames->setCurrentWidget(frame);
}

int ProgrammeForm::currentAge() const
{
    return int(leadingNumber(m_age->currentText()));
}

void ProgrammeForm::selectAge(int age)
{
    int found = m_age->count() - 1;
    for (int i = 0; i < m_age->count(); ++i)
        if (int(leadingNumber(m_age->itemText(i))) == age) {
            found = i;
            break;
        }
    m_age->setCurrentIndex(found);
}

void ProgrammeForm::fillItemCombo(bool selectFirst)
{
    const bool filling = m_filling;
    m_filling = true;
    m_item->clear();
    m_itemNumbers.clear();
    for (const ItemChoice &c : FillItemCombo(m_data.catalogue(), m_male, m_selectedAge, m_ampOfficial->isChecked(), language())) {
        m_item->addItem(c.text);
        m_itemNumbers.push_back(c.nommer);
    }
    m_item->setCurrentIndex(selectFirst && m_item->count() > 0 ? 0 : -1);
    m_filling = filling;
}

void ProgrammeForm::ShowSelectedEvent()
{
    const int r = m_grid->currentDataRow();
    if (r < 1)
        return;
    const ProgrammeGridRow row = gridRow(r);
    const bool filling = m_filling;
    m_filling = true;
    m_number->setText(row[ColNo]);
    m_sub->setText(row[ColSub]);
    m_time->setText(row[ColTime]);
    m_point->setText(row[ColWhere]);
    m_male = isMaleWord(row[ColGender], language());
    (m_male ? m_genderMale : m_genderFemale)->setChecked(true);
    m_level->setCurrentIndex(m_level->findText(row[ColLevel]));
    m_day->setCurrentIndex(std::max(0, m_day->findText(row[ColDay].trimmed())));
    m_selectedAge = int(leadingNumber(row[ColAge]));
    selectAge(m_selectedAge);
    fillItemCombo(false);
    const int item = m_item->findText(row[ColItem]);
    m_item->setCurrentIndex(item >= 0 ? item : (m_item->count() > 0 ? 0 : -1));
    for (QLineEdit *e : m_boxTexts)
        e->clear();
    m_filling = filling;
}

void ProgrammeForm::writeEditorInto(ProgrammeGridRow &row) const
{
    const int item = m_item->currentIndex();
    row[ColNo] = m_number->text();
    row[ColSub] = m_sub->text();
    row[ColTime] = m_time->text();
    row[ColGender] = genderWord(m_genderMale->isChecked(), language());
    row[ColAge] = m_age->currentText();
    row[ColItem] = m_item->currentText();
    row[ColLevel] = m_level->currentText();
    row[ColWhere] = m_point->text();
    row[ColRecord] = u"0"_qs;
    row[ColTabVerw] = item >= 0 && item < int(m_itemNumbers.size()) ? QString::number(m_itemNumbers[size_t(item)]) : QString();
    row[ColDay] = m_day->currentText();
}

void ProgrammeForm::NewEvent()
{
    m_changed = true;
    if (m_editorMode == 2)
        return;
    m_editorMode = 2;
    m_moveMode = false;
    m_moveStep = 0;
    m_moveFromRow = 0;
    showFrame(m_new);
    m_editor->show();
    m_filling = true;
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
        m_selectedAge = ageForCode(m_data.settings().MinGrens);
        fillItemCombo(true);
    } else {
        m_grid->setCurrentDataRow(m_grid->rows() - 1);
        m_grid->scrollToItem(m_grid->currentItem());
        ShowSelectedEvent();
        m_number->setText(u" "_qs + QString::number(leadingInt(m_grid->textMatrix(m_grid->rows() - 1, ColNo)) + 1));
        m_sub->clear();
        // A run of new events starts as finals: the rounds of the last one (its heats) rarely carry over.
        m_level->setCurrentIndex(0);
    }
    m_filling = false;
    m_number->setFocus();
    m_recordBox->setVisible(!m_boxSets.empty());
}

void ProgrammeForm::EndNewEvents()
{
    m_editorMode = 1;
    m_moveMode = false;
    m_moveStep = 0;
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    if (m_grid->rows() > 1) {
        m_grid->setCurrentDataRow(m_grid->rows() - 1);
        m_grid->scrollToItem(m_grid->currentItem());
    }
}

void ProgrammeForm::ClearEvents()
{
    m_editorMode = 1;
    m_moveMode = false;
    m_moveStep = 0;
    if (m_grid->rows() > 1)
        m_changed = true;
    setGridRows({});
}

void ProgrammeForm::DeleteEvent()
{
    m_changed = true;
    m_editorMode = 1;
    m_moveMode = false;
    m_moveStep = 0;
    m_deletedRow = m_grid->currentDataRow();
    if (m_deletedRow < 1)
        return;
    const QString event = m_grid->textMatrix(m_deletedRow, ColNo) + m_grid->textMatrix(m_deletedRow, ColSub);
    if (!ui::askYesNo(this, language(),
                      t(u"Is jy seker dat item nommer ", u"Are you sure that event number ") + event
                          + t(u" geskraap moet word?", u" must be deleted?"),
                      t(u" Skraap Item ", u" Delete Event "), false))
        return;
    ProgrammeRows rows = gridRows();
    rows.erase(rows.begin() + (m_deletedRow - 1));
    setGridRows(rows, m_deletedRow);
    if (m_grid->rows() > 1)
        ShowSelectedEvent();
}

void ProgrammeForm::ModifyEvent()
{
    if (m_grid->rows() <= 1)
        return;
    m_changed = true;
    m_editor->show();
    showFrame(m_modify);
    m_recordBox->setVisible(!m_boxSets.empty());
}

void ProgrammeForm::CompleteModify()
{
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    const int r = m_grid->currentDataRow();
    if (r < 1)
        return;
    ProgrammeGridRow row = gridRow(r);
    writeEditorInto(row);
    m_male = m_genderMale->isChecked();
    m_filling = true;
    setGridRow(r, row);
    m_filling = false;
    m_changed = true;
    m_grid->scrollToItem(m_grid->currentItem());
}

void ProgrammeForm::AddEventToGrid()
{
    m_moveMode = false;
    m_moveStep = 0;
    ProgrammeGridRow row;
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
    m_number->setText(u" "_qs + QString::number(leadingInt(row[ColNo]) + 1));
    m_sub->clear();
    m_number->setFocus();
}

void ProgrammeForm::genderChosen(bool male)
{
    m_male = male;
    const int r = m_grid->currentDataRow();
    if (m_editorMode != 2 && r >= 1 && m_editor->isVisible()) {
        m_grid->setTextMatrix(r, ColGender, genderWord(male, language()));
        m_changed = true;
    }
    fillItemCombo(true);
}

void ProgrammeForm::ageChosen()
{
    const int age = currentAge();
    if (age == m_selectedAge)
        return;
    m_selectedAge = age;
    const int r = m_grid->currentDataRow();
    if (m_editorMode != 2 && r >= 1 && m_editor->isVisible()) {
        m_grid->setTextMatrix(r, ColAge, u" "_qs + QString::number(age));
        m_changed = true;
    }
    fillItemCombo(true);
}

void ProgrammeForm::StartMove()
{
    m_changed = true;
    m_editorMode = 1;
    m_editor->hide();
    showFrame(m_moveEnd);
    m_moveStep = 1;
    m_moveMode = true;
    m_moveFromRow = 0;
}

void ProgrammeForm::EndMove()
{
    m_editorMode = 1;
    showFrame(m_action);
    m_moveStep = 0;
    m_moveMode = false;
    m_moveFromRow = 0;
}

void ProgrammeForm::moveClick(int row)
{
    if (!m_moveMode)
        return;
    if (m_moveStep == 1 && m_moveFromRow == 0) {
        m_moveFromRow = row;
        m_moveStep = 2;
        return;
    }
    ProgrammeRows rows = gridRows();
    if (m_moveFromRow > 0 && moveProgrammeRow(rows, m_moveFromRow - 1, row - 1))
        setGridRows(rows, row);
    m_moveFromRow = 0;
    m_moveStep = 1;
}

void ProgrammeForm::OpenRenumber()
{
    m_changed = true;
    m_editorMode = 1;
    m_moveMode = false;
    m_moveStep = 0;
    m_editor->hide();
    showFrame(m_renumber);
    m_series->setVisible(m_renumSeries->isChecked());
    const int last = m_grid->rows() - 1;
    m_begin->setText(last >= 1 ? m_grid->textMatrix(1, ColNo) : u"1"_qs);
    m_end->setText(last >= 1 ? m_grid->textMatrix(last, ColNo) : u"1"_qs);
}

void ProgrammeForm::RenumberEvents()
{
    m_editorMode = 1;
    RenumberOptions options;
    options.allEvents = m_renumAll->isChecked();
    options.begin = leadingNumber(m_begin->text());
    options.end = leadingNumber(m_end->text());
    options.newStart = leadingNumber(m_newBegin->text());
    options.keepSubs = m_keepSubs->isChecked();
    ProgrammeRows rows = gridRows();
    programme::RenumberEvents(rows, options);
    setGridRows(rows, std::max(1, m_grid->currentDataRow()));
    if (!rows.empty())
        m_end->setText(rows.back()[ColNo]);
}

void ProgrammeForm::CloseRenumber()
{
    m_editorMode = 1;
    showFrame(m_action);
}

void ProgrammeForm::DisplayOrder(int order)
{
    ProgrammeRows rows = gridRows();
    sortProgrammeRows(rows, static_cast<programme::DisplayOrder>(order));
    const bool changed = m_changed;
    setGridRows(rows, 1);
    m_changed = changed;
    if (!rows.empty())
        ShowSelectedEvent();
}

bool ProgrammeForm::SaveProgramme()
{
    if (!m_data.hasMeeting())
        return false;
    const ProgrammeSaveCheck check = CheckProgramme(gridRows(), language());
    const QString file = QFileInfo(m_data.meeting().path()).fileName();
    if (!check.badTime.empty()) {
        const int first = check.badTime.front();
        ui::warn(this, language(),
                 t(u"Die tyd van ry ", u"The time of row ") + rowList(check.badTime) + u" (\""_qs
                     + m_grid->textMatrix(first, ColTime)
                     + t(u"\") is nie 'n tyd van 00:00 tot 23:59 nie. Niks is in AtlD40 van ",
                         u"\") is not a time from 00:00 to 23:59. Nothing was saved in AtlD40 of ")
                     + file + t(u" gestoor nie.", u"."));
        return false;
    }
    if (!check.canSave()) {
        ui::warn(this, language(),
                 t(u"Die vlak van ry ", u"The level of row ") + rowList(check.unknownLevel)
                     + t(u" is nie in die vlak lys nie. Niks is in AtlD40 van ", u" is not in the level list. Nothing was saved in AtlD40 of ")
                     + file + t(u" gestoor nie.", u"."));
        return false;
    }
    int stored = 0;
    if (!guarded([&] { stored = storedProgrammeCount(m_data.meeting()); }))
        return false;
    if (check.rows.empty() && stored > 0
        && !ui::askYesNo(this, language(),
                         t(u"Die program sal leeg wees: al ", u"The programme will be empty: all ") + QString::number(stored)
                             + t(u" items in AtlD40 word geskrap. Gaan voort?", u" events in AtlD40 will be deleted. Continue?"),
                         t(u"Stoor", u"Save"), false))
        return false;
    if (!guarded([&] { WriteProgramme(m_data.meeting(), check.rows); }))
        return false;
    m_changed = false;
    m_editorMode = 1;
    m_moveMode = false;
    m_moveStep = 0;
    m_moveFromRow = 0;
    if (!check.withoutEvent.empty())
        ui::warn(this, language(),
                 t(u"Ry ", u"Row ") + rowList(check.withoutEvent)
                     + t(u" het geen item nie en is nie gestoor nie.", u" names no event and was not saved."));
    ui::inform(this, language(), t(u"Huidige data is gestoor.", u"Current data was saved."),
               t(u"Stoor voltooid", u"Save completed"));
    return true;
}

void ProgrammeForm::replaceProgrammeRows(const ProgrammeRows &rows)
{
    endHalfDoneMove();
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    setGridRows(rows);
    // Kept as edits, so an activation (the return from the preview) does not read the stored programme over them.
    m_changed = true;
    m_tabs->setCurrentIndex(0);
}

void ProgrammeForm::ReloadProgramme()
{
    if (m_changed && !askDropChanges())
        return;
    fillProgrammeGrid();
}

// ---------------------------------------------------------------- Record box

void ProgrammeForm::fillRecordBoxLists(const std::vector<RecordSetRow> &sets)
{
    m_boxSet->clear();
    m_boxSets.clear();
    for (const RecordSetRow &s : sets)
        if (s.mark == u"A") {
            m_boxSet->addItem(s.Naam + u" - ("_qs + s.Simb + u")"_qs);
            m_boxSets.push_back(s.Verw);
        }
    if (!m_boxSets.empty())
        m_boxSet->setCurrentIndex(0);
}

void ProgrammeForm::forgetEventRecord()
{
    m_foundRecord.reset();
    m_boxStore->setEnabled(false);
}

void ProgrammeForm::ReadEventRecord()
{
    forgetEventRecord();
    const int item = m_item->currentIndex();
    const int set = m_boxSet->currentIndex();
    for (QLineEdit *e : m_boxTexts)
        e->clear();
    if (item < 0 || item >= int(m_itemNumbers.size()) || set < 0 || set >= int(m_boxSets.size()))
        return;
    const int tnom = m_itemNumbers[size_t(item)];
    std::optional<EventRecord> found;
    if (!guarded([&] { found = programme::ReadEventRecord(m_data.meeting(), m_boxSets[size_t(set)], tnom); }) || !found)
        return;
    const EventDefinition *def = m_data.catalogue().definition(tnom);
    m_boxTexts[0]->setText(found->Naam);
    m_boxTexts[1]->setText(found->Van);
    m_boxTexts[2]->setText(found->Plek);
    m_boxTexts[3]->setText(found->Jaar);
    m_boxTexts[4]->setText(recordBoxText(found->Rek, def ? def->Tipe : 0));
    m_foundRecord = found;
    m_boxStore->setEnabled(true);
}

void ProgrammeForm::StoreEventRecord()
{
    if (!m_foundRecord)
        return;
    EventRecord record = *m_foundRecord;
    // The record keeps its own event, whatever the editor shows now.
    const EventDefinition *def = m_data.catalogue().definition(record.Tnom);
    const int tipe = def ? def->Tipe : 0;
    const QString typed = m_boxTexts[4]->text();
    const points::TypedPerformance value = points::readPerformance(typed, meet::recordMeasure(tipe));
    if (!value.ok() || value.empty) {
        ui::warn(this, language(),
                 ui::unreadablePerformance(language(), typed.trimmed(), meet::recordMeasure(tipe),
                                           value.empty ? points::ReadError::Unreadable : value.error));
        m_boxTexts[4]->setFocus();
        m_boxTexts[4]->selectAll();
        return;
    }
    record.Naam = m_boxTexts[0]->text();
    record.Van = m_boxTexts[1]->text();
    record.Plek = m_boxTexts[2]->text();
    record.Jaar = m_boxTexts[3]->text();
    record.Rek = value.value;
    db::RowSave saved;
    if (!guarded([&] { saved = programme::StoreEventRecord(m_data.meeting(), *m_foundRecord, record); }))
        return;
    if (saved.status == db::RowSave::Status::Conflicts) {
        const auto answer = ui::askYesNoCancel(
            this, language(),
            t(u"'n Ander program het hierdie rekord in AtlD60 intussen verander. Oorskryf hulle waardes? "
              u"(Nee: hou hulle waardes en stoor die res.)",
              u"Another program changed this record in AtlD60 meanwhile. Overwrite their values? "
              u"(No: keep their values and save the rest.)"));
        if (answer == QMessageBox::Cancel)
            return;
        const db::OnConflict choice = answer == QMessageBox::Yes ? db::OnConflict::Overwrite : db::OnConflict::KeepTheirs;
        if (!guarded([&] { saved = programme::StoreEventRecord(m_data.meeting(), *m_foundRecord, record, choice); }))
            return;
    }
    if (saved.status == db::RowSave::Status::RowGone) {
        ui::warn(this, language(),
                 t(u"Die rekord is nie meer in AtlD60 nie; niks is gestoor nie.",
                   u"The record is no longer in AtlD60; nothing was saved."));
        forgetEventRecord();
        return;
    }
    // What is on file now is what the next save compares with.
    guarded([&] { m_foundRecord = programme::ReadEventRecordById(m_data.meeting(), record.rowId); });
    m_boxStore->setEnabled(m_foundRecord.has_value());
}

// ---------------------------------------------------------------- Records tab

void ProgrammeForm::buildRecordsTab(QWidget *page)
{
    m_recordPages = new QStackedWidget;
    m_setFrame = new QGroupBox;
    m_setFrame->setObjectName(u"fraStel"_qs);
    m_sets = new ui::Grid;
    m_sets->setObjectName(u"flxRekords"_qs);
    m_sets->setCols(5);
    m_sets->horizontalHeader()->hide();
    const int setWidths[] = {1605, 285, 420, 300, 300};
    for (int c = 0; c < 5; ++c) {
        m_sets->setColWidth(c, setWidths[c] / 15 + 8);
        m_sets->setColHidden(c, c == 2 || c == 4);
        m_sets->setColumnEditable(c, c <= 1 || c == 3);
    }
    connect(m_sets, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            m_setFile->setText(m_sets->textMatrix(row + 1, 0) + u".xls"_qs);
    });
    connect(m_sets, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        m_sets->setTextMatrix(row + 1, 3, toggledActiveMark(m_sets->textMatrix(row + 1, 3)));
    });
    connect(m_sets, &QTableWidget::itemChanged, this, [this] { m_setsChanged = true; });
    m_setNew = button("cmdSNuut");
    m_setDelete = button("cmdSSkraap");
    m_setSave = button("cmdRSave");
    m_setShow = button("cmdSLys");
    m_setExport = button("cmdRekUit");
    m_setImport = button("cmdRekIntrek");
    m_setFile = lineEdit("txtRekstel");
    connect(m_setNew, &QPushButton::clicked, this, [this] { NewRecordSet(); });
    connect(m_setDelete, &QPushButton::clicked, this, [this] { DeleteRecordSet(); });
    connect(m_setSave, &QPushButton::clicked, this, [this] { SaveRecordSets(); });
    connect(m_setShow, &QPushButton::clicked, this, [this] { ShowRecordSet(); });
    connect(m_setExport, &QPushButton::clicked, this, [this] { RecordsExportMessage(); });
    auto *setButtons = new QVBoxLayout;
    for (QPushButton *b : {m_setNew, m_setDelete, m_setSave, m_setShow, m_setExport, m_setImport})
        setButtons->addWidget(b);
    setButtons->addWidget(m_setFile);
    setButtons->addStretch();
    auto *setLayout = new QHBoxLayout(m_setFrame);
    setLayout->addWidget(m_sets, 1);
    setLayout->addLayout(setButtons);

    m_recordFrame = new QGroupBox;
    m_recordFrame->setObjectName(u"fraRek"_qs);
    m_records = new ui::Grid;
    m_records->setObjectName(u"flxRek"_qs);
    m_records->setCols(14);
    const int widths[] = {1590, 780, 1200, 1365, 960, 585, 810, 870, 1245, 600, 705, 510, 450, 405};
    for (int c = 0; c < 14; ++c) {
        m_records->setColWidth(c, widths[c] / 12 + 8);
        m_records->setColHidden(c, c >= 9);
        m_records->setColumnEditable(c, c >= 2 && c <= 8);
    }
    m_recordItems = button("cmdRItems");
    m_recordSelect = button("cmdRKies");
    m_recordSave = button("cmdRStoor");
    connect(m_records, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            m_recordsChanged = true;
    });
    connect(m_recordItems, &QPushButton::clicked, this, [this] { ToggleProgrammeEvents(); });
    connect(m_recordSave, &QPushButton::clicked, this, [this] { SaveSetRecords(); });
    auto *recordButtons = new QHBoxLayout;
    for (QPushButton *b : {m_recordItems, m_recordSelect, m_recordSave})
        recordButtons->addWidget(b);
    recordButtons->addStretch();
    auto *recordLayout = new QVBoxLayout(m_recordFrame);
    recordLayout->addWidget(m_records, 1);
    recordLayout->addLayout(recordButtons);

    m_recordPages->addWidget(m_setFrame);
    m_recordPages->addWidget(m_recordFrame);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_recordPages);
}

void ProgrammeForm::retranslateRecordsTab()
{
    m_setFrame->setTitle(t(u"Beskikbare Rekords", u" Available Records "));
    m_sets->setAccessibleName(t(u"Rekordstelle", u"Record sets"));
    m_setNew->setText(t(u"&Nuut", u"&New"));
    m_setNew->setToolTip(u"Add a new record set"_qs);
    m_setDelete->setText(t(u"S&kraap", u"&Delete"));
    m_setDelete->setToolTip(u"Delete the current record set"_qs);
    m_setSave->setText(t(u"&Stoor", u"&Save"));
    m_setSave->setToolTip(u"Save changes in set data"_qs);
    m_setShow->setText(t(u"&Vertoon", u"Dis&play"));
    m_setShow->setToolTip(u"Display the selected record set"_qs);
    m_setExport->setText(t(u"&Uitvoer", u"Expor&t"));
    m_setImport->setText(t(u"In&trek", u"&Import"));
    m_records->setHeadings(language() == Language::Afrikaans
                               ? QStringList{u"Item"_qs, u"Ges-Oud"_qs, u"Van"_qs, u"Naam"_qs, u"Rekord"_qs, u"Jaar"_qs,
                                             u"Datum"_qs, u"Span"_qs, u"Baan"_qs, u"Tabel"_qs, u"Abs"_qs, u"Prog"_qs,
                                             u"Tipe"_qs, u"Stel"_qs}
                               : QStringList{u"Event"_qs, u"Gen-Age"_qs, u"Surname"_qs, u"Name"_qs, u"Record"_qs,
                                             u"Year"_qs, u"Date"_qs, u"Team"_qs, u"Track"_qs, u"Tabel"_qs, u"Abs"_qs,
                                             u"Prog"_qs, u"Tipe"_qs, u"Stel"_qs});
    if (m_recordRows.empty())
        m_recordFrame->setTitle(t(u"(Geen stel gekies nie)", u" (No set selected) "));
    m_recordItems->setText(m_programmeEventsOnly ? u"A&ll Events"_qs : t(u"&Program Items", u"&Program Events"));
    m_recordItems->setToolTip(u"Select the events to be displayed"_qs);
    m_recordSelect->setText(t(u"&Kies", u"&Select"));
    m_recordSelect->setToolTip(u"Select another record set"_qs);
    m_recordSave->setText(t(u"&Stoor", u"Sa&ve"));
    m_recordSave->setToolTip(u"Save all changes to the current record set"_qs);
}

void ProgrammeForm::FillRecordSetList()
{
    std::vector<RecordSetRow> sets;
    if (!guarded([&] { sets = programme::FillRecordSetList(m_data.meeting()); }))
        return;
    m_sets->blockSignals(true);
    m_sets->clearRows();
    for (int i = 0; i < int(sets.size()); ++i) {
        const RecordSetRow &s = sets[size_t(i)];
        m_sets->addRow({s.Naam, s.Simb, QString::number(s.Verw), s.mark, QString::number(i)});
    }
    m_sets->blockSignals(false);
    // What was removed from the list but not saved comes back with the refill.
    m_removedSets.clear();
    m_setsChanged = false;
    fillRecordBoxLists(sets);
}

std::vector<RecordSetRow> ProgrammeForm::recordSetRows() const
{
    std::vector<RecordSetRow> rows;
    for (int r = 1; r < m_sets->rows(); ++r)
        rows.push_back({m_sets->textMatrix(r, 0), m_sets->textMatrix(r, 1), leadingInt(m_sets->textMatrix(r, 2)),
                        m_sets->textMatrix(r, 3)});
    return rows;
}

void ProgrammeForm::NewRecordSet()
{
    // The list is read again with the new set, which would drop its edits.
    if (m_setsChanged && !askDropChanges())
        return;
    if (guarded([&] { programme::NewRecordSet(m_data.meeting(), language()); }))
        FillRecordSetList();
}

void ProgrammeForm::DeleteRecordSet()
{
    const int r = m_sets->currentDataRow();
    if (r < 1)
        return;
    m_removedSets.push_back(leadingInt(m_sets->textMatrix(r, 2)));
    m_sets->removeRowAt(r);
    m_setsChanged = true;
}

bool ProgrammeForm::SaveRecordSets()
{
    if (!guarded([&] { programme::SaveRecordSets(m_data.meeting(), recordSetRows(), m_removedSets); }))
        return false;
    FillRecordSetList();
    return true;
}

void ProgrammeForm::fillRecordGridTexts()
{
    const bool filling = m_filling;
    m_filling = true;
    for (int i = 0; i < int(m_recordRows.size()) && i + 1 < m_records->rows(); ++i)
        m_records->setTextMatrix(i + 1, 1, genderAgeText(m_recordRows[size_t(i)].SM, m_recordRows[size_t(i)].Oud, language()));
    m_filling = filling;
}

void ProgrammeForm::ShowRecordSet()
{
    const int r = m_sets->currentDataRow();
    if (r < 1)
        return;
    const int verw = leadingInt(m_sets->textMatrix(r, 2));
    std::vector<RecordGridRow> rows;
    const bool ok = guarded([&] {
        auto catalogue = db::openInFolder(m_data.programFolder(), u"Kvd11.mdb"_qs);
        rows = programme::ShowRecordSet(m_data.meeting(), *catalogue, verw, m_data.settings().MinGrens,
                                        m_data.settings().MaxGrens, m_data.settings().Datum);
    });
    if (!ok)
        return;
    m_recordRows = rows;
    m_shownSetName = m_sets->textMatrix(r, 0);
    m_shownSetSymbol = m_sets->textMatrix(r, 1);
    m_programmeEventsOnly = false;
    m_recordItems->setText(t(u"&Program Items", u"&Program Events"));
    m_recordFrame->setTitle(u" "_qs + m_sets->textMatrix(r, 0) + u" ("_qs + m_sets->textMatrix(r, 1) + u") "_qs);
    m_records->setUpdatesEnabled(false);
    m_records->clearRows();
    for (const RecordGridRow &row : rows) {
        const int gr = m_records->addRow({row.item, QString(), row.Van, row.Naam, row.recordText, row.Jaar, row.Datum,
                                          row.Span, row.Plek, QString::number(row.Tnom), QString::number(row.rowId),
                                          QString::number(row.programmeNumber), QString::number(row.Tipe),
                                          QString::number(row.Verw)});
        m_records->setCellAlignment(gr, 4, Qt::AlignRight | Qt::AlignVCenter);
    }
    fillRecordGridTexts();
    m_records->setUpdatesEnabled(true);
    m_recordsChanged = false;
    m_recordPages->setCurrentWidget(m_recordFrame);
}

void ProgrammeForm::ToggleProgrammeEvents()
{
    m_programmeEventsOnly = !m_programmeEventsOnly;
    for (int r = 1; r < m_records->rows(); ++r)
        m_records->setRowHiddenAt(r, m_programmeEventsOnly && leadingInt(m_records->textMatrix(r, 11)) == 0);
    m_recordItems->setText(m_programmeEventsOnly ? u"A&ll Events"_qs : t(u"&Program Items", u"&Program Events"));
}

std::vector<RecordGridRow> ProgrammeForm::shownRecordRows() const
{
    std::vector<RecordGridRow> rows = m_recordRows;
    for (int i = 0; i < int(rows.size()) && i + 1 < m_records->rows(); ++i) {
        RecordGridRow &row = rows[size_t(i)];
        row.Van = m_records->textMatrix(i + 1, 2);
        row.Naam = m_records->textMatrix(i + 1, 3);
        row.recordText = m_records->textMatrix(i + 1, 4);
        row.Jaar = m_records->textMatrix(i + 1, 5);
        row.Datum = m_records->textMatrix(i + 1, 6);
        row.Span = m_records->textMatrix(i + 1, 7);
        row.Plek = m_records->textMatrix(i + 1, 8);
    }
    return rows;
}

bool ProgrammeForm::SaveSetRecords()
{
    std::vector<RecordGridRow> rows = shownRecordRows();
    if (const auto bad = CheckSetRecords(rows); !bad.empty()) {
        const RecordGridRow &row = rows[size_t(bad.front() - 1)];
        const points::TypedPerformance p = points::readPerformance(row.recordText, meet::recordMeasure(row.Tipe));
        ui::warn(this, language(),
                 ui::unreadablePerformance(language(), row.recordText.trimmed(), meet::recordMeasure(row.Tipe), p.error)
                     + t(u" Niks is in AtlD60 gestoor nie.", u" Nothing was saved in AtlD60."));
        m_records->setCurrentDataRow(bad.front(), 4);
        return false;
    }
    SetRecordsSave saved;
    if (!guarded([&] { saved = programme::SaveSetRecords(m_data.meeting(), m_recordRows, rows); }))
        return false;
    if (!saved.saved) {
        const auto answer = ui::askYesNoCancel(
            this, language(),
            t(u"'n Ander program het die rekords in ry ", u"Another program changed the records in row ")
                + rowList(saved.conflictRows)
                + t(u" in AtlD60 intussen verander. Oorskryf hulle waardes? (Nee: hou hulle waardes en stoor die res.)",
                    u" in AtlD60 meanwhile. Overwrite their values? (No: keep their values and save the rest.)"));
        if (answer == QMessageBox::Cancel)
            return false;
        const db::OnConflict choice = answer == QMessageBox::Yes ? db::OnConflict::Overwrite : db::OnConflict::KeepTheirs;
        if (!guarded([&] { saved = programme::SaveSetRecords(m_data.meeting(), m_recordRows, rows, choice); }))
            return false;
    }
    if (!saved.goneRows.empty())
        ui::warn(this, language(),
                 t(u"Die rekord van ry ", u"The record of row ") + rowList(saved.goneRows)
                     + t(u" is nie meer in AtlD60 nie en is nie gestoor nie.", u" is no longer in AtlD60 and was not saved."));
    m_recordRows.clear();
    m_records->clearRows();
    m_recordsChanged = false;
    m_recordFrame->setTitle(t(u"(Geen stel gekies nie)", u" (No set selected) "));
    m_recordPages->setCurrentWidget(m_setFrame);
    return true;
}

void ProgrammeForm::RecordsExportMessage()
{
    if (language() != Language::Afrikaans)
        return;
    // The grid held 49 empty rows before any set was shown.
    const int rows = m_recordRows.empty() ? 50 : m_records->rows();
    ui::inform(this, language(), rows < 5 ? u"Onvoldoende rekords in die stel."_qs : u"Rekord word uirgevoer."_qs,
               u"Rekord uitvoer"_qs);
}

// ---------------------------------------------------------------- Create Program tab

namespace {

ui::Grid *smallGrid(const char *name, const QStringList &headings, const std::vector<QStringList> &rows)
{
    auto *g = new ui::Grid;
    g->setObjectName(QString::fromLatin1(name));
    g->setCols(int(headings.size()));
    g->setHeadings(headings);
    for (const QStringList &r : rows)
        g->addRow(r);
    g->resizeColumnsToContents();
    return g;
}

} // namespace

void ProgrammeForm::buildGeneratorTab(QWidget *page)
{
    auto *buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto *b = button("cmdNProg");
        b->setObjectName(u"cmdNProg"_qs + QString::number(i));
        m_genButtons.push_back(b);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { CreateProgramme(i); });
    }
    m_startTime = lineEdit("txtBeg");
    m_startTime->setText(u"08:00"_qs);
    m_startLabel = buddyLabel(m_startTime);
    buttons->addWidget(m_startLabel);
    buttons->addWidget(m_startTime);
    auto *bands = new QButtonGroup(page);
    const char *bandTexts[] = {"6-13", "14-19", "6-19", "19 +"};
    for (int i = 0; i < 4; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(bandTexts[i]));
        o->setObjectName(u"optNoud"_qs + QString::number(i));
        bands->addButton(o);
        m_bands.push_back(o);
        buttons->addWidget(o);
    }
    m_bands[2]->setChecked(true);
    m_trackMinutes = lineEdit("txtBaanMinute");
    m_fieldBlock = lineEdit("txtVeldBlok");
    m_blocks = lineEdit("txtBlokke");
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

    QStringList headings = {u"Ges"_qs, u"Oud"_qs, u"60-100"_qs, u"80-200"_qs, u"400"_qs, u"800"_qs, u"12/1500"_qs,
                            u"3/5000"_qs, u"Stap"_qs, u"Hind"_qs, u"VS"_qs, u"DS"_qs, u"HS"_qs, u"PS"_qs, u"GS"_qs,
                            u"DG"_qs, u"SG"_qs, u"HG"_qs};
    m_template = smallGrid("flxNitems", headings, {});
    m_items = smallGrid("flxItemList", {u"Ges"_qs, u"Oud"_qs, u"Item"_qs, u"Aantal"_qs, u"Minute"_qs, u"Tyd"_qs,
                                        u"Orde"_qs, u"Renne"_qs, u"Tnom"_qs, u"Besk"_qs, u"Tipe"_qs},
                        {});
    for (int c : {8, 9, 10})
        m_items->setColHidden(c, true);
    auto *lists = new QStackedWidget;
    lists->addWidget(m_template);
    lists->addWidget(m_items);
    lists->setObjectName(u"stkItems"_qs);
    m_relayNote = new QLabel;
    m_relayNote->setObjectName(u"lblAflosse"_qs);
    m_relayNote->setWordWrap(true);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_relayNote);
    middle->addWidget(lists, 1);
    m_template->setProperty("stack", QVariant::fromValue<QObject *>(lists));

    m_heatSizes = smallGrid("flxNBane", {u"Item"_qs, u"Aantal"_qs},
                            {{u"Tot 100m"_qs, u"10"_qs}, {u"150m-200m"_qs, u"8"_qs}, {u"300m-400m"_qs, u"8"_qs},
                             {u"Middel"_qs, u"16"_qs}, {u"Tot 110mH"_qs, u"10"_qs}, {u"150m-200mH"_qs, u"8"_qs},
                             {u"300m-400mH"_qs, u"8"_qs}});
    m_heatSizes->setColumnEditable(1, true);
    m_order1 = smallGrid("flxBorde1", {u"Tipe item"_qs, u"Orde"_qs},
                         {{u"Stap "_qs, u"1"_qs}, {u"Hekkies"_qs, u"2"_qs}, {u"Lang naellope"_qs, u"3"_qs},
                          {u"1200/1500m"_qs, u"4"_qs}, {u"Kort naellope"_qs, u"5"_qs}, {u"400m"_qs, u"6"_qs}});
    m_order0 = smallGrid("flxBorde0", {u"Tipe item"_qs, u"Volgorde"_qs},
                         {{u"Stap "_qs, u"1"_qs}, {u"3000m"_qs, u"2"_qs}, {u"Kort hekkies"_qs, u"3"_qs},
                          {u"200m"_qs, u"4"_qs}, {u"800m"_qs, u"5"_qs}, {u"Lang hekkies"_qs, u"6"_qs},
                          {u"100m"_qs, u"7"_qs}, {u"1500m"_qs, u"8"_qs}, {u"400m"_qs, u"9"_qs}});
    m_fieldPoints = smallGrid("flxNPunte", {u"Item"_qs, u"Punte"_qs},
                              {{u"Gewigstoot"_qs, u"2"_qs}, {u"Hoogspring"_qs, u"2"_qs}, {u"Verspring"_qs, u"1"_qs},
                               {u"Driesprong"_qs, u"0"_qs}, {u"VS/DS"_qs, u"1"_qs}, {u"Spiesgooi"_qs, u"1"_qs},
                               {u"Diskusgooi"_qs, u"1"_qs}, {u"Hammergooi"_qs, u"1"_qs}, {u"Paalspring"_qs, u"1"_qs}});
    m_order1Label = new QLabel(u"6 tot 13 jariges"_qs);
    m_order0Label = new QLabel(u"14 tot 19 jariges"_qs);
    auto *tables = new QVBoxLayout;
    tables->addWidget(m_heatSizes);
    tables->addWidget(m_order1Label);
    tables->addWidget(m_order1);
    tables->addWidget(m_order0Label);
    tables->addWidget(m_order0);
    tables->addWidget(m_fieldPoints);
    const char *options[] = {"Kombineer stap", "Komb Hindernis", "Kombineer Gooie (Spies, Diskus en Hammer)",
                             "Veld net 3 pogings", "Slegs finale"};
    for (int i = 0; i < 5; ++i) {
        auto *c = new QCheckBox(QString::fromLatin1(options[i]));
        c->setObjectName(u"chkNProg"_qs + QString::number(i));
        c->setChecked(i != 3);
        m_genOptions.push_back(c);
        tables->addWidget(c);
    }
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(buttons);
    layout->addLayout(middle, 3);
    layout->addLayout(tables, 1);
    showTemplate();
}

void ProgrammeForm::retranslateGeneratorTab()
{
    const char16_t *captions[] = {u"&Lees Items", u"S&kraap Item", u"Skep &Program", u"&Dra oor", u"&Begin skoon"};
    for (int i = 0; i < 5; ++i)
        m_genButtons[size_t(i)]->setText(QString::fromUtf16(captions[i]));
    m_startLabel->setText(u"Byeenkoms begin tyd"_qs);
    m_trackLabel->setText(t(u"Baan minute", u"Track minutes"));
    m_blockLabel->setText(t(u"Veldblok (minute)", u"Field block (minutes)"));
    m_blocksLabel->setText(t(u"Blokke", u"Blocks"));
    m_items->setAccessibleName(t(u"Items", u"Events"));
    m_relayNote->setText(t(u"Aflosse word nie hier geskep nie: voeg hulle op die Saamstel-blad by met \"Nuwe Item\".",
                           u"Relays are not created here: add them on the Compile tab with \"New Event\"."));
}

HeatSizes ProgrammeForm::heatSizes() const
{
    HeatSizes sizes{};
    for (int i = 0; i < 7; ++i)
        sizes[size_t(i)] = leadingInt(m_heatSizes->textMatrix(i + 1, 1));
    return sizes;
}

void ProgrammeForm::showTemplate()
{
    AgeBand band = AgeBand::SixToNineteen;
    for (int i = 0; i < 4; ++i)
        if (m_bands[size_t(i)]->isChecked())
            band = static_cast<AgeBand>(i);
    m_template->clearRows();
    for (const TemplateRow &row : FillAgeTemplate(band))
        m_template->addRow({row.gender, QString::number(row.age), u"x"_qs, u"x"_qs});
    qobject_cast<QStackedWidget *>(m_template->property("stack").value<QObject *>())->setCurrentWidget(m_template);
}

void ProgrammeForm::showItemList()
{
    m_items->setUpdatesEnabled(false);
    m_items->clearRows();
    for (const GeneratorItem &i : m_itemList.items) {
        const auto number = [&](double v) { return i.timed ? QString::number(v) : QString(); };
        m_items->addRow({i.gender, i.age, i.name, QString::number(i.entrants), number(i.minutes), i.time,
                         i.order > 0 ? QString::number(i.order) : QString(), number(i.heats), QString::number(i.tnom),
                         i.typeCode, i.kindText});
    }
    m_items->resizeColumnsToContents();
    m_items->setUpdatesEnabled(true);
    if (m_items->rows() > 1)
        m_items->setCurrentDataRow(1);
    m_trackMinutes->setText(QString::number(m_itemList.trackMinutes));
    m_fieldBlock->setText(QString::number(m_itemList.fieldBlock));
    m_blocks->setText(QString::number(m_itemList.blocks));
    qobject_cast<QStackedWidget *>(m_template->property("stack").value<QObject *>())->setCurrentWidget(m_items);
}

void ProgrammeForm::CreateProgramme(int index)
{
    switch (index) {
    case 0: { // Lees Items
        std::vector<int> events;
        if (!guarded([&] { events = readEntryEvents(m_data.meeting()); }))
            return;
        m_itemList = ReadEntryItems(events, m_data.catalogue(), heatSizes());
        if (m_itemList.items.empty())
            showTemplate();
        else
            showItemList();
        return;
    }
    case 1: // Skraap Item
        DeleteItem(m_itemList, m_items->currentDataRow() - 1);
        showItemList();
        return;
    case 2: // Skep Program
        m_itemList.fieldBlock = leadingNumber(m_fieldBlock->text());
        m_itemList.blocks = leadingInt(m_blocks->text());
        ScheduleItems(m_itemList, m_startTime->text());
        showItemList();
        return;
    case 3: { // Dra oor
        int stored = 0, results = 0;
        if (!guarded([&] {
                stored = storedProgrammeCount(m_data.meeting());
                results = programmeResultCount(m_data.meeting());
            }))
            return;
        if (stored > 0) {
            QString question = t(u"Die huidige program van ", u"The current programme of ") + QString::number(stored)
                + t(u" items in AtlD40 word vervang.", u" events in AtlD40 will be replaced.");
            if (results > 0)
                question += t(u" Let wel: ", u" Note: ") + QString::number(results)
                    + t(u" items het reeds uitslae.", u" events already hold results.");
            if (!ui::askYesNo(this, language(), question + t(u" Gaan voort?", u" Continue?"), t(u"Dra oor", u"Transfer"),
                              false))
                return;
        }
        if (!guarded([&] { TransferToProgramme(m_data.meeting(), m_itemList); }))
            return;
        m_editorMode = 1;
        m_moveMode = false;
        m_moveStep = 0;
        m_moveFromRow = 0;
        // The Compile tab shows what was carried over, not the former programme.
        showFrame(m_action);
        m_editor->hide();
        fillProgrammeGrid();
        ui::inform(this, language(), t(u"Huidige data is gestoor.", u"Current data was saved."),
                   t(u"Stoor voltooid.", u"Save completed."));
        return;
    }
    case 4: // Begin skoon
        showTemplate();
        return;
    default:
        return;
    }
}

} // namespace dovrin::programme
