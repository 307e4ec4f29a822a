/*
 * Drives the reports window: it turns the controls into ReportOptions and back, loads the meeting,
 * and prints the chosen reports to a preview. The constructor builds the pages and sets the start
 * options, and activate() then loads the data and fills the lists, again after a language switch
 * and on a return from the preview. Page buttons mark slots in the catalogue, and runReports
 * prints the list made from those marks and the ticked families. The Afrikaans and the English
 * window share one ReportsProgram with the data, catalogue, generators and preview, but have their
 * own controls.
 */
#include "reports/ui/reportsform.h"

#include "common/core/paths.h"

#include "reports/domain/megaeditor.h"
#include "reports/ui/optionfields.h"

#include "common/docs/logo.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/repairs.h"
#include "reports/domain/slotrules.h"
#include "common/ui/documentopener.h"
#include "common/ui/formkeys.h"
#include "common/ui/firstpaint.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/panelkeys.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/tabkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace dovrin::reports {

namespace {

/// Notes when the preview becomes the active window, so that the return from it reloads.
class PreviewWatcher : public QObject {
public:
    // The plain pointer holds because the watcher is a child of the preview, which the program
    // owns.
    explicit PreviewWatcher(ReportsProgram *program, QObject *parent) : QObject(parent), m_program(program) { }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Just sets a flag; the reload waits until changeEvent sees a reports window become active
        // again.
        if (event->type() == QEvent::WindowActivate)
            m_program->previewWasActive = true;
        return QObject::eventFilter(watched, event);
    }

private:
    ReportsProgram *m_program;
};

bool isSelected(const QListWidget *list, int row) { return list->item(row)->checkState() == Qt::Checked; }

// Replaces the entries and ticks them all, so a reload drops the ticks the user had taken away.
void fillList(QListWidget *list, const QStringList &entries)
{
    list->setUpdatesEnabled(false);
    list->clear();
    for (const QString &text : entries) {
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Leaves no row current, so no entry looks chosen after the fill.
    list->setCurrentRow(-1);
    list->setUpdatesEnabled(true);
}

void selectAll(QListWidget *list, bool on)
{
    list->setUpdatesEnabled(false);
    for (int r = 0; r < list->count(); ++r)
        list->item(r)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    list->setCurrentRow(-1);
    list->setUpdatesEnabled(true);
}

// Drops the accelerator marks, so that "&Mark all" compares equal to "Mark all".
QString bare(QString caption) { return caption.remove(u'&'); }

} // namespace

// Defined here because deleting the preview through its unique_ptr needs the complete PreviewForm
// type.
ReportsProgram::~ReportsProgram() = default;

// Makes the preview at its first use and hands out the same one afterwards, to both language
// windows. The language is asked for through a lambda, so the preview can follow a later switch.
ui::PreviewForm &ReportsProgram::framePreview()
{
    if (!preview) {
        preview = std::make_unique<ui::PreviewForm>(ui::PreviewProgram::ZAV5, [this] { return ModuleLanguage; });
        preview->installEventFilter(new PreviewWatcher(this, preview.get()));
    }
    return *preview;
}

ReportsForm::ReportsForm(const ui::ModuleStart &start, Language language, std::shared_ptr<ReportsProgram> program,
                         QWidget *parent)
    : ui::BilingualForm(language, parent), m_program(std::move(program)), m_start(start)
{
    // The first window gets no program and makes one; the twin that switchLanguage opens is given
    // the existing one.
    if (!m_program) {
        m_program = std::make_shared<ReportsProgram>();
        m_program->start = start;
        m_program->ModuleLanguage = language;
    }
    // Slot 0 is the Afrikaans window and slot 1 the English one; switchLanguage and activate()
    // rely on this order.
    m_program->forms[language == Language::Afrikaans ? 0 : 1] = this;
    setObjectName(language == Language::Afrikaans ? u"frmAfr5"_qs : u"frmEng5"_qs);

    auto *v = new QVBoxLayout(this);
    m_tabs = ui::named<QTabWidget>(u"tabVerslag"_qs);
    v->addWidget(m_tabs, 1);
    buildPages();
    // Must follow buildPages: it looks up the control of each option and throws if one is missing.
    bindOptionControls();
    // The pages' buttons take the letters: Ctrl and a number reach the eleven pages.
    ui::switchTabsByKeys(m_tabs);
    m_status = ui::named<QLabel>(u"lblStatus"_qs);
    ui::makeStatusLine(m_status);
    // The ignored width keeps a long message from widening the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    v->addWidget(m_status);
    auto *bottom = new QHBoxLayout;
    m_language = ui::named<QPushButton>(u"cmdAE"_qs);
    m_exit = ui::named<QPushButton>(u"cmdEinde"_qs);
    m_meet = ui::named<QLabel>(u"lblMeet"_qs);
    m_owner = ui::named<QLabel>(u"lblOwner"_qs);
    bottom->addWidget(m_language);
    bottom->addWidget(m_exit);
    bottom->addSpacing(20);
    bottom->addWidget(m_meet, 1);
    bottom->addWidget(m_owner);
    v->addLayout(bottom);
    m_itemNumberList = ui::named<QListWidget>(u"lstItNo"_qs, this);
    m_itemNumberList->hide();
    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    connect(m_exit, &QPushButton::clicked, this, [] { endProgram(); });

    // Connected before the start options are written, so that writing them also shows and hides
    // the frames that depend on them.
    connectHandlers();
    m_checks[u"chkAfl2"_qs]->hide();
    writeOptions(startOptions(language));
    // A button that is already checked emits nothing when it is checked again, so a start choice
    // equal to the built one would leave its frames unset. The signal is sent by hand for these
    // three groups.
    for (const char *group : {"optMedItms", "optHitm", "optVVTab"})
        emit m_groups[QLatin1String(group)]->idToggled(m_groups[QLatin1String(group)]->checkedId(), true);
    // Set directly and not by sending idToggled, because that handler would also overwrite the
    // text of txtAtl.
    m_frames[u"fraTTab"_qs]->setVisible(m_groups[u"optATabPnt"_qs]->checkedId() == 1);
    retranslate();
    updateEnabled();
    resize(1000, 640);
}

ReportsForm::~ReportsForm() = default;

// The %1 is left open; the caller fills in the caption of the box that was pressed.
QString ReportsForm::familyBoxTip() const
{
    return t(
        u"\"%1\" word gemerk deur \"Stel\" of \"Vertoon\" op die verslag se eie bladsy; hier kan dit net afgemerk word.",
        u"\"%1\" is ticked by \"Set\" or \"Display\" on the report's own page; here it can only be unticked.");
}

void ReportsForm::retranslate()
{
    setWindowTitle(t(u"Dovrin Sport - Verslae", u"Dovrin Sport - Reports"));
    // The button names the language it leads to, not the one shown.
    m_language->setText(t(u"&Engels", u"&Afrikaans"));
    m_exit->setText(t(u"E&inde", u"E&xit"));
    ui::showTabKeys(m_tabs);
}

// Connects the option controls to the frames and texts that depend on them. Every control and
// frame named here must exist by then, so it runs after buildPages.
void ReportsForm::connectHandlers()
{
    // Each box shows its frame while it is unticked.
    static const std::pair<const char *, const char *> pairs[] = {
        {"chkSSpanne", "fraTeam"},  {"chkSPlek", "fraSplek"},   {"chkPres", "fraBeste"},    {"chkOntSpan", "fraOSpan"},
        {"chkOntOud", "fraOntOud"}, {"chkMedSpan", "fraMSpan"}, {"chkHplk", "fraPlkReeks"}, {"chkHoud", "fraOudReeks"},
        {"chkSSpan", "fraStSpan"},  {"chkSItem", "fraStProg"},  {"chkVSpan", "fraVSpan"},   {"chkVItem", "fraVGroep"},
        {"chkASpan", "fraPrSpan"},  {"chkAItem", "fraPrGroep"},
    };
    // The frame is looked up once and captured. Ticking chkMedSpan, for instance, hides fraMSpan,
    // and unticking it shows the frame again.
    for (const auto &[box, frameName] : pairs) {
        QWidget *f = m_frames.value(QLatin1String(frameName));
        connect(m_checks[QLatin1String(box)], &QCheckBox::toggled, this, [f](bool on) { f->setVisible(!on); });
    }
    connect(m_checks[u"chkSPItm"_qs], &QCheckBox::toggled, this, [this](bool on) {
        // The place range inside the frame follows; the frame stays.
        for (QWidget *w : m_frames[u"fraPItem"_qs]->findChildren<QWidget *>())
            w->setVisible(!on);
    });
    for (int i = 0; i < 10; ++i)
        connect(m_reportFamilyBoxes[size_t(i)], &QCheckBox::toggled, this, [this, i](bool on) {
            // Only the page buttons tick a family; a tick given on page 0 is undone, and said so.
            if (on && m_tabs->currentIndex() == 0) {
                QCheckBox *box = m_reportFamilyBoxes[size_t(i)];
                // This calls the handler again with on false, which does nothing, so it ends
                // there.
                box->setChecked(false);
                ui::showStatus(m_status, familyBoxTip().arg(box->text()));
            }
        });
    connect(m_checks[u"chkAflos"_qs], &QCheckBox::toggled, m_checks[u"chkAfl2"_qs], &QWidget::setVisible);
    connect(m_checks[u"chkGroep"_qs], &QCheckBox::toggled, this, &ReportsForm::groupChoiceToggled);
    connect(m_checks[u"chkItem"_qs], &QCheckBox::toggled, this, &ReportsForm::eventChoiceToggled);
    connect(m_checks[u"chkSpan"_qs], &QCheckBox::toggled, this, &ReportsForm::teamChoiceToggled);
    connect(m_groups[u"optMedItms"_qs], &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of choice sends two signals, one for the button that goes off and one for the
        // button that comes on. The first is skipped here and in the groups below.
        if (!on)
            return;
        m_frames[u"fraMProg"_qs]->setVisible(id == 1);
        m_frames[u"fraMGroep"_qs]->setVisible(id == 2);
    });
    connect(m_texts[u"txtMedP"_qs], &QLineEdit::editingFinished, this,
            [this] { m_texts[u"txtMedP"_qs]->setText(clampMedalPlaces(m_texts[u"txtMedP"_qs]->text())); });
    connect(m_groups[u"optHitm"_qs], &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        m_frames[u"fraHGroep"_qs]->setVisible(id == 3);
        m_frames[u"fraHProg"_qs]->setVisible(id == 2);
        m_frames[u"fraItReeks"_qs]->setVisible(id == 1);
        m_frames[u"fraItRecs"_qs]->setVisible(id == 4);
        if (id == 1)
            m_frames[u"fraItReeks"_qs]->raise();
        if (id == 4)
            m_frames[u"fraItRecs"_qs]->raise();
    });
    connect(m_groups[u"optVVTab"_qs], &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_frames[u"fraBonus"_qs]->setVisible(id == 1);
    });
    connect(m_groups[u"optATabPnt"_qs], &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        // Choosing a method replaces what was typed in txtAtl by that method's default: 750 or 900
        // points, depending on the table chosen in optTTab, or 20 athletes.
        if (id == 1) {
            m_methodLabel->setText(t(u"Beter as punte", u"Better than points"));
            m_texts[u"txtAtl"_qs]->setText(m_groups[u"optTTab"_qs]->checkedId() == 1 ? u"750"_qs : u"900"_qs);
            m_frames[u"fraTTab"_qs]->show();
        } else {
            m_methodLabel->setText(t(u"Aantal atlete", u"No of Athletes"));
            m_texts[u"txtAtl"_qs]->setText(u"20"_qs);
            m_frames[u"fraTTab"_qs]->hide();
        }
    });
    // The two tables have different point scales here, so a change of table puts that table's
    // default limit in the box.
    connect(m_groups[u"optTTab"_qs], &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_texts[u"txtAtl"_qs]->setText(id == 1 ? u"750"_qs : u"900"_qs);
    });
}

// Moves the frame sideways and keeps its height. The position in twips is stored as well, since
// the widget itself knows just the converted one.
void ReportsForm::placeScoresTeams(int leftTwips)
{
    QWidget *span = m_frames[u"fraPSpan"_qs];
    m_pSpanLeft = leftTwips;
    span->move(scoresLeft(leftTwips), span->y());
}

// Lets the event groups and the programme of the scores page exclude each other: ticking one
// unticks the other and swaps the frames, while unticking hides both frames.
void ReportsForm::toggleScoresChoice(bool ticked, const QString &frame, const QString &otherFrame,
                                     const QString &otherCheck, int teamsLeftTwips)
{
    m_frames[otherFrame]->hide();
    if (!ticked) {
        m_frames[frame]->hide();
        return;
    }
    // The team frame shows while chkSpan is unticked, so it has to move just then; otherwise
    // teamChoiceToggled places it when it appears.
    if (!m_checks[u"chkSpan"_qs]->isChecked())
        placeScoresTeams(teamsLeftTwips);
    // Unticking a ticked box runs its own handler, which hides both frames, this one included.
    // That is why the frame is shown after this line and not before it.
    m_checks[otherCheck]->setChecked(false);
    m_frames[frame]->show();
    m_frames[frame]->raise();
}

void ReportsForm::groupChoiceToggled(bool ticked)
{
    toggleScoresChoice(ticked, u"fraPGroep"_qs, u"fraPProg"_qs, u"chkItem"_qs, 6800);
    if (ticked)
        return;
    // With the choice off, the boxes 80 to 99 are all ticked again, so that a hidden earlier
    // choice does not go on limiting the scores.
    for (int k = 80; k < 100; ++k)
        m_eventGroupBoxes[size_t(k)]->setChecked(true);
}

void ReportsForm::eventChoiceToggled(bool ticked)
{
    toggleScoresChoice(ticked, u"fraPProg"_qs, u"fraPGroep"_qs, u"chkGroep"_qs, 4300);
    if (ticked)
        return;
    // List 4 is the hidden partner of list 1, so both are ticked again together.
    selectAll(m_programmeLists[1], true);
    selectAll(m_programmeLists[4], true);
    // selectAll has just cleared the current row, so the last row is made current after it, and
    // just when there is one.
    if (m_programmeLists[1]->count() > 0) {
        m_programmeLists[1]->setCurrentRow(m_programmeLists[1]->count() - 1);
        m_programmeLists[4]->setCurrentRow(m_programmeLists[4]->count() - 1);
    }
}

// Unticked means that teams are to be chosen. Their frame then goes to 6800 if the event groups
// are open and to 4300 otherwise, the same places the two choices above use.
void ReportsForm::teamChoiceToggled(bool ticked)
{
    QWidget *span = m_frames[u"fraPSpan"_qs];
    if (ticked) {
        span->hide();
        return;
    }
    placeScoresTeams(m_checks[u"chkGroep"_qs]->isChecked() ? 6800 : 4300);
    span->show();
    span->raise();
}

namespace {

// Gives the controls in the name order of the map, so that entry i of the map belongs to control
// i. A name without a control throws while the window is being built, before a wrong pairing could
// shift the options after it.
template <class Control>
std::vector<Control *> controlsOf(const auto &fields, const QHash<QString, Control *> &controls)
{
    std::vector<Control *> out;
    out.reserve(fields.size());
    for (const auto &[name, field] : fields) {
        Control *c = controls.value(name);
        if (!c)
            throw std::logic_error("no control for the report option " + name.toStdString());
        out.push_back(c);
    }
    return out;
}

} // namespace

void ReportsForm::bindOptionControls()
{
    // Serves for its names alone: the pointers into it end with this function, and the controls
    // are what is kept.
    ReportOptions shape;
    const OptionFields fields = optionFields(shape);
    m_optionChecks = controlsOf(fields.checks, m_checks);
    m_optionGroups = controlsOf(fields.options, m_groups);
    m_optionTexts = controlsOf(fields.texts, m_texts);
}

// Collects the state of all pages into a fresh ReportOptions. The counter i walks the stored
// controls in step with the map, which is in the same order as when bindOptionControls ran.
ReportOptions ReportsForm::readOptions() const
{
    ReportOptions o;
    const OptionFields fields = optionFields(o);
    size_t i = 0;
    for (const auto &[name, field] : fields.checks)
        *field = m_optionChecks[i++]->isChecked();
    i = 0;
    // A group without a checked button gives -1.
    for (const auto &[name, field] : fields.options)
        *field = m_optionGroups[i++]->checkedId();
    i = 0;
    for (const auto &[name, field] : fields.texts)
        *field = m_optionTexts[i++]->text();
    for (int k = 0; k < kEventGroupBoxes; ++k)
        o.eventGroups[size_t(k)] = m_eventGroupBoxes[size_t(k)]->isChecked();
    for (int i = 0; i < 10; ++i)
        o.families[size_t(i)] = m_reportFamilyBoxes[size_t(i)]->isChecked();
    // The selections start empty and get one flag per row, so flag r belongs to row r of its list.
    // That row order comes from fillLists.
    for (int l = 0; l < kTeamLists; ++l)
        for (int r = 0; r < m_teamLists[size_t(l)]->count(); ++r)
            o.teamSelection[size_t(l)].push_back(isSelected(m_teamLists[size_t(l)], r));
    for (int l = 0; l < kProgrammeLists; ++l)
        for (int r = 0; r < m_programmeLists[size_t(l)]->count(); ++r)
            o.programmeSelection[size_t(l)].push_back(isSelected(m_programmeLists[size_t(l)], r));
    return o;
}

// Taken by value because optionFields needs an object it can point into. Families and list
// selections are not written: the family boxes keep their state, and fillLists sets the lists.
void ReportsForm::writeOptions(ReportOptions o)
{
    // The boxes first: a handler that ticks a whole block must have the last word.
    for (int k = 0; k < kEventGroupBoxes; ++k)
        m_eventGroupBoxes[size_t(k)]->setChecked(o.eventGroups[size_t(k)]);
    const OptionFields fields = optionFields(o);
    size_t i = 0;
    // The texts go before the option groups, so if optATabPnt or optTTab changes below, the
    // default its handler puts in txtAtl stands.
    for (const auto &[name, field] : fields.texts)
        m_optionTexts[i++]->setText(*field);
    i = 0;
    // Runs the toggled handlers for boxes that change. If chkGroep goes off here, for example, the
    // boxes 80 to 99 are ticked whatever was written above.
    for (const auto &[name, field] : fields.checks)
        m_optionChecks[i++]->setChecked(*field);
    i = 0;
    // An id that no button has, such as -1, leaves the group as it is.
    for (const auto &[name, id] : fields.options)
        if (QAbstractButton *b = m_optionGroups[i++]->button(*id))
            b->setChecked(true);
}

void ReportsForm::updateMarkCaptions(const QString &caption)
{
    for (QPushButton *b : std::as_const(m_markButtons))
        b->setText(caption);
}

// The caption is the state: "Mark all" ticks everything and turns into "Mark none", and any other
// caption clears everything and turns back into "Mark all". An unknown name does nothing.
void ReportsForm::markAllClick(const QString &name)
{
    QPushButton *b = m_markButtons.value(name);
    if (!b)
        return;
    const bool select = bare(b->text()) == t(u"Merk almal", u"Mark all");
    // These four buttons write "none" in lower case in English. The test above looks just for
    // "Mark all", so both spellings work.
    static const QStringList lowerNone = {u"cmdMerkGr"_qs, u"cmdMerkPP"_qs, u"cmdMerkIG"_qs, u"cmdMerkPL"_qs};
    const QString none = t(u"Merk geen", lowerNone.contains(name) ? u"Mark none" : u"Mark None");
    static const QHash<QString, int> teamLists = {{u"cmdMarkT"_qs, 0}, {u"cmdMerkP"_qs, 1}, {u"cmdMerkO"_qs, 2},
                                                  {u"cmdMerkM"_qs, 3}, {u"cmdMerkV"_qs, 4}, {u"cmdMerkPr"_qs, 5},
                                                  {u"cmdMerkSt"_qs, 6}};
    static const QHash<QString, int> progLists = {
        {u"cmdMerkHL"_qs, 0}, {u"cmdMerkPL"_qs, 1}, {u"cmdMerkML"_qs, 2}, {u"cmdMerkStL"_qs, 3}};
    // The number is the first box of the block: for cmdMerkIG, box k of the block is
    // m_eventGroupBoxes[60 + k].
    static const QHash<QString, int> blocks = {{u"cmdMerkGr"_qs, 20}, {u"cmdMerkPP"_qs, 80}, {u"cmdMerkIG"_qs, 60}};
    if (teamLists.contains(name))
        selectAll(m_teamLists[size_t(teamLists[name])], select);
    if (progLists.contains(name)) {
        selectAll(m_programmeLists[size_t(progLists[name])], select);
        // The hidden list 4 has to carry the same marks as list 1.
        if (name == u"cmdMerkPL"_qs)
            selectAll(m_programmeLists[4], select);
    }
    if (blocks.contains(name))
        for (int k = 0; k < kEventGroups; ++k)
            m_eventGroupBoxes[size_t(blocks[name] + k)]->setChecked(select);
    b->setText(select ? none : t(u"Merk almal", u"Mark all"));
}

// Refills every list from the loaded data, with all entries ticked. The team lists get the same
// names in the same order, so a row number means the same team in each.
void ReportsForm::fillLists()
{
    const std::vector<TeamRow> teams = readTeams(m_program->data);
    QStringList names;
    for (const TeamRow &team : teams)
        names << team.Naam;
    for (QListWidget *list : m_teamLists)
        fillList(list, names);
    // The last row of a team list, -1 without teams.
    TeamListLast = int(teams.size()) - 1;

    const ProgrammeLists lists = buildProgrammeLists(m_program->data, language());
    for (int i = 0; i < 4; ++i)
        fillList(m_programmeLists[size_t(i)], lists.entries);
    // Rows of this list pair by number with those of list 1; preparePageButton copies the ticks
    // across row by row.
    fillList(m_programmeLists[4], lists.tabverw);
    fillList(m_itemNumberList, lists.itemNumbers);
}

void ReportsForm::fillMegaGrids()
{
    // A file that could not be read shows no rules: a count in the boxes would read as the stored one.
    const bool read = !m_mega.unreadable;
    m_groupCountBox->setText(read ? QString::number(m_mega.groupCount) : QString());
    m_resultsPerTeamBox->setText(read ? QString::number(m_mega.resultsPerTeam) : QString());
    m_groupCountBox->setReadOnly(!read);
    m_resultsPerTeamBox->setReadOnly(!read);
    // Just the chosen side is evaluated, so the error is not touched when the file was read.
    m_megaMessage->setText(read ? t(u"Wysig die groepe en stoor indien nodig", u"Modify the groups and save")
                                : megaUnreadableMessage(*m_mega.unreadable, language()));
    m_megaMessage->setToolTip(read ? QString() : m_mega.unreadable->detail());
    showMegaGroups();
    showMegaTeams();
    // A reload puts the page back on the group editor, so the button to the report is on and the
    // button to the groups is off.
    m_frames[u"fraGroep"_qs]->show();
    m_frames[u"fraMVerslag"_qs]->hide();
    m_reportButton->setEnabled(true);
    m_groupsButton->setEnabled(false);
}

// Sets the buttons from the loaded data and the registered generators, so call it again after
// either changes. The first slot of a page's family stands for the whole family.
void ReportsForm::updateEnabled()
{
    const bool run = m_program->data.runEnabled();
    m_displayButton->setEnabled(run);
    for (int i = 0; i < 9; ++i) {
        // A page whose report is not built yet keeps its buttons off.
        const Generator g = slotRule(families()[size_t(familyOfPageButton(i))].first).generator;
        const bool built = m_program->generators.has(g);
        m_acceptButtons[size_t(i)]->setEnabled(run && built);
        m_pageDisplayButtons[size_t(i)]->setEnabled(run && built);
    }
}

void ReportsForm::reportProblems()
{
    // One box for each problem, each named once for the run.
    for (const ActivationProblem &p : m_program->data.problems()) {
        // A silent problem is passed over before it is noted as shown.
        if (p.silent)
            continue;
        // File, table and detail make the key, so two faults in one table each get a box. The set
        // is in the shared program, so the other language window does not repeat them.
        const QString key = p.error.file() + u'\n' + p.error.table() + u'\n' + p.error.detail();
        if (m_program->problemsShown.count(key))
            continue;
        m_program->problemsShown.insert(key);
        QString text = ui::describe(p.error, language());
        if (p.disablesRun)
            text += u"\n\n"_qs + t(u"Geen verslag kan gedruk word nie.", u"No report can be run.");
        ui::warnWithDetails(this, language(), text, p.error.detail());
    }
}

// Loads the meeting and brings the whole window up to date with it. The order matters: the data
// comes first, then the options and lists that depend on it, then the buttons, and message boxes
// last, when the wait cursor is gone and the window is complete.
void ReportsForm::activate(Activation kind)
{
    m_activated = true;
    const bool back = kind == Activation::BackFromPreview;
    // Before anything is refilled, since the reload hides frames and may disable the control that
    // has the focus.
    if (back)
        rememberFocusForPreview();
    ReportsProgram &p = *m_program;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_owner->setText(p.start.owner);
    // A return from the preview leaves the user on the page and with the message that were there.
    if (!back) {
        m_tabs->setCurrentIndex(0);
        m_status->clear();
    }
    p.data.loadAll(p.start.programFolder);
    // Done once for the run, and just when the paths were read, since the file name comes from
    // them. The flag is set first, so the removal is not tried again.
    if (!p.reportLeftoversRemoved && p.data.pathsRead()) {
        p.reportLeftoversRemoved = true;
        removeReportLeftovers(p.data.folderPaths().documentFile());
    }
    // Both language windows get the new meeting line, also the hidden one.
    for (ReportsForm *f : p.forms)
        if (f && p.data.settingsRead())
            f->m_meet->setText(p.data.settings().meetingLine());

    // The options make a round trip through the controls: choices already made are read, adjusted
    // to the loaded meeting and written back.
    ReportOptions o = readOptions();
    db::Recordset *teams = p.data.rsTeams();
    applyActivationValues(o, p.data.settings(), teams ? teams->recordCount() : 0, p.data.programmeCount());
    writeOptions(o);
    // fillLists ticks every entry again, so the next press of a mark button has to clear.
    updateMarkCaptions(t(u"Merk geen", u"Mark None"));

    // Before fillLists, so that the lists are read from the repaired data.
    repairMeetingData(p.data);
    fillLists();
    if (back)
        p.catalogue.rename(language());
    else
        p.catalogue.reset(language());
    loadMegaPage(m_mega, p.data, readTeams(p.data));
    fillMegaGrids();
    registerMegaReport();
    updateEnabled();
    QApplication::restoreOverrideCursor();
    // After fillMegaGrids and updateEnabled, because the choice of control depends on what is now
    // visible and enabled.
    if (back)
        giveFocusBackFromPreview();

    reportProblems();
    const ReportPaths &paths = p.data.folderPaths();
    const ui::WordProcessor wp = ui::findWordProcessor(paths.Word, paths.WP);
    if (wp.kind == ui::WordProcessor::Kind::Missing && !p.wordProcessorWarned) {
        // Every return from the preview activates again: say it once.
        p.wordProcessorWarned = true;
        ui::inform(this, language(),
                   t(u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                     u"Please set the path to your word/spreadsheet processor."),
                   windowTitle());
    }
}

// The flag is shared, so whichever reports window becomes active first takes it. It is cleared
// before the reload, so closing a message box does not load again. The zero timer lets the
// activation event finish before the load starts.
void ReportsForm::changeEvent(QEvent *event)
{
    ui::BilingualForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_program->previewWasActive) {
        m_program->previewWasActive = false;
        QTimer::singleShot(0, this, [this] { activate(Activation::BackFromPreview); });
    }
}

// The pending flag keeps a second show before the first paint from queuing another load, and
// m_activated is tested again inside because the window may have been activated meanwhile.
void ReportsForm::showEvent(QShowEvent *event)
{
    ui::BilingualForm::showEvent(event);
    // Loading a large meeting takes a while: the window shows first.
    if (!m_activated && !m_activationPending) {
        m_activationPending = true;
        ui::afterFirstPaint(this, [this] {
            m_activationPending = false;
            if (!m_activated)
                activate();
        });
    }
}

// Hides this window and shows the one in the other language, which is made at the first switch and
// then reused. Returns the window now shown.
ReportsForm *ReportsForm::switchLanguage()
{
    const Language other = otherLanguage(language());
    QPointer<ReportsForm> &twin = m_program->forms[other == Language::Afrikaans ? 0 : 1];
    if (!twin) {
        twin = new ReportsForm(m_start, other, m_program, this);
        // The twin has this window as its parent; without the flag it would be drawn inside it.
        twin->setWindowFlag(Qt::Window);
        // Closing just hides the twin, so it can be shown again with its choices.
        twin->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_program->ModuleLanguage = other;
    // The other language takes this window's place, size and page.
    twin->setGeometry(geometry());
    twin->setWindowState(windowState());
    hide();
    // Set before show(), or showEvent would queue a second load besides the direct call below.
    twin->m_activated = true;
    twin->show();
    twin->activate();
    // After activate(), which goes to page 0.
    twin->m_tabs->setCurrentIndex(m_tabs->currentIndex());
    return twin;
}

// Prints the marked slots of the ticked families one after another, showing the progress on page
// 0, and then opens the preview. The options are read once at the start, so the whole run uses the
// same ones.
void ReportsForm::runReports()
{
    ReportsProgram &p = *m_program;
    const ReportOptions o = readOptions();
    const std::vector<int> list = runList(p.catalogue, o.families);
    if (list.empty()) {
        sayNothingToPrint();
        return;
    }
    // Before the page changes, while the pressed button still has the focus.
    rememberFocusForPreview();
    m_reportList->clear();
    // Row r of this list is entry r of the run and not slot r; the observer below addresses rows
    // by that position.
    for (int slot : list) {
        auto *item = new QListWidgetItem(p.catalogue.name[size_t(slot)], m_reportList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_tabs->setCurrentIndex(0);
    m_frames[u"fraVerslag"_qs]->show();
    m_frames[u"fraHoof"_qs]->hide();
    m_allReportsProgress->setRange(0, int(list.size()));
    // The run does not go back to the event loop, so the page is painted now; the same goes for
    // each report that is done.
    repaint();

    ui::PreviewForm &preview = p.framePreview();
    ReportContext ctx{p.data,
                      o,
                      m_state,
                      preview.printControl(),
                      language(),
                      docs::suiteLogo(language()),
                      [this](int value, int maximum) {
                          // A negative maximum becomes 0, and a bar with the range 0 to 0 shows a
                          // busy sign instead of a share.
                          m_reportProgress->setRange(0, std::max(0, maximum));
                          m_reportProgress->setValue(value);
                      }};
    RunObserver observer;
    observer.step = [this](int position, int count) {
        m_countLabel->setText(countLabel(position, count, language()));
        m_allReportsProgress->setValue(position);
        m_reportList->setCurrentRow(position);
    };
    observer.done = [this](int position) {
        if (QListWidgetItem *item = m_reportList->item(position))
            item->setCheckState(Qt::Checked);
        repaint();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RunResult result = runSelectedReports(ctx, p.catalogue, p.generators, observer);
    QApplication::restoreOverrideCursor();

    m_frames[u"fraVerslag"_qs]->hide();
    m_frames[u"fraHoof"_qs]->show();
    // showPageReports stores the tab to go back to; with 0 the user stays on the first page.
    if (m_state.ReturnPage > 0)
        m_tabs->setCurrentIndex(m_state.ReturnPage);
    for (const RunFailure &f : result.failures)
        ui::warn(this, language(),
                 t(u"Die verslag \"%1\" kon nie gedruk word nie; die ander verslae is gedruk.",
                   u"The report \"%1\" could not be printed; the other reports were printed.")
                         .arg(p.catalogue.name[size_t(f.slot)])
                     + u"\n\n"_qs + f.detail,
                 windowTitle());
    if (result.badDocumentName)
        ui::warn(this, language(),
                 t(u"Die verslagnaam \"%1\" in die Gids opsie is nie 'n lêernaam nie; die verslag is nie gestoor nie.",
                   u"The report name \"%1\" set in the paths is not a file name; the report was not saved.")
                     .arg(p.data.folderPaths().Rep),
                 windowTitle());
    // Said just when there was text that could have been saved.
    if (result.pathsUnread && result.heldText)
        sayPathsUnread(t(u"die verslag is nie gestoor nie.", u"the report was not saved."));
    // After the frames and the page are back, since a hidden control cannot take the focus, and
    // before the preview takes over the screen.
    giveFocusBackFromPreview();
    // A page of logos alone tells the user nothing.
    if (!result.heldText && result.failures.empty()) {
        sayNothingToPrint();
        return;
    }
    preview.showPreview();
}

// Without a focused control in this window the one remembered earlier is kept.
void ReportsForm::rememberFocusForPreview()
{
    if (QWidget *at = focusWidget(); at && at->window() == this)
        m_focusBeforePreview = at;
}

void ReportsForm::giveFocusBackFromPreview()
{
    QWidget *to = m_focusBeforePreview;
    // The reload puts the Mega page back on its group editor: its report button leads back.
    if (to && !to->isVisibleTo(this) && m_frames[u"fraMVerslag"_qs]->isAncestorOf(to))
        to = m_reportButton;
    // A remembered control that is now hidden or disabled gives way to the current page; if none
    // was remembered, the focus is left alone.
    if (to && to->isVisibleTo(this) && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
    else if (m_focusBeforePreview)
        ui::enterPage(m_tabs);
}

void ReportsForm::sayNothingToPrint()
{
    ui::inform(
        this, language(),
        t(u"Daar is niks om te druk vir die gekose bladsye nie.", u"There is nothing to print for the chosen pages."),
        windowTitle());
}

void ReportsForm::showReports()
{
    runReports();
    m_state.ReturnPage = 0;
}

// The outcome completes the sentence after the semicolon, so callers pass it in the window's
// language, beginning in lower case.
void ReportsForm::sayPathsUnread(const QString &outcome)
{
    ui::warn(
        this, language(),
        t(u"Die gidse in %1 (tabel Paths) kan nie gelees word nie; ", u"The paths in %1 (table Paths) cannot be read; ")
                .arg(joinPath(m_program->data.programFolder(), u"Kvd07.mdb"_qs))
            + outcome,
        windowTitle());
}

// Opens the saved report file with the program found from the folder settings. The search is made
// at each press, so corrected paths count as soon as they are loaded.
void ReportsForm::openInWordProcessor()
{
    ReportsProgram &p = *m_program;
    // Folders that could not be read name no report file: the defaults would open another one.
    if (!p.data.pathsRead()) {
        sayPathsUnread(t(u"geen verslag kan oopgemaak word nie.", u"no report can be opened."));
        return;
    }
    const ReportPaths &paths = p.data.folderPaths();
    const ui::WordProcessor wp = ui::findWordProcessor(paths.Word, paths.WP);
    if (wp.kind == ui::WordProcessor::Kind::Missing) {
        ui::inform(this, language(),
                   t(u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                     u"Please set the path to your word/spreadsheet processor."),
                   windowTitle());
        return;
    }
    const QString document = paths.documentFile();
    // A handler set in the program takes the place of the normal opening and gets the same program
    // and file.
    if (p.openDocument)
        p.openDocument(wp.program, document);
    else
        ui::openDocument(wp, document);
}

// Ticks the page's family, marks its slots and, if asked, prints at once. The tick stands because
// the page's own tab is still current; runReports goes to page 0, where a tick would be undone,
// just afterwards.
void ReportsForm::markPageReports(int pressedPage, bool display)
{
    ReportsProgram &p = *m_program;
    const int box = familyOfPageButton(pressedPage);
    // A negative number means that the page has no family box to tick.
    if (box >= 0)
        m_reportFamilyBoxes[size_t(box)]->setChecked(true);
    for (int slot : slotsForPage(pressedPage, readOptions()))
        p.catalogue.mark(slot);
    if (display)
        runReports();
}

namespace {

// A missing recordset counts as empty.
bool holdsRecord(db::Recordset *rs) { return rs && rs->recordCount() > 0; }

} // namespace

// Common start of both page buttons. False means there are no entries, athletes or teams to report
// on, and then nothing has been changed.
bool ReportsForm::preparePageButton()
{
    ReportData &d = m_program->data;
    if (!holdsRecord(d.rsEntries()) || !holdsRecord(d.rsAthletes()) || !holdsRecord(d.rsTeams()))
        return false;
    // The points standings read the programme choice of page 2 from the hidden list.
    for (int e = 0; e < m_programmeLists[1]->count() && e < m_programmeLists[4]->count(); ++e)
        m_programmeLists[4]->item(e)->setCheckState(m_programmeLists[1]->item(e)->checkState());
    return true;
}

// Marks the reports of page `index` for a later run without printing. Without data it returns with
// nothing marked and nothing said, unlike showPageReports.
void ReportsForm::acceptPageSettings(int index)
{
    if (!preparePageButton())
        return;
    markPageReports(index, false);
    // Said in the status line: a box at every press only holds up a user who marks several pages.
    const QString page = QString(m_tabs->tabText(index + 1)).remove(u'&');
    ui::showStatus(m_status, t(u"Instellings is aanvaar: %1", u"Settings were accepted: %1").arg(page),
                   ui::Announce::Again);
    // The label can be narrower than its text, so the tip gives the whole message.
    m_status->setToolTip(m_status->text());
}

void ReportsForm::showPageReports(int index)
{
    if (!preparePageButton()) {
        sayNothingToPrint();
        return;
    }
    // Page buttons count from 0 but tab 0 is the general page, so index 2 returns to tab 3. It is
    // set first because runReports reads it.
    m_state.ReturnPage = index + 1;
    markPageReports(index, true);
}

} // namespace dovrin::reports
