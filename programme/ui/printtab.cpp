/*
 * Lets the user pick one of three documents, set its options and send it to the preview or open
 * its file in a word processor. The constructor creates the widgets without captions and connects
 * them so that a choice shows the parts that belong to it; retranslate supplies the texts, and
 * reset puts back the starting document, font size and days. displaySelectedDocument turns the
 * widgets' states into options and passes them, with data taken from the other tabs, to the print
 * function of the chosen document. The print order is tied both ways to the Compile tab's display
 * order.
 */
#include "programme/ui/printtab.h"
#include "programme/ui/analysistab.h"
#include "programme/ui/compiletab.h"
#include "programme/ui/pageparts.h"
#include "programme/ui/recordstab.h"

#include "common/meet/folderpaths.h"
#include "common/docs/logo.h"
#include "programme/domain/gateprogramme.h"
#include "programme/domain/standardprogramme.h"
#include "common/ui/documentopener.h"
#include "common/ui/captions.h"
#include "common/ui/grid.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/preview/previewform.h"

#include <QApplication>
#include "common/ui/formkeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dovrin::programme {

using namespace pages;

namespace {

// Field boxes of the records report: the same English captions on both forms.
const char16_t *const kFieldCaptions[kRecordFields] = {u"Na&me", u"S&urname", u"Ge&nder", u"A&ge",    u"&Year",
                                                       u"&Date", u"Trac&k",   u"&Team",   u"Re&cord", u"E&vent"};

/// Option buttons named `prefix` + index in a button group of their own, so that they exclude only
/// each other, not the other options of their frame.
std::vector<QRadioButton *> optionGroup(const char *prefix, int count, QBoxLayout *into, QObject *owner)
{
    // The group belongs to `owner`, and the returned vector only points at the buttons, in index
    // order. The first option is checked here, before a caller can connect anything, so no handler
    // hears of that first choice and callers must set the matching visibility themselves.
    auto *group = new QButtonGroup(owner);
    std::vector<QRadioButton *> out;
    for (int i = 0; i < count; ++i) {
        auto *o = new QRadioButton;
        o->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        o->setChecked(i == 0);
        group->addButton(o);
        out.push_back(o);
        into->addWidget(o);
    }
    ui::oneTabStop(group);
    return out;
}

/// Calls `chosen(index)` when an option of the group becomes checked, however that happened.
template <typename F> void onChosen(const std::vector<QRadioButton *> &group, QObject *context, F chosen)
{
    // A change in an exclusive group toggles two buttons, the old one off and the new one on. Only
    // the "on" is passed, so going from option 0 to option 2 calls chosen(2) once. Checking an
    // option that is already checked calls nothing.
    for (int i = 0; i < int(group.size()); ++i)
        QObject::connect(group[size_t(i)], &QRadioButton::toggled, context, [chosen, i](bool on) {
            if (on)
                chosen(i);
        });
}

// Falls back to 0 when nothing is checked or the group is empty, which is also the option that
// optionGroup checks at the start.
int checkedIndex(const std::vector<QRadioButton *> &group)
{
    for (int i = 0; i < int(group.size()); ++i)
        if (group[size_t(i)]->isChecked())
            return i;
    return 0;
}

} // namespace

// The other tabs are kept as references, so they must outlive this one. The Compile tab must
// already have its display order buttons, because they are read and connected here.
PrintTab::PrintTab(ProgrammeData &data, std::function<Language()> language, QString programFolder,
                   ui::PreviewForm *preview, CompileTab &compile, RecordsTab &records, AnalysisTab &analysis,
                   QWidget *parent)
    : ProgrammePage(data, std::move(language), parent), m_programFolder(std::move(programFolder)), m_preview(preview),
      m_compile(compile), m_records(records), m_analysis(analysis)
{
    setObjectName(u"tabVertoon"_qs);

    auto *documents = new QGroupBox;
    auto *docLayout = new QVBoxLayout(documents);
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton;
        o->setObjectName(u"optDPR%1"_qs.arg(i));
        // Nothing is checked while the buttons are built: chooseDocument needs the three option
        // areas, which are created further down.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                chooseDocument(i);
        });
        m_documents.push_back(o);
        docLayout->addWidget(o);
    }

    m_recordFields = named<QGroupBox>("fraRAction");
    auto *fieldLayout = new QGridLayout(m_recordFields);
    m_recordFieldsNote = new QLabel;
    m_recordFieldsNote->setWordWrap(true);
    fieldLayout->addWidget(m_recordFieldsNote, 0, 0, 1, 2);
    const RecordsReportFields defaults;
    for (int i = 0; i < kRecordFields; ++i) {
        auto *c = new QCheckBox;
        c->setObjectName(u"Check1_%1"_qs.arg(i));
        // Ticked before the signal is connected. The handler indexes m_fieldBoxes at fixed places,
        // which are not all filled until the loop has ended.
        c->setChecked(defaults.ticked[i]);
        // The event and record columns are always printed.
        connect(c, &QCheckBox::toggled, this, [this] {
            // Unticking either of these two boxes ticks it again at once. The handler then runs a
            // second time, finds both ticked and changes nothing, so the signals stop there.
            m_fieldBoxes[RfRecord]->setChecked(true);
            m_fieldBoxes[RfEvent]->setChecked(true);
        });
        m_fieldBoxes.push_back(c);
        // Row 0 holds the note, and the boxes fill two columns of five below it: box 7 goes to row
        // 3, column 1.
        fieldLayout->addWidget(c, 1 + i % 5, i / 5);
    }

    // The programme's options: kind, gate options, records, record date, days, print order.
    m_programmeOptions = named<QGroupBox>("fraPAction");
    auto *programmeLayout = new QGridLayout(m_programmeOptions);
    auto *kinds = new QVBoxLayout;
    m_printKinds = optionGroup("optPrt", 2, kinds, this);
    // m_gate does not exist yet at this point. That is fine because the handler reads the member
    // only when an option is chosen later.
    onChosen(m_printKinds, this, [this](int i) { m_gate->setVisible(i == 1); });

    m_gate = named<QGroupBox>("fraGate");
    auto *gateLayout = new QVBoxLayout(m_gate);
    m_alternativeLanguage = named<QCheckBox>("chkTaal");
    gateLayout->addWidget(m_alternativeLanguage);
    for (int i = 0; i < 2; ++i) {
        auto *c = new QCheckBox;
        c->setObjectName(u"chkPopt%1"_qs.arg(i));
        // showNameForms reads both boxes, so neither may be ticked before the loop has added the
        // second one.
        connect(c, &QCheckBox::toggled, this, [this] { showNameForms(); });
        m_nameBoxes.push_back(c);
        gateLayout->addWidget(c);
    }
    m_nameForm = named<QGroupBox>("fraVoor");
    m_nameForms = optionGroup("optVol", 2, new QHBoxLayout(m_nameForm), this);
    gateLayout->addWidget(m_nameForm);
    auto *placesRow = new QHBoxLayout;
    m_placesLabel = new QLabel;
    placesRow->addWidget(m_placesLabel);
    m_places = optionGroup("optPlace", 3, placesRow, this);
    placesRow->addStretch();
    gateLayout->addLayout(placesRow);
    // Matches the starting choices: standard programme and no names ticked. No signal has fired
    // for them, so both groups are hidden by hand.
    m_gate->hide();
    m_nameForm->hide();

    auto *recordsColumn = new QVBoxLayout;
    m_recordsLabel = new QLabel;
    recordsColumn->addWidget(m_recordsLabel);
    m_recordOptions = optionGroup("optRec", 3, recordsColumn, this);
    // The date choice goes only with option 2, the one that prints the record holders' data.
    // Option 0 is checked at the start without a signal, hence the explicit hide below.
    onChosen(m_recordOptions, this, [this](int i) { m_recordDateFrame->setVisible(i == 2); });
    m_recordDateFrame = named<QGroupBox>("fraRDat");
    m_recordDates = optionGroup("optRDat", 3, new QHBoxLayout(m_recordDateFrame), this);
    m_recordDateFrame->hide();
    recordsColumn->addWidget(m_recordDateFrame);

    m_days = named<QGroupBox>("fraDae");
    m_allDays = named<QCheckBox>("chkDDae");
    // Ticked before connecting, since showDayChoice uses the label and the list, which are created
    // only after this. The direct call at the end of this block sets the first state instead.
    m_allDays->setChecked(true);
    connect(m_allDays, &QCheckBox::toggled, this, [this] { showDayChoice(); });
    m_dayChoiceLabel = named<QLabel>("lblDDag");
    m_dayChoice = named<QComboBox>("cmbDDae");
    m_dayChoiceLabel->setBuddy(m_dayChoice);
    ui::lineUp(new QHBoxLayout(m_days), {m_allDays, m_dayChoiceLabel, m_dayChoice, ui::kStretch});
    showDayChoice();

    // The print order is the Compile tab's display order: choosing either re-sorts the grid.
    m_printOrder = named<QGroupBox>("Frame2");
    m_printOrders = optionGroup("optDisp1", 4, new QVBoxLayout(m_printOrder), this);
    // Each pair of buttons with the same index stands for the same order, so both groups must list
    // the orders alike. The loop stops at the shorter group.
    const std::vector<QRadioButton *> &orders = m_compile.displayOrders();
    for (size_t k = 0; k < m_printOrders.size() && k < orders.size(); ++k) {
        QRadioButton *print = m_printOrders[k], *display = orders[k];
        // Takes over the order already chosen on the Compile tab. If that is option 2, setting
        // print button 0 to false has no effect, because an exclusive group keeps its checked
        // button; checking print button 2 then unchecks it.
        print->setChecked(display->isChecked());
        connect(print, &QRadioButton::toggled, this, [display](bool on) {
            if (on)
                display->setChecked(true);
        });
        // The two connections do not call each other endlessly: checking a button that is already
        // checked emits no signal. Only "on" is passed along, and each group unchecks its own
        // former button.
        connect(display, &QRadioButton::toggled, this, [print](bool on) {
            if (on)
                print->setChecked(true);
        });
    }

    programmeLayout->addLayout(kinds, 0, 0);
    programmeLayout->addWidget(m_gate, 1, 0);
    programmeLayout->addLayout(recordsColumn, 0, 1, 2, 1);
    programmeLayout->addWidget(m_days, 2, 0, 1, 2);
    programmeLayout->addWidget(m_printOrder, 0, 2, 3, 1);

    m_analysisSteps = named<QLabel>("fraAnal");
    m_analysisSteps->setFrameShape(QFrame::Box);
    m_analysisSteps->setWordWrap(true);

    m_font = named<QComboBox>("cmbFont");
    // The index is the size less 6, so index 6 is 12 pt. displaySelectedDocument and reset count
    // on this, and a different first size would have to be changed there too.
    for (int size = 6; size <= 16; ++size)
        m_font->addItem(u"%1 pt"_qs.arg(size));
    m_font->setCurrentIndex(6);
    m_fontLabel = new QLabel;
    m_fontLabel->setBuddy(m_font);
    m_view = named<QPushButton>("cmdPView");
    m_edit = named<QPushButton>("cmdPEdit");
    connect(m_view, &QPushButton::clicked, this, [this] { displaySelectedDocument(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { openDocumentInEditor(); });
    m_printBar = named<QProgressBar>("proBar");
    m_printBar->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(documents);
    left->addLayout(ui::lineUp(new QHBoxLayout, {m_fontLabel, m_font, ui::kStretch}));
    left->addLayout(ui::lineUp(new QHBoxLayout, {m_view, m_edit, ui::kStretch}));
    ui::lineUp(left, {m_printBar, ui::kStretch});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(ui::lineUp(new QVBoxLayout, {m_programmeOptions, m_recordFields, m_analysisSteps, ui::kStretch}),
                      1);

    // Comes last because it fires chooseDocument, which needs all three option areas to exist. It
    // leaves only the programme options showing.
    m_documents[0]->setChecked(true);
}

// Has to run after construction, since the captions are still empty then, and again when the
// language changes. The fixed indices depend on the counts the constructor used, such as 3 for
// m_places and 4 for m_printOrders.
void PrintTab::retranslate()
{
    ui::setCaptions(
        language(),
        {
            {m_documents[0], u"&Program", u"&Program"},
            {m_documents[1], u"Rekord&s", u"&Records"},
            {m_documents[2], u"&Analise", u"Ana&lyze"},
            {m_recordFields, u"Rekords", u"Records"},
            {m_recordFieldsNote, u"Mark the items to be included in the report."},
            {m_programmeOptions, u"Program", u"Program"},
            {m_printKinds[0], u"Sta&ndaard program", u"Standard progra&m",
             u"Druk die program soos hierbo vertoon word"},
            {m_printKinds[1], u"Volle &hek program", u"F&ull gate program",
             u"Druk die program as 'n publikasie vir die byeenkoms"},
            {m_alternativeLanguage, u"Al&ternatiewe taal", u"Al&ternative Language"},
            {m_nameBoxes[0], u"Sl&uit name in", u"In&clude names"},
            {m_nameBoxes[1], u"Na&me in loting orde", u"Dra&w order names", u"Sorteer name in lotingsvolgorde"},
            {m_nameForms[0], u"&Volle name", u"Full Name"},
            {m_nameForms[1], u"Voorletters", u"Initials"},
            {m_placesLabel, u"No of Results"},
            {m_places[0], u"&3"},
            {m_places[1], u"&6"},
            {m_places[2], u"&9"},
            {m_recordsLabel, u"Rekords ingesluit", u"Records included"},
            {m_recordOptions[0], u"&Geen", u"N&one", u"Moenie rekords op die drukstuk aantoon nie"},
            {m_recordOptions[1], u"Net &waardes", u"&Values only", u"Vertoon slegs die prestasie waardes van rekords"},
            {m_recordOptions[2], u"Alle &Data", u"All &Data", u"Vertoon die naam en prestasie van rekordhouers"},
            {m_recordDateFrame, u"Rekord data", u"Record Date"},
            {m_recordDates[0], u"Geen", u"None"},
            {m_recordDates[1], u"Vol", u"Full"},
            {m_recordDates[2], u"&Jaar", u"Year"},
            {m_allDays, u"A&lle dae", u"All Day&s"},
            {m_dayChoiceLabel, u"Dag", u"Da&y"},
            {m_printOrder, u"Druk orde", u"Print order "},
            {m_printOrders[0], u"Nommer", u"Num&ber", kOrderTips[0]},
            {m_printOrders[1], u"Item", u"Eve&nt", kOrderTips[1]},
            {m_printOrders[2], u"Geslag/Ouderdom", u"&Gender/Age", kOrderTips[2]},
            {m_printOrders[3], u"Ges/Oud/Item", u"Gen/Age/Event", kOrderTips[3]},
            {m_analysisSteps,
             u"To print the analyzed results the following mus be done:\n"
             u"1.  Select the record set to be used and Display the set.\n"
             u"2.  The participating athletes should be entered (not required).\n"
             u"3.  Read the current data on the Analyze sheet."},
            {m_fontLabel, u"&Font", u"&Font"},
            {m_view, u"Vert&oon", u"D&isplay", u"Display the selected data"},
            {m_edit, u"&Redigeer", u"&Edit", u"Edit the last displayed data in MS Word"},
        });
    m_gate->setTitle(QString());
    m_days->setTitle(QString());
    // Index i means the same field in the captions, the boxes and RecordsReportFields::ticked, so
    // the three must keep one order.
    for (int i = 0; i < kRecordFields; ++i)
        m_fieldBoxes[size_t(i)]->setText(QString::fromUtf16(kFieldCaptions[i]));
}

// The index follows m_documents: 0 for the programme, 1 for the records report, 2 for the
// analysis. One area is visible at a time.
void PrintTab::chooseDocument(int index)
{
    m_programmeOptions->setVisible(index == 0);
    m_recordFields->setVisible(index == 1);
    m_analysisSteps->setVisible(index == 2);
}

// The day list is hidden, not cleared, so a chosen day comes back when "all days" is unticked
// again.
void PrintTab::showDayChoice()
{
    m_dayChoice->setVisible(!m_allDays->isChecked());
    m_dayChoiceLabel->setVisible(!m_allDays->isChecked());
}

// Either box is enough to show the name form. Hiding it keeps its choice, which is still handed to
// the gate programme as options.initials.
void PrintTab::showNameForms() { m_nameForm->setVisible(m_nameBoxes[0]->isChecked() || m_nameBoxes[1]->isChecked()); }

// Leaves the gate, records and field choices as they were, so they last from one activation to the
// next.
void PrintTab::reset()
{
    m_documents[0]->setChecked(true);
    m_font->setCurrentIndex(6); // 12 pt
    // Cleared first, or each activation would add the days again. Filling the empty list selects
    // its first entry, day 1.
    m_dayChoice->clear();
    m_dayChoice->addItems({u"1"_qs, u"2"_qs, u"3"_qs});
    // "All days" again: a day list hidden while unticked would print one day with no sign of it.
    m_allDays->setChecked(true);
    // Called directly as well, because ticking a box that is already ticked sends no signal.
    showDayChoice();
    // The settings are looked at only when a meeting is open. With a single day there is nothing
    // to choose, so the whole group goes.
    m_days->setVisible(m_data.hasMeeting() && m_data.settings().Dae > 1);
}

void PrintTab::displaySelectedDocument()
{
    // Has to come before the grid's rows are read further down, so that the programme is not
    // printed in the middle of a move.
    m_compile.endHalfDoneMove();
    // Index 4 gives 10 pt. With nothing selected the index is -1 and the size becomes 5.
    const double fontSize = m_font->currentIndex() < 0 ? 5 : m_font->currentIndex() + 6;
    const QString dataFolder = m_data.folderPaths().dataFolder();
    // Checked before the progress bar and the wait cursor appear, so the early return has nothing
    // to undo.
    if (m_documents[1]->isChecked() && !m_records.setShown()) {
        // The report prints the set shown on the Records tab: without one the preview would show
        // whatever it held before, and no Rekords.doc is written.
        ui::inform(this, language(),
                   t(u"Geen rekordstel word vertoon nie. Kies 'n stel op die blad \"Rekords\" en druk \"Vertoon\"; "
                     u"druk dan hier weer \"Vertoon\". Rekords.doc is nie geskryf nie.",
                     u"No record set is shown. Choose a set on the \"Records\" tab and press \"Display\"; then "
                     u"press \"Display\" here again. Rekords.doc was not written."));
        return;
    }
    m_printBar->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_documents[0]->isChecked()) {
        // The button index is cast straight to the enum, so the order of the option buttons must
        // match the order of the enum's values. The same goes for the record date.
        const RecordsOption recordsOption = static_cast<RecordsOption>(checkedIndex(m_recordOptions));
        const RecordDate recordDate = static_cast<RecordDate>(checkedIndex(m_recordDates));
        const QString path = m_data.folderPaths().documentPath(m_data.folderPaths().Prog);
        const Catalogue &catalogue = m_data.catalogue();
        ProgrammeRecords records;
        records.kindOf = [&catalogue](int tnom) { return eventKindOf(catalogue, tnom); };
        const bool gate = m_printKinds[1]->isChecked();
        const ProgrammeRows rows = m_compile.gridRows();
        // One step more than there are rows: 40 rows give a range of 0 to 41. The print functions
        // move the bar through `progress`.
        m_printBar->setRange(0, int(rows.size()) + 1);
        const auto progress = [this](int row) { m_printBar->setValue(row); };
        GateData gateData;
        // All reading from the meeting is done here, before printing starts, and only what the
        // options call for: record lists unless records are off, gate data only for the gate
        // programme. If it fails, neither programme is printed.
        const bool ok = guarded([&] {
            loadRecordSetSymbols(m_data.meeting(), records.sets);
            if (recordsOption != RecordsOption::None)
                records.records = readRecords(m_data.meeting());
            if (gate)
                gateData = readGateData(m_data.meeting());
        });
        if (ok && !gate) {
            StandardProgrammeOptions options;
            options.fontSize = fontSize;
            options.ownLogo = docs::ownLogoFile(m_programFolder);
            options.records = recordsOption;
            options.recordDate = recordDate;
            options.progress = progress;
            // The list counts from 0 and days from 1, so index 1 prints day 2. In a one-day
            // meeting the list is ignored, as its group is hidden then.
            if (m_data.settings().Dae > 1 && !m_allDays->isChecked())
                options.onlyDay = m_dayChoice->currentIndex() + 1;
            // options.records is read back after this call and its button checked, which also
            // shows or hides the record date group to match.
            printStandardProgramme(m_preview->printControl(), rows, m_data.settings(), path, options, records,
                                   language());
            // Records cannot be shown without an active set: the tab says so too.
            m_recordOptions[size_t(options.records)]->setChecked(true);
        } else if (ok) {
            GateProgrammeOptions options;
            options.fontSize = fontSize;
            options.records = recordsOption;
            options.recordDate = recordDate;
            options.includeNames = m_nameBoxes[0]->isChecked();
            options.drawOrder = m_nameBoxes[1]->isChecked();
            options.initials = m_nameForms[1]->isChecked();
            options.alternativeLanguage = m_alternativeLanguage->isChecked();
            // Options 0, 1 and 2 give 3, 6 and 9 places, as their captions say.
            options.places = 3 * (checkedIndex(m_places) + 1);
            options.progress = progress;
            printGateProgramme(m_preview->printControl(), rows, gateData, records, options, path, language());
        }
    } else if (m_documents[1]->isChecked()) {
        RecordsReportFields fields;
        for (int i = 0; i < kRecordFields; ++i)
            fields.ticked[i] = m_fieldBoxes[size_t(i)]->isChecked();
        // Rows, name and symbol all come from the set shown on the Records tab, which the check at
        // the top made sure of.
        printRecordsReport(m_preview->printControl(), m_records.shownRecordRows(), fields, m_records.shownSetName(),
                           m_records.shownSetSymbol(), dataFolder, fontSize, language());
    } else if (m_documents[2]->isChecked()) {
        printAnalysisReport(m_preview->printControl(), m_analysis.analysis(), dataFolder, fontSize,
                            docs::ownLogoFile(m_programFolder), language());
    }
    // Override cursors are stacked, so this must pair with the one set above.
    QApplication::restoreOverrideCursor();
    m_printBar->hide();
    m_preview->showPreview();
}

// Builds nothing itself: it opens the file as it stands on disk, so option changes made since the
// last display are not in it.
void PrintTab::openDocumentInEditor()
{
    m_compile.endHalfDoneMove();
    const meet::FolderPaths &paths = m_data.folderPaths();
    const ui::WordProcessor wp = ui::findWordProcessor(paths.Word, paths.WP);
    if (wp.kind == ui::WordProcessor::Kind::Missing) {
        ui::inform(this, language(), u"Please set the path to your word/spreadsheet processor."_qs, windowTitle());
        return;
    }
    // For the programme this is the same name that displaySelectedDocument prints to. The two
    // reports have fixed names, which must agree with the files their print functions write.
    const QString name = m_documents[0]->isChecked() ? paths.Prog
        : m_documents[1]->isChecked()                ? u"Rekords"_qs
                                                     : u"Analyze"_qs;
    if (!ui::openDocument(wp, paths.documentPath(name)))
        ui::warn(this, language(),
                 t(u"Die woordverwerker kon nie begin word nie: ", u"The word processor could not be started: ")
                     + paths.documentPath(name));
}

} // namespace dovrin::programme
