/*
 * Lets the user pick two meeting files and combines the second into the first, which is changed in
 * place. startCombine checks the paths, opens both databases and lists the team mapping;
 * combineDataSets then asks for consent, runs combineMeetings and reports the counts. closeMapping
 * releases the databases and brings the choosers back after success, failure or cancelling.
 * m_mainPath is the target chosen so far, while m_mainDb, m_secondDb and m_mapping belong to the
 * mapping on screen and are used together.
 */
#include "utilities/ui/combinepage.h"

#include "common/ui/busycursor.h"
#include "common/ui/gridrows.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {

// Names the failed step in the error message of combineDataSets. The switch has no default, so a
// compiler that checks enum switches can point out a new step without a text; the return after it
// serves values outside the enum.
QString stepText(CombineStep step, Language l)
{
    switch (step) {
    case CombineStep::Teams: return tr(l, u"Spanne", u"Teams");
    case CombineStep::Athletes: return tr(l, u"Atlete", u"Athletes");
    case CombineStep::Entries: return tr(l, u"Inskrywings", u"Entries");
    case CombineStep::BestPerformances: return tr(l, u"Beste prestasies", u"Best performances");
    case CombineStep::Items: return tr(l, u"Programitems", u"Programme events");
    case CombineStep::Selection: return tr(l, u"Seleksie volgens tabel", u"Selection according to table");
    case CombineStep::Results: return tr(l, u"Verwyder uitslae", u"Removing results");
    case CombineStep::Athletes2: return tr(l, u"Atlete sonder items", u"Athletes with no events");
    }
    return {};
}

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

// build must come first, since retranslate writes its texts into the widgets made there. The
// language is kept as a function and asked again at each use, so a later change is picked up
// without rebuilding the page.
CombinePage::CombinePage(const UtilityData &data, std::function<Language()> language, QWidget *parent)
    : QWidget(parent), m_data(data), m_language(std::move(language))
{
    build();
    retranslate();
}

void CombinePage::build()
{
    auto *page = new QGridLayout(this);
    m_heading = ui::named<QLabel>(u"Label26"_qs, this);
    m_heading->setWordWrap(true);
    page->addWidget(m_heading, 0, 0, 1, 2);

    // What the mapping frame covers while it is shown: the choosers, the existing-data option and
    // "Kombineer". Hidden rather than only overlaid, so the keyboard cannot reach them either.
    m_choose = new QWidget(this);
    auto *choose = new QGridLayout(m_choose);
    choose->setContentsMargins(0, 0, 0, 0);

    m_mainDataFrame = ui::named<QGroupBox>(u"Frame1"_qs, m_choose);
    auto *f1 = new QVBoxLayout(m_mainDataFrame);
    // Both source buttons have the main frame as parent, which makes them exclude each other and
    // keeps them apart from the other pairs on the page.
    m_current = ui::named<QRadioButton>(u"optSoek_0"_qs, m_mainDataFrame);
    m_onDisk = ui::named<QRadioButton>(u"optSoek_1"_qs, m_mainDataFrame);
    f1->addLayout(ui::lineUp(new QHBoxLayout, {m_current, m_onDisk, ui::kStretch}));
    m_currentPanel = ui::named<QWidget>(u"fraSoek_1"_qs, m_mainDataFrame);
    m_currentLabel = ui::named<QLabel>(u"Label18"_qs, m_currentPanel);
    m_currentPath = ui::named<QLabel>(u"lblCurrentPath"_qs, m_currentPanel);
    m_currentPath->setWordWrap(true);
    m_currentPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui::lineUp(new QVBoxLayout(m_currentPanel), {m_currentLabel, m_currentPath, ui::kStretch});
    f1->addWidget(m_currentPanel, 1);
    m_main = new MeetingChooser(m_language, m_data.programFolder(), {}, m_mainDataFrame);
    m_main->setObjectName(u"fraSoek_0"_qs);
    m_main->info()->setObjectName(u"flxP"_qs);
    m_main->setSpokenTitle({u"Hoofbyeenkoms", u"Main meeting"});
    f1->addWidget(m_main, 1);
    // Only the lists are hidden, so the chooser's info grid still describes the current meeting.
    // It is done by hand because sourceChosen does not run while the page is being built.
    m_main->lists()->setVisible(false);
    choose->addWidget(m_mainDataFrame, 0, 0);

    m_secondDataFrame = ui::named<QGroupBox>(u"Frame5"_qs, m_choose);
    auto *f5 = new QVBoxLayout(m_secondDataFrame);
    m_second = new MeetingChooser(m_language, m_data.programFolder(), {}, m_secondDataFrame);
    m_second->info()->setObjectName(u"flxS"_qs);
    m_second->setSpokenTitle({u"Tweede byeenkoms", u"Second meeting"});
    f5->addWidget(m_second);
    choose->addWidget(m_secondDataFrame, 0, 1);
    choose->setColumnStretch(0, 1);
    choose->setColumnStretch(1, 1);

    // A radio button's group is every radio button below its parent: this pair gets its own.
    auto *existsGroup = new QWidget(m_choose);
    auto *exists = new QHBoxLayout(existsGroup);
    exists->setContentsMargins(0, 0, 0, 0);
    m_existsLabel = ui::named<QLabel>(u"Label28"_qs, existsGroup);
    m_replace = ui::named<QRadioButton>(u"optBestaan_0"_qs, existsGroup);
    m_keep = ui::named<QRadioButton>(u"optBestaan_1"_qs, existsGroup);
    // A default is set for each pair of buttons, so options always finds one of the two checked.
    m_replace->setChecked(true);
    ui::lineUp(exists, {m_existsLabel, m_replace, m_keep, ui::kStretch});
    m_kombineer = ui::named<QPushButton>(u"cmdKombineer"_qs, m_choose);
    choose->addLayout(ui::lineUp(new QHBoxLayout, {existsGroup, ui::kStretch, m_kombineer}), 1, 0, 1, 2);
    // The mapping frame is put in this same cell further down. startCombine and closeMapping show
    // one and hide the other, so the two must be switched together.
    page->addWidget(m_choose, 1, 0);

    m_combineFrame = ui::named<QGroupBox>(u"fraKombi"_qs, this);
    auto *fk = new QGridLayout(m_combineFrame);
    m_mapGrid = ui::named<ui::Grid>(u"flxH1"_qs, m_combineFrame);
    m_mapGrid->setCols(8);
    const int widths[] = {1425, 795, 540, 1485, 810, 645, 540, 480};
    // The product is taken before the division because these are integers: 1425 * 128 / 1440 gives
    // 126, while 128 / 1440 on its own would be 0 and give every column no width.
    for (int c = 0; c < 8; ++c)
        m_mapGrid->setColWidth(c, widths[c] * 128 / 1440);
    // These columns hold the team numbers and row ids that startCombine fills in beside the names.
    // They are for display rows only: combineMeetings is given m_mapping, not the contents of the
    // grid.
    for (int c : {2, 5, 6, 7})
        m_mapGrid->setColHidden(c, true);
    m_mapGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fk->addWidget(m_mapGrid, 0, 0, 1, 3);
    m_teamLabel = ui::named<QLabel>(u"lblSpn"_qs, m_combineFrame);
    m_athleteLabel = ui::named<QLabel>(u"lblAtl"_qs, m_combineFrame);
    m_bar = ui::named<QProgressBar>(u"pbarKombi"_qs, m_combineFrame);
    // The bar appears only once the user has agreed to the combination; startCombine and
    // closeMapping hide it again.
    m_bar->setVisible(false);
    fk->addWidget(m_teamLabel, 1, 0, 1, 3);
    fk->addWidget(m_athleteLabel, 2, 0, 1, 3);
    fk->addWidget(m_bar, 3, 0, 1, 3);
    m_go = ui::named<QPushButton>(u"cmdKombi"_qs, m_combineFrame);
    m_cancel = ui::named<QPushButton>(u"cmdKans"_qs, m_combineFrame);
    fk->setColumnStretch(0, 1);
    fk->addWidget(m_go, 4, 1);
    fk->addWidget(m_cancel, 4, 2);
    page->addWidget(m_combineFrame, 1, 0);
    m_combineFrame->setVisible(false);

    // The options stay in view beside the mapping, so they can be set before and after "Kombineer".
    auto *right = new QVBoxLayout;
    m_optionsFrame = ui::named<QGroupBox>(u"fraOpsies"_qs, this);
    auto *fo = new QVBoxLayout(m_optionsFrame);
    m_allData = ui::named<QRadioButton>(u"optAtlete_0"_qs, m_optionsFrame);
    m_byTable = ui::named<QRadioButton>(u"optAtlete_1"_qs, m_optionsFrame);
    m_allData->setChecked(true);
    m_items = ui::named<QCheckBox>(u"chkItems"_qs, m_optionsFrame);
    m_items->setChecked(true);
    m_removeResults = ui::named<QCheckBox>(u"ckkVerwyder"_qs, m_optionsFrame);
    m_dropAthletes = ui::named<QCheckBox>(u"chkBehou"_qs, m_optionsFrame);
    m_keepPB = ui::named<QCheckBox>(u"chkBP"_qs, m_optionsFrame);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_allData, m_byTable, m_items, m_removeResults, m_dropAthletes, m_keepPB})
        fo->addWidget(w);
    right->addWidget(m_optionsFrame);

    m_itemsFrame = ui::named<QGroupBox>(u"fraItems"_qs, this);
    auto *fi = new QGridLayout(m_itemsFrame);
    // This heading and the labels below are written in Afrikaans once and are not touched by
    // retranslate. That holds as long as showItemsFrame keeps the frame hidden in the other
    // language.
    m_countHeading = new QLabel(u"Item tipe      behou aantal"_qs, m_itemsFrame);
    m_countHeading->setObjectName(u"Label6"_qs);
    fi->addWidget(m_countHeading, 0, 0, 1, 2);
    const char16_t *kinds[6] = {u"Baan tot 400m", u"Verder as 400m", u"Hekkies", u"Hindernis", u"Veld items", u"Stap"};
    for (int i = 0; i < 6; ++i) {
        m_countLabels[size_t(i)] = new QLabel(QString::fromUtf16(kinds[i]), m_itemsFrame);
        m_counts[size_t(i)] = new QLineEdit(u"3"_qs, m_itemsFrame);
        // The index becomes part of the object name, from txtAantal_0 to txtAantal_5, so the order
        // of kinds fixes which name belongs to which label.
        m_counts[size_t(i)]->setObjectName(u"txtAantal_"_qs + QString::number(i));
        m_counts[size_t(i)]->setMaximumWidth(48);
        m_counts[size_t(i)]->setAccessibleName(QString::fromUtf16(kinds[i]));
        m_countLabels[size_t(i)]->setBuddy(m_counts[size_t(i)]);
        // Row 0 is taken by the heading, so kind 0 goes to row 1 and kind 5 to row 6.
        fi->addWidget(m_countLabels[size_t(i)], i + 1, 0);
        fi->addWidget(m_counts[size_t(i)], i + 1, 1);
    }
    m_itemsFrame->setVisible(false);
    right->addWidget(m_itemsFrame);
    right->addStretch();
    page->addLayout(right, 1, 1);
    page->setColumnStretch(0, 1);
    page->setRowStretch(1, 1);

    // Checked before the signals are connected, so this does not call sourceChosen and no meeting
    // is loaded during construction. The first main data set comes from activate.
    m_current->setChecked(true);
    // Changing the source makes both buttons send toggled, one with false and one with true.
    // Acting on true alone runs sourceChosen once for each change.
    connect(m_current, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            sourceChosen(true);
    });
    connect(m_onDisk, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            sourceChosen(false);
    });
    connect(m_main, &MeetingChooser::chosen, this, [this](const QString &path, bool valid) {
        // A choice that cannot be read leaves no main data set: "Kombineer" waits for a valid one.
        m_mainPath = valid ? path : QString();
    });
    // This needs no test of the new state, because showItemsFrame reads the button itself and has
    // to run when it is switched off as well.
    connect(m_byTable, &QRadioButton::toggled, this, [this] { showItemsFrame(); });
    connect(m_kombineer, &QPushButton::clicked, this, &CombinePage::startCombine);
    connect(m_go, &QPushButton::clicked, this, &CombinePage::combineDataSets);
    connect(m_cancel, &QPushButton::clicked, this, &CombinePage::cancelMapping);
}

// Can be called again at any time to change the language, as it sets texts and leaves choices and
// paths alone. The team and athlete labels are not written here: they belong to the running
// combination.
void CombinePage::retranslate()
{
    m_heading->setText(t(u"Hierdie opsie word gebruik om die uitslae/data van twee byeenkomste te kombineer.",
                         u"This option is used to combine the results/data of two meetings as a new single meeting"));
    m_mainDataFrame->setTitle(t(u" Hoof datastel ", u" Main Data set "));
    m_current->setText(t(u"&Huidige data", u"&Current data"));
    m_currentLabel->setText(t(u"Huidige data:", u"Current Data:"));
    m_onDisk->setText(t(u"Data in &stoor", u"Data on &disk"));
    m_secondDataFrame->setTitle(t(u" Tweede datastel ", u" Second Data Set "));
    m_existsLabel->setText(t(u"Indien data reeds bestaan:", u"If the data exists in both, use:"));
    m_replace->setText(t(u"&Oorskryf dit met die tweede stel data", u"Replace by &second set"));
    m_keep->setText(t(u"&Behou die data in die oorspronklike stel", u"&Keep the main data"));
    m_kombineer->setText(t(u"Kombinee&r", u"Com&bine"));
    m_optionsFrame->setTitle(t(u" Item/Atleet Opsies ", u" Event/Athlete data "));
    m_allData->setText(t(u"Gebruik &alle data beskikbaar", u"&Use all available data"));
    m_byTable->setText(t(u"Se&lekteer volgens tabel", u"Select according to &table"));
    m_items->setText(t(u"&Indien nuwe items bestaan, voeg dit by.", u"&Add existing new events"));
    m_removeResults->setText(t(u"&Verwyder uitslae na kombinasie", u"Re&move results on completion"));
    m_dropAthletes->setText(t(u"S&kraap atleet name sonder items", u"De&lete athletes with no events"));
    m_keepPB->setText(t(u"Hou &prestasies as PB vir loting", u"Keep results as &PB"));
    m_combineFrame->setTitle(t(u" Kombinasie aksies ", u" Combination Actions "));
    // The eight headings follow the column order of the rows filled in startCombine. The four
    // empty ones without a translation are the hidden columns.
    m_mapGrid->setHeadings({t(u"Hoof data", u"Main Data"), t(u"Afkort", u""), QString(),
                            t(u"Inkomende data", u"Secondary Data"), t(u"Afkort", u""), QString(), QString(),
                            QString()});
    m_mapGrid->setAccessibleName(t(u"Spanne", u"Teams"));
    m_go->setText(t(u"&Gaan Voort", u"C&ontinue"));
    m_cancel->setText(t(u"Kan&selleer", u"Ca&ncel"));
    m_main->retranslate();
    m_second->retranslate();
    // The visibility of the count table depends on the language, so it is worked out again here.
    showItemsFrame();
}

void CombinePage::activate()
{
    m_currentPath->setText(native(m_data.activeDataPath()));
    setMainDataSet(m_data.activeDataPath());
}

// Returns whether the path could be shown. With A as main data set and an unreadable B, the result
// is false and the grid goes back to A. Without an earlier path the member ends up empty, and
// startCombine then asks for a main data set.
bool CombinePage::setMainDataSet(const QString &path)
{
    const QString before = m_mainPath;
    if (m_main->showMeeting(path)) {
        m_mainPath = path;
        return true;
    }
    // The grid shows the file the combination writes: back to the previous one when there is one.
    if (!before.isEmpty())
        m_main->showMeeting(before);
    else
        m_mainPath.clear();
    return false;
}

// Going to the lists on disk does not clear m_mainPath here: the earlier main data set stays in
// force until the chooser reports another. Going back to the current data replaces it, provided a
// meeting is open.
void CombinePage::sourceChosen(bool current)
{
    m_currentPanel->setVisible(current);
    m_main->lists()->setVisible(!current);
    // "Huidige data" means the active meeting file: the combination must not write a file the
    // user has stopped looking at.
    if (current && m_data.isOpen())
        setMainDataSet(m_data.activeDataPath());
}

void CombinePage::showItemsFrame()
{
    // The count table belongs to the Afrikaans page only; no pass reads its counts.
    m_itemsFrame->setVisible(m_byTable->isChecked() && language() == Language::Afrikaans);
}

// One button of each pair is enough, as the other is its opposite. combineDataSets calls this at
// the moment it starts, so boxes in the options frame changed while the mapping is shown still
// count. The replace choice is hidden by then and keeps the value it had at "Kombineer".
CombineOptions CombinePage::options() const
{
    CombineOptions o;
    o.replaceExisting = m_replace->isChecked();
    o.keepAsPB = m_keepPB->isChecked();
    o.addItems = m_items->isChecked();
    o.selectByTable = m_byTable->isChecked();
    o.removeResults = m_removeResults->isChecked();
    o.removeAthletesWithoutEntries = m_dropAthletes->isChecked();
    return o;
}

// Prepares the combination without starting it. Each check returns with the choosers still in
// view, so the user can correct the choice and press the button again.
void CombinePage::startCombine()
{
    const QString second = m_second->chosenPath();
    const Language l = m_language();
    if (m_mainPath.isEmpty()) {
        ui::inform(this, l, t(u"Kies eers die hoof datastel.", u"Choose the main data set first."));
        return;
    }
    if (second.isEmpty()) {
        ui::inform(this, l,
                   t(u"Kies eers die tweede datastel: 'n byeenkoms lêer in die lys.",
                     u"Choose the second data set first: a meeting file in the list."));
        return;
    }
    // The main file is the one written and the second the one read, so one file cannot serve as
    // both. Comparing comes after the checks for empty paths, which leaves two real paths here.
    if (sameFile(m_mainPath, second)) {
        ui::inform(this, l,
                   t(u"Die tweede datastel is dieselfde lêer as die hoof datastel:\n%1",
                     u"The second data set is the same file as the main data set:\n%1")
                       .arg(QDir::toNativeSeparators(second)));
        return;
    }
    // Drops databases left from an earlier mapping before new ones are opened.
    closeMapping();
    try {
        // The object lives only inside the try block, so it is destroyed before the handler opens
        // its message.
        ui::BusyCursor busy;
        m_mainDb = db::Database::open(m_mainPath);
        m_secondDb = db::Database::open(second);
        m_mapping = mapTeams(*m_mainDb, *m_secondDb);
    } catch (const db::Error &e) {
        // When the second file fails to open, the first is already held in m_mainDb. Closing here
        // releases it, so the page never keeps just one of the two.
        closeMapping();
        ui::showError(this, language(), e,
                      t(u"Die spanne van die twee datastelle kan nie gelees word nie.",
                        u"The teams of the two data sets cannot be read."));
        return;
    }
    // The values must stay in the order of the headings and of the columns hidden in build. A
    // mapping row without a second number gets an empty cell rather than a 0, which could be read
    // as a real number.
    ui::fillRows(m_mapGrid, m_mapping, [](const TeamMapRow &r) -> QStringList {
        return {r.mainName,
                r.mainAbbreviation,
                QString::number(r.number),
                r.secondName,
                r.secondAbbreviation,
                r.secondNumber ? QString::number(*r.secondNumber) : QString(),
                QString::number(r.mainRowId),
                QString::number(r.secondRowId)};
    });
    m_teamLabel->clear();
    m_athleteLabel->clear();
    m_bar->setVisible(false);
    m_choose->setVisible(false);
    m_combineFrame->setVisible(true);
    m_kombineer->setEnabled(false);
    // The button just pressed has been hidden along with the choosers, so the keyboard is given a
    // new place to work from.
    m_go->setFocus();
}

// Needs both databases from startCombine and does nothing without them. Answering no leaves the
// mapping open, so the user can change options and try again or cancel.
void CombinePage::combineDataSets()
{
    if (!m_mainDb || !m_secondDb)
        return;
    // Copied because closeMapping resets both databases before the messages and the signal use the
    // path. Asking the open databases, not m_mainPath, names the files really in use, even if the
    // choice has changed since the mapping was opened.
    const QString mainPath = m_mainDb->path();
    const QString secondPath = m_secondDb->path();
    if (!ui::askYesNo(this, language(),
                      t(u"Die data van %1 word gekombineer in\n%2\n\nHierdie lêer word verander. Gaan voort?",
                        u"The data of %1 will be combined into\n%2\n\nThat file will be changed. Continue?")
                          .arg(native(secondPath), native(mainPath)),
                      {}, false))
        return;

    // The total is not known until progress is first called, so the bar starts at 0 of 1. A range
    // of 0 to 0 would make Qt show its busy animation.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setVisible(true);
    // A repaint for each athlete would cost more than the combination itself: a few a second do.
    QElapsedTimer painted;
    painted.start();
    // Captures painted by reference, so it may be used only while this function runs. The limits
    // keep the bar valid: a total of 0 gives a maximum of 1, and 12 done of 10 shows as 10.
    const auto progress = [this, &painted](int done, int total) {
        m_bar->setMaximum(std::max(total, 1));
        m_bar->setValue(std::min(done, std::max(total, 1)));
        if (painted.elapsed() >= 100) {
            // repaint draws at once. An ordinary update would wait for the event loop, which this
            // slot holds up until the combination is done.
            m_combineFrame->repaint();
            painted.restart();
        }
    };
    // Only sets the texts, such as "Distrik (DIST)" and "Jan, Smit". They reach the screen at the
    // next repaint from progress or passShown, so names that follow quickly on each other may not
    // be seen.
    const auto shown = [this](const QString &team, const QString &abbreviation, const QString &name,
                              const QString &surname) {
        m_teamLabel->setText(team + u" ("_qs + abbreviation + u')');
        m_athleteLabel->setText(name + u", "_qs + surname);
    };
    // Repaints on each call, without the time limit of progress, so the name of a pass is drawn
    // even when the pass is short. For passes other than Items and Selection the athlete label
    // keeps its last text.
    const auto passShown = [this](CombineStep pass, int itemsAdded) {
        m_teamLabel->setText(passText(pass, language()));
        if (pass == CombineStep::Items)
            m_athleteLabel->setText(itemsAdded == 0
                                        ? QString()
                                        : u' ' + QString::number(itemsAdded) + t(u" items bygevoeg", u" events added"));
        else if (pass == CombineStep::Selection)
            m_athleteLabel->setText(u" "_qs);
        // A count of 0 also puts the bar back to the start, while a count of 4 shows " 4 events
        // added" and leaves the bar where it is.
        if (pass == CombineStep::Items && itemsAdded == 0)
            m_bar->setValue(0);
        m_combineFrame->repaint();
    };
    // Declared outside the try so the counts outlast it. Both handlers return, which means the
    // value is set whenever the code after them is reached.
    std::optional<CombineSummary> summary;
    try {
        ui::BusyCursor busy;
        summary =
            combineMeetings(*m_mainDb, *m_secondDb, m_mapping, m_data.events(), options(), progress, shown, passShown);
    } catch (const CombineError &e) {
        // The databases are closed and the choosers are back before the message opens. Its text
        // says that nothing was changed, so combineMeetings has to leave the main file as it was
        // whenever it throws.
        closeMapping();
        ui::showError(this, language(), e,
                      t(u"Die kombinasie het misluk by die stap \"%1\". Niks is in %2 verander nie.",
                        u"The combination failed at the step \"%1\". Nothing was changed in %2.")
                          .arg(stepText(e.step(), language()), native(mainPath)));
        return;
    } catch (const db::Error &e) {
        // Errors of this kind carry no step, so the message names the file alone.
        closeMapping();
        ui::showError(this, language(), e,
                      t(u"Die kombinasie het misluk. Niks is in %1 verander nie.",
                        u"The combination failed. Nothing was changed in %1.")
                          .arg(native(mainPath)));
        return;
    }
    // Comes before the report and the signal, so a receiver that opens the combined file does not
    // find it still held by this page.
    closeMapping();
    const CombineSummary &s = *summary;
    // All eight values go into one arg call, which fills the places in a single pass. With chained
    // calls a path containing "%2" would be taken for a place to fill. Both languages must keep
    // the same numbering.
    ui::inform(this, language(),
               t(u"Die kombinasie in %1 is voltooi.\n\n"
                 u"Spanne bygevoeg: %2\nAtlete bygevoeg: %3\nAtlete opgedateer: %4\n"
                 u"Inskrywings bygevoeg: %5\nInskrywings oorskryf: %6\nItems bygevoeg: %7\nRye verwyder: %8\n\n"
                 u"Aflosinskrywings en veldpogings van die tweede datastel word nie oorgedra nie.",
                 u"The combination into %1 is complete.\n\n"
                 u"Teams added: %2\nAthletes added: %3\nAthletes updated: %4\n"
                 u"Entries added: %5\nEntries overwritten: %6\nEvents added: %7\nRows removed: %8\n\n"
                 u"Relay entries and field attempts of the second data set are not carried over.")
                   .arg(native(mainPath), QString::number(s.teamsAdded), QString::number(s.athletesAdded),
                        QString::number(s.athletesUpdated), QString::number(s.entriesAdded),
                        QString::number(s.entriesOverwritten), QString::number(s.itemsAdded),
                        QString::number(s.rowsRemoved)));
    // Sent only after a completed combination, once the user has closed the report.
    emit combined(mainPath);
}

void CombinePage::cancelMapping() { closeMapping(); }

// Undoes the switch of view made by startCombine and can be called with nothing open, since
// resetting an empty member has no effect. m_mapping keeps its old rows, but combineDataSets
// returns early without the databases, and startCombine fills it anew before the next use.
void CombinePage::closeMapping()
{
    m_secondDb.reset();
    m_mainDb.reset();
    m_bar->setVisible(false);
    m_combineFrame->setVisible(false);
    m_choose->setVisible(true);
    m_kombineer->setEnabled(true);
}

} // namespace dovrin::utilities
