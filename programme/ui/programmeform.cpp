/*
 * Builds the main window from six pages that share one ProgrammeData and lets them reach each
 * other through references and callbacks set up here. The constructor creates and captions
 * everything, then opens the meeting, either at once or after the first paint. Each later
 * activation of the window runs mainFormActivate again, which reloads the settings but spares a
 * grid or list that holds edits. Saving, discarding and the question at the end go through one
 * UnsavedWork object, which asks the Compile and Records pages whether they hold changes.
 */
#include "programme/ui/programmeform.h"
#include "programme/ui/analysistab.h"
#include "programme/ui/compiletab.h"
#include "programme/ui/exchangetab.h"
#include "programme/ui/generatortab.h"
#include "programme/ui/pageparts.h"
#include "programme/ui/printtab.h"
#include "programme/ui/recordbox.h"
#include "programme/ui/recordstab.h"

#include "common/ui/messages.h"
#include "common/ui/tabkeys.h"
#include "common/ui/formkeys.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/unsavedwork.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrin::programme {

ProgrammeForm::ProgrammeForm(const ui::ModuleStart &start, QWidget *parent, ui::Opening opening)
    : ui::BilingualForm(start.language, parent), m_start(start), m_shownLanguage(start.language)
{
    setObjectName(u"frmAfr2"_qs);
    resize(1100, 700);

    // The pages get a function instead of a value, so they ask for the form's language at the
    // moment of use and a switch needs no new argument.
    const auto language = [this] { return this->language(); };
    m_tabs = ui::named<QTabWidget>(u"tabVoor"_qs, this);
    // The order of creation matters: AnalysisTab and PrintTab take references made by
    // dereferencing m_compile, m_records and m_analysis, which are null until their own lines have
    // run.
    m_compile = new CompileTab(m_data, language);
    m_records = new RecordsTab(
        m_data, language, [this](const std::vector<RecordSetRow> &sets) { m_compile->recordBox()->fillLists(sets); });
    m_generator = new GeneratorTab(m_data, language, [this] { m_compile->showStoredProgramme(); });
    m_preview = new ui::PreviewForm(ui::PreviewProgram::ZAV2, language, this);
    m_analysis = new AnalysisTab(m_data, language, *m_compile, *m_records);
    m_print = new PrintTab(m_data, language, m_start.programFolder, m_preview, *m_compile, *m_records, *m_analysis);
    // An empty holder takes the fifth place among the tabs, because ExchangeTab itself is created
    // later and then put into its layout.
    auto *exchangePage = ui::named<QWidget>(u"tabInvoerUitvoer"_qs);
    // This order fixes the tab indexes: 0 is the Compile page, which other code selects by number,
    // and retranslate lists its titles in the same order.
    for (QWidget *page :
         {static_cast<QWidget *>(m_compile), static_cast<QWidget *>(m_print), static_cast<QWidget *>(m_analysis),
          static_cast<QWidget *>(m_records), exchangePage, static_cast<QWidget *>(m_generator)})
        m_tabs->addTab(page, QString());
    ui::switchTabsByKeys(m_tabs);
    // m_status is still null at this point. The last lambda reads it only when it is called, so
    // nothing may report through it before the status line is created below.
    m_exchange = new ExchangeTab(m_data,
                                 {language, [this] { return gridRows(); },
                                  [this](const ProgrammeRows &rows) { replaceProgrammeRows(rows); },
                                  [this] { m_tabs->setCurrentIndex(0); },
                                  [this](const BiText &done) { m_status->show(done, this->language()); }});
    (new QVBoxLayout(exchangePage))->addWidget(m_exchange);

    m_meet = ui::named<QLabel>(u"lblMeet"_qs, this);
    m_owner = ui::named<QLabel>(u"lblOwner"_qs, this);
    m_status = std::make_unique<ui::StatusLine>(this);
    for (ProgrammePage *page : std::initializer_list<ProgrammePage *>{m_compile, m_records, m_generator})
        page->setStatusLine([this](const BiText &done) { m_status->show(done, this->language()); });
    for (QLabel *l : {m_meet, m_owner}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    m_language = pages::button("cmdAE", this);
    m_exit = pages::button("cmdEinde", this);
    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    connect(m_exit, &QPushButton::clicked, this, [this] { requestEnd(); });
    m_unsaved = new ui::UnsavedWork(this, language);
    // The three sources of edits asked here are the same three that saveAll writes; a new one has
    // to be added to both and to the discard step.
    m_unsaved->setDirtyCheck(
        [this] { return m_compile->changed() || m_records->setsChanged() || m_records->recordsChanged(); });
    m_unsaved->setSave([this] { return saveAll(); });
    // Clearing the flag is also what lets the next mainFormActivate read the programme again,
    // since it skips a changed grid.
    m_unsaved->setDiscard([this] {
        m_compile->setChanged(false);
        m_records->dropChanges();
    });
    setUnsavedWork(m_unsaved);
    auto *bottom = new QHBoxLayout;
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_meet);
    labels->addWidget(m_owner);
    bottom->addLayout(labels, 1);
    bottom->addWidget(m_status->label(), 1);
    bottom->addWidget(m_language);
    bottom->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    addSaveShortcut(m_compile, m_compile->saveButton());

    retranslate();
    if (opening == ui::Opening::AtOnce) {
        openMeeting();
    } else {
        // Reading and checking the files takes a while: the window shows first, its pages off until then.
        for (int i : {0, 1, 2, 3, 4, 5})
            m_tabs->widget(i)->setEnabled(false);
        ui::afterFirstPaint(this, [this] { openMeeting(); });
    }
}

void ProgrammeForm::openMeeting()
{
    // mainFormLoad
    m_data.openMeetData(m_start.programFolder);
    m_tabs->setCurrentIndex(0);
    // A problem is shown but stops nothing: whether the pages are enabled depends on hasMeeting()
    // alone.
    for (const meet::OpenProblem &p : m_data.meet().problems())
        ui::showError(this, this->language(), p.error);
    for (int i : {0, 1, 2, 3, 4, 5})
        m_tabs->widget(i)->setEnabled(m_data.hasMeeting());
    // When opening is delayed, the window may already have been activated without a meeting, and
    // that run returned early; this one fills the pages.
    mainFormActivate();
}

ProgrammeForm::~ProgrammeForm() = default;

bool ProgrammeForm::programmeChanged() const { return m_compile->changed(); }
int ProgrammeForm::editorMode() const { return m_compile->editorMode(); }
ProgrammeRows ProgrammeForm::gridRows() const { return m_compile->gridRows(); }
const ItemList &ProgrammeForm::itemList() const { return m_generator->itemList(); }
const Analysis &ProgrammeForm::analysis() const { return m_analysis->analysis(); }
bool ProgrammeForm::saveProgramme() { return m_compile->saveProgramme(); }
void ProgrammeForm::reloadProgramme() { m_compile->reloadProgramme(); }
void ProgrammeForm::displaySelectedDocument() { m_print->displaySelectedDocument(); }
void ProgrammeForm::openDocumentInEditor() { m_print->openDocumentInEditor(); }
void ProgrammeForm::readAnalysisData() { m_analysis->readAnalysisData(); }

// Qt sends ActivationChange when the window gains and when it loses activation, so
// isActiveWindow() picks out the gain. Coming back from a dialog counts too, so mainFormActivate
// must bear being repeated.
void ProgrammeForm::changeEvent(QEvent *event)
{
    ui::BilingualForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        mainFormActivate();
}

bool ProgrammeForm::mayEnd() { return m_unsaved->resolve(); }

// The parts are saved in turn and the first failure ends the run with false. What was saved before
// it stays saved: if the programme succeeds and the set list fails, the programme is already on
// file.
bool ProgrammeForm::saveAll()
{
    if (m_compile->changed() && !m_compile->saveProgramme())
        return false;
    if (m_records->setsChanged() && !m_records->saveRecordSets())
        return false;
    return !m_records->recordsChanged() || m_records->saveSetRecords();
}

void ProgrammeForm::mainFormActivate()
{
    m_owner->setText(m_start.owner);
    if (m_data.hasMeeting())
        m_data.loadMeetSettings();
    m_print->reset();
    if (!m_data.hasMeeting())
        return;
    m_meet->setText(m_data.settings().caption());
    m_exchange->activate();
    // Edits survive an activation: only an unchanged grid or list is read again.
    if (!m_compile->changed())
        m_compile->activate(m_data.settings());
    // The refill also reaches the record box on the Compile page, through the callback given to
    // RecordsTab.
    if (!m_records->setsChanged())
        m_records->fillRecordSetList();
}

void ProgrammeForm::replaceProgrammeRows(const ProgrammeRows &rows)
{
    m_compile->replaceProgrammeRows(rows);
    m_tabs->setCurrentIndex(0);
}

void ProgrammeForm::retranslate()
{
    // The cells are still written in m_shownLanguage, so retranslateCells needs both languages;
    // the member moves on only after the cells have followed.
    const Language from = m_shownLanguage, to = language();
    setWindowTitle(u"Dovrin Sport - Program"_qs);
    const BiText tabs[] = {{u"Saamstel", u"Compile"},
                           {u"Vertoon", u"Print"},
                           {u"Analiseer", u"Analyze"},
                           {u"Rekords", u"Records"},
                           {u"Invoer/Uitvoer", u"Import/Export"},
                           {u"Skep Program", u"Create Program"}};
    for (int i = 0; i < 6; ++i)
        m_tabs->setTabText(i, tabs[i].in(to));
    ui::showTabKeys(m_tabs);
    m_status->retranslate(to);
    // The caption names the language the button leads to: "Engels" while the form is in Afrikaans.
    m_language->setText(t(u"&Engels", u"&Afrikaans"));
    m_language->setToolTip(t(u"Skakel oor na Engels", u"Change to the Afrikaans version"));
    m_exit->setText(t(u"E&inde", u"E&xit"));
    m_exit->setToolTip(t(u"Sluit af", u"Terminate this option"));
    m_compile->retranslate();
    m_records->retranslate();
    m_generator->retranslate();
    m_print->retranslate();
    m_analysis->retranslate();
    if (m_exchange)
        m_exchange->retranslate();
    if (from != to) {
        // Language-dependent cells follow; what was typed stays, and nothing is read again.
        m_compile->retranslateCells(from, to);
        m_records->fillRecordGridTexts();
        m_shownLanguage = to;
    }
}

} // namespace dovrin::programme
