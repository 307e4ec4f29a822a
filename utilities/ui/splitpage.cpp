/*
 * Runs the page that copies a chosen meeting file whole or divides it between itself and a copy.
 * Choosing a file reaches chooseSplitDataSet(), which reads its teams, remembers the path in
 * m_source and fills the team grid; without m_source there is nothing to split. splitDataSet()
 * turns the widgets into a SplitRequest once the name and the user's answers allow it, and hands
 * it to splitMeeting(). Success clears the choice, failure keeps it for another try. The checked
 * option button is the page's only record of the method, and its toggled signal decides which
 * frames show. activate() presets the limits and settles splits that were stopped part way.
 */
#include "utilities/ui/splitpage.h"

#include "common/core/numbers.h"
#include "common/db/filecopy.h"
#include "common/ui/busycursor.h"
#include "common/ui/gridmarks.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "utilities/domain/combine.h"
#include "utilities/domain/utilitydata.h"
#include "utilities/ui/meetingchooser.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace dovrin::utilities {

namespace {

// Columns of the team grid: 0 holds the name, 1 the short name, 2 the mark and 3, which is hidden,
// the team number.
constexpr int kMarkCol = 2;
constexpr int kNumberCol = 3;
// splitDataSet() counts a team as marked only when its mark cell holds exactly this text, so it
// has to match what ui::toggleMark() writes.
const QString kMark = QStringLiteral("x");

// retranslate() compares the name field with this text to tell an untouched default from a typed
// name, so both must take it from here.
QString defaultCopyName(Language l) { return dovrin::tr(l, u"Verdeel.mdb", u"Split.mdb"); }

QString nativePath(const QString &path) { return QDir::toNativeSeparators(path); }

// The captions without the & of the option buttons, for use in the question before a split. The
// index is a SplitMethod value, so the order must follow that enum and the buttons in
// retranslate().
QString methodCaption(Language l, int index)
{
    static const char16_t *captions[5][2] = {{u"Volle kopie", u"Full copy"},
                                             {u"Verdeel volgens spanne", u"Split on teams"},
                                             {u"Verdeel volgens geslagte", u"Split on Gender"},
                                             {u"Verdeel in ouderdomme", u"Split using Ages"},
                                             {u"Verdeel program items", u"Split program events"}};
    return dovrin::tr(l, captions[index][0], captions[index][1]);
}

/// Why the name of the copy was refused, naming the file.
QString refusal(Language l, SplitNameProblem p, const QString &name, const QString &target)
{
    const QString file = nativePath(target);
    // There is no default branch, which lets a compiler warn when a new SplitNameProblem gets no
    // text here.
    switch (p) {
    case SplitNameProblem::Empty:
        return dovrin::tr(l, u"Tik die naam van die kopie by \"Stoor as:\".",
                          u"Type the name of the copy at \"Save as:\".");
    case SplitNameProblem::NotAName:
        return dovrin::tr(l, u"\"%1\" is nie 'n lêernaam nie: die kopie gaan in die gids van die gekose lêer.",
                          u"\"%1\" is not a file name: the copy goes in the folder of the chosen file.")
            .arg(name);
    case SplitNameProblem::ChosenFile:
        return dovrin::tr(l, u"Die kopie kan nie die gekose lêer self wees nie:\n%1",
                          u"The copy cannot be the chosen file itself:\n%1")
            .arg(file);
    case SplitNameProblem::ActiveFile:
        return dovrin::tr(l, u"Die kopie kan nie die aktiewe byeenkomslêer vervang nie:\n%1",
                          u"The copy cannot replace the active meeting file:\n%1")
            .arg(file);
    case SplitNameProblem::SuiteFile:
        return dovrin::tr(l, u"%1 is 'n lêer van die program self; kies 'n ander naam.",
                          u"%1 is one of the program's own files; choose another name.")
            .arg(file);
    case SplitNameProblem::ReadOnly:
        return dovrin::tr(l, u"%1 bestaan en is teen skryf beskerm; kies 'n ander naam.",
                          u"%1 exists and is write-protected; choose another name.")
            .arg(file);
    // splitDataSet() asks for a text only after a problem, so None just ends in the empty string
    // below.
    case SplitNameProblem::None: break;
    }
    return {};
}

} // namespace

SplitPage::SplitPage(const UtilityData &data, std::function<Language()> language, const QString &programFolder,
                     QWidget *parent)
    : QWidget(parent), m_data(data), m_language(std::move(language)), m_programFolder(programFolder),
      m_started(QDateTime::currentDateTime())
{
    build();
    // retranslate() replaces only the other language's default name and would leave an empty field
    // empty, so the first name is set here. Both need the widgets that build() creates.
    m_saveAs->setText(defaultCopyName(m_language()));
    retranslate();
}

// Creates the controls and their connections without captions, which retranslate() supplies. The
// team grid and the file chooser sit in one frame, where showTeamList() swaps them.
void SplitPage::build()
{
    auto *layout = new QVBoxLayout(this);
    m_intro = ui::named<QLabel>(u"Label27"_qs, this);
    m_intro->setWordWrap(true);
    layout->addWidget(m_intro);

    auto *columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    // The team list takes the place of the lists; the chosen file's values stay in view below it.
    m_fileFrame = ui::named<QGroupBox>(u"Frame6"_qs, this);
    auto *fileLayout = new QVBoxLayout(m_fileFrame);
    m_teamFrame = ui::named<QGroupBox>(u"fraVSpan"_qs, m_fileFrame);
    auto *teamLayout = new QVBoxLayout(m_teamFrame);
    m_teams = ui::named<ui::Grid>(u"flxVSpan"_qs, m_teamFrame);
    m_teams->setCols(4);
    // Widths are twips, 1440 to the inch, turned into pixels at 96 to the inch: 1590 gives 106,
    // 705 gives 47 and 315 gives 21.
    m_teams->setColWidth(0, 1590 * 96 / 1440);
    m_teams->setColWidth(1, 705 * 96 / 1440);
    m_teams->setColWidth(kMarkCol, 315 * 96 / 1440);
    // The same number is also the row key, and that key is what splitDataSet() reads for a marked
    // team.
    m_teams->setColHidden(kNumberCol, true);
    m_teams->setAlternatingRowColors(true);
    m_teams->setStyleSheet(u"alternate-background-color: #e0ffe0"_qs);
    m_teams->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_teams->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::tickOnClick(m_teams, [this](int r, int) { toggleMark(r); });
    teamLayout->addWidget(m_teams);
    m_teamFrame->setVisible(false);
    fileLayout->addWidget(m_teamFrame, 1);

    MeetingChooser::Options every;
    m_chooser = new MeetingChooser(m_language, m_programFolder, every, m_fileFrame);
    m_chooser->nameControls(u"drvV"_qs, u"dirV"_qs, u"filV"_qs, u"flxV"_qs);
    m_chooser->setSpokenTitle({u"Data wat verdeel moet word", u"Data to be split"});
    connect(m_chooser, &MeetingChooser::chosen, this, &SplitPage::chooseSplitDataSet);
    fileLayout->addWidget(m_chooser, 1);
    columns->addWidget(m_fileFrame, 3);

    m_options = ui::named<QGroupBox>(u"Frame7"_qs, this);
    auto *opts = new QVBoxLayout(m_options);
    m_methodFrame = ui::named<QGroupBox>(u"Frame8"_qs, m_options);
    auto *methods = new QVBoxLayout(m_methodFrame);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // The loop index is at once the suffix of the object name, the id in the group and the
        // SplitMethod value. method() and showMethod() rely on that, so the buttons cannot be
        // reordered on their own.
        m_methods[size_t(i)] = new QRadioButton(m_methodFrame);
        m_methods[size_t(i)]->setObjectName(u"optVMetode_"_qs + QString::number(i));
        group->addButton(m_methods[size_t(i)], i);
        methods->addWidget(m_methods[size_t(i)]);
        // Changing the method toggles two buttons, the old one off and the new one on. Only the
        // one going on calls showMethod(), so the frames are set once and for the right method.
        connect(m_methods[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                showMethod(i);
        });
    }
    opts->addWidget(m_methodFrame);

    // The age and the event number each need the same small frame. The label and edit come back
    // through the reference parameters, the frame as the result; it starts hidden until
    // showMethod() finds its method checked.
    const auto valueFrame = [&](const char16_t *frameName, const char16_t *editName, QLabel *&label, QLineEdit *&edit) {
        auto *frame = new QGroupBox(m_options);
        frame->setObjectName(QString::fromUtf16(frameName));
        label = new QLabel(frame);
        edit = new QLineEdit(frame);
        edit->setObjectName(QString::fromUtf16(editName));
        edit->setMaximumWidth(60);
        label->setBuddy(edit);
        ui::lineUp(new QHBoxLayout(frame), {label, edit, ui::kStretch});
        frame->setVisible(false);
        opts->addWidget(frame);
        return frame;
    };
    m_ageFrame = valueFrame(u"fraVOud", u"txtVOud", m_ageLabel, m_age);
    m_itemFrame = valueFrame(u"fraVItem", u"txtNom", m_itemLabel, m_item);

    m_emptyItems = ui::named<QCheckBox>(u"chkVProg"_qs, m_options);
    opts->addWidget(m_emptyItems);
    auto *saveRow = new QHBoxLayout;
    m_saveAsLabel = new QLabel(m_options);
    m_saveAs = ui::named<QLineEdit>(u"txtStoor"_qs, m_options);
    m_saveAsLabel->setBuddy(m_saveAs);
    saveRow->addWidget(m_saveAsLabel);
    saveRow->addWidget(m_saveAs, 1);
    opts->addLayout(saveRow);
    opts->addStretch();
    m_split = ui::named<QPushButton>(u"cmdDeel"_qs, m_options);
    // Stays disabled until chooseSplitDataSet() has read the teams of a valid file.
    m_split->setEnabled(false);
    connect(m_split, &QPushButton::clicked, this, &SplitPage::splitDataSet);
    opts->addWidget(m_split);
    m_bar = ui::named<QProgressBar>(u"pbarDeel"_qs, m_options);
    m_bar->setVisible(false);
    opts->addWidget(m_bar);
    columns->addWidget(m_options, 2);
    // Must stay last: checking the button fires toggled, and showMethod() then uses the team
    // frame, the chooser and both value frames, which have to exist by now.
    m_methods[0]->setChecked(true);
}

void SplitPage::retranslate()
{
    const Language l = m_language();
    const auto t = [l](const char16_t *af, const char16_t *en) { return dovrin::tr(l, af, en); };
    m_intro->setText(t(u"Hierdie opsie word gebruik om die uitslae/data van 'n byeenkoms te verdeel in twee stelle.",
                       u"This option is used to split the data/results of a meeting in two separate sections/"));
    m_fileFrame->setTitle(t(u" Data wat verdeel moet word ", u" Data to be split "));
    m_chooser->retranslate();
    // The chooser has just set its own texts again, so the word for unreadable teams is written
    // after it, in the new language.
    if (m_teamsInvalid)
        showTeamsInvalid();
    m_teams->setHeadings({t(u"Span", u"Team"), t(u"Afkort", u"Abr"), QString(), QString()});
    m_teams->setAccessibleName(t(u"Spanne", u"Teams"));
    m_options->setTitle(t(u" Verdeling Opsies ", u" Split Options "));
    m_methodFrame->setTitle(t(u" Metode ", u" Method "));
    // The Alt letters here and on the captions below differ within each language: v, s, g, o, i,
    // u, m, l, r and d in Afrikaans; u, t, g, a, e, b, n, d, v and p in English. A new caption
    // needs a letter outside its list.
    static const char16_t *mnemonic[5][2] = {{u"&Volle kopie", u"F&ull copy"},
                                             {u"Verdeel volgens &spanne", u"Split on &teams"},
                                             {u"Verdeel volgens &geslagte", u"Split on &Gender"},
                                             {u"Verdeel in &ouderdomme", u"Split using &Ages"},
                                             {u"Verdeel program &items", u"Split program &events"}};
    for (int i = 0; i < 5; ++i)
        m_methods[size_t(i)]->setText(t(mnemonic[i][0], mnemonic[i][1]));
    m_ageLabel->setText(t(u"Verdeel bokant o&uderdom", u"Split a&bove Age"));
    m_itemLabel->setText(t(u"Verdeel vanaf ite&m nommer", u"Split from Event &number"));
    m_emptyItems->setText(t(u"Skraap items sonder at&lete", u"&Delete events with no entries"));
    m_saveAsLabel->setText(t(u"Stoo&r as:", u"Sa&ve as:"));
    // The copy's name follows the language until the user types another.
    const QString other = defaultCopyName(l == Language::Afrikaans ? Language::English : Language::Afrikaans);
    // The text itself decides. On a change to English, Verdeel.mdb becomes Split.mdb, while a
    // typed Verdeel2.mdb stays.
    if (m_saveAs->text() == other)
        m_saveAs->setText(defaultCopyName(l));
    m_split->setText(t(u"Ver&deel", u"S&plit"));
}

void SplitPage::activate()
{
    // The page shows the method the split will use: the full copy again, its frames hidden.
    m_methods[0]->setChecked(true);
    const UtilitySettings &s = m_data.settings();
    // The middle of the two bounds, rounded down: 12 and 19 give 15.5, so 15. Both limits are set
    // again at every activation, so a typed value lasts only until the next one.
    m_age->setText(QString::number((long long)std::floor((s.MinGrens + s.MaxGrens) / 2.0)));
    m_item->setText(u"10"_qs);
    settleInterruptedSplits();
}

// Goes through the program's folder and, with a meeting open, the folder of its file, and gathers
// the results into one message.
void SplitPage::settleInterruptedSplits()
{
    // Splits that a kill or a power cut stopped part way, into the meeting's folder or the program's.
    QStringList folders{QFileInfo(m_programFolder + u"/x"_qs).absolutePath()};
    if (m_data.isOpen() && !m_data.activeDataPath().isEmpty())
        folders << QFileInfo(m_data.activeDataPath()).absolutePath();
    // Both entries come from absolutePath(), the program folder's by way of a made-up file x
    // inside it. They therefore have the same form, and a meeting kept in the program folder has
    // that folder settled once.
    folders.removeDuplicates();
    QStringList finished, undone, failed;
    for (const QString &folder : folders) {
        const SplitRecovery r = finishInterruptedSplits(folder, m_data.events(), m_started);
        finished << r.finished;
        undone << r.undone;
        // The set mutes the message only. finishInterruptedSplits() still runs for the folder at
        // each activation, so a split that fails now can be reported as finished later.
        for (const QString &f : r.failed)
            if (!m_failedSettling.contains(f)) {
                m_failedSettling.insert(f); // said once a run: activation comes after every preview
                failed << f;
            }
        // Hidden copies an earlier build's split (or a backup) left when it was stopped half-way.
        db::removeStaleTemporaries(folder, m_started);
    }
    // Nothing was settled and no new failure turned up, so the page opens without a message.
    // Temporaries removed above are not mentioned.
    if (finished.isEmpty() && undone.isEmpty() && failed.isEmpty())
        return;
    const Language l = m_language();
    QStringList lines;
    for (const QString &f : finished)
        lines << dovrin::tr(l, u"Klaargemaak: %1", u"Finished: %1").arg(nativePath(f));
    for (const QString &f : undone)
        lines << dovrin::tr(l, u"Ongedaan gemaak (die gekose lêer is soos voor die verdeling): %1",
                            u"Undone (the chosen file is as before the split): %1")
                     .arg(nativePath(f));
    for (const QString &f : failed)
        lines << dovrin::tr(
                     l, u"Nog nie klaar nie (die gekose lêer kon nie nou geskryf word nie; dit word weer probeer): %1",
                     u"Not finished yet (the chosen file could not be written now; it is tried again): %1")
                     .arg(nativePath(f));
    ui::inform(this, l,
               dovrin::tr(l, u"'n Verdeling is onderbreek voordat dit klaar was.\n\n%1",
                          u"A split was interrupted before it was done.\n\n%1")
                   .arg(lines.join(u'\n')));
}

// Sets all three parts each time, so whatever the previous method showed is hidden again. The full
// copy and the split on gender need no extra input and leave all of them hidden.
void SplitPage::showMethod(int index)
{
    showTeamList(index == int(SplitMethod::Teams));
    m_ageFrame->setVisible(index == int(SplitMethod::Age));
    m_itemFrame->setVisible(index == int(SplitMethod::Item));
}

// The team grid and the chooser's lists are not on view together: on shows the first, off the
// second. It is separate from showMethod() because the lists must also come back while the teams
// option stays checked, for instance after a split.
void SplitPage::showTeamList(bool on)
{
    m_teamFrame->setVisible(on);
    m_chooser->lists()->setVisible(!on);
    // The team list takes the room the lists leave.
    m_chooser->setSizePolicy(QSizePolicy::Preferred, on ? QSizePolicy::Maximum : QSizePolicy::Preferred);
}

SplitMethod SplitPage::method() const
{
    for (int i = 0; i < 5; ++i)
        if (m_methods[size_t(i)]->isChecked())
            return SplitMethod(i);
    // With no button checked the answer is the full copy, the method that needs no marks and no
    // limit.
    return SplitMethod::FullCopy;
}

void SplitPage::chooseSplitDataSet(const QString &path, bool valid)
{
    // Dropped before anything is tested, so an invalid or unreadable file cannot leave the earlier
    // one ready to be split.
    m_source.clear();
    m_split->setEnabled(false);
    m_teamsInvalid = false;
    if (!valid)
        return; // the chooser shows "Ongeldig"; the earlier team list stays
    std::vector<SplitTeam> teams;
    // The teams are read into a local list first. When that fails, the grid and m_listed still
    // hold the earlier teams, but m_source is empty and the button disabled, so they cannot be
    // used.
    try {
        teams = readSplitTeams(path);
    } catch (const db::Error &) {
        showTeamsInvalid();
        return;
    }
    m_source = path;
    // Holds the numbers of all teams in the grid, marked or not; the split receives it as
    // request.teams beside the marked ones.
    m_listed.clear();
    {
        ui::Grid::Batch batch(m_teams);
        m_teams->clearRows();
        for (const SplitTeam &team : teams) {
            // The mark cell starts empty, so choosing a file again, even the same one, drops its
            // marks.
            m_teams->addRow({team.Naam, team.Afkort, QString(), QString::number(team.Nommer)}, team.Nommer);
            m_listed.push_back(team.Nommer);
        }
    }
    m_split->setEnabled(true);
    // After a split the lists came back for a fresh choice; the teams method needs its list again.
    if (method() == SplitMethod::Teams)
        showTeamList(true);
}

// For a file the chooser accepted but whose teams could not be read: the first three values of the
// chooser's table are overwritten, skipping cells without an item. The flag makes retranslate()
// write the word again in the other language.
void SplitPage::showTeamsInvalid()
{
    m_teamsInvalid = true;
    const QString invalid = dovrin::tr(m_language(), u"Ongeldig", u"Invalid");
    for (int r = 0; r < 3; ++r)
        if (QTableWidgetItem *item = m_chooser->info()->item(r, MeetingChooser::InfoValue))
            item->setText(invalid);
}

void SplitPage::toggleMark(int row) { ui::toggleMark(m_teams, row, kMarkCol); }

// Forgets what belongs to the file. The method, its limits, the check box and the name of the copy
// stay for the next file.
void SplitPage::clearChoice()
{
    m_source.clear();
    m_listed.clear();
    m_teamsInvalid = false;
    m_chooser->clearValues();
    // No file stays current in the list, so a click on the same file chooses it afresh.
    m_chooser->files()->setCurrentRow(-1);
    m_teams->clearRows();
    m_split->setEnabled(false);
    showTeamList(false);
}

// Nothing is written before both the name check and the questions are passed. Each early return
// leaves the file, marks and name as they were, so the user can correct something and press again.
void SplitPage::splitDataSet()
{
    // The button is disabled in this state, but the method is public and can be called without it.
    if (m_source.isEmpty())
        return;
    const Language l = m_language();
    const auto t = [l](const char16_t *af, const char16_t *en) { return dovrin::tr(l, af, en); };
    const QString name = m_saveAs->text();
    QString target;
    // The call also fills in target, which the refusal names and the rest of the method uses. With
    // no meeting open the active path is passed empty.
    const SplitNameProblem problem =
        splitTargetPath(m_source, name, m_data.isOpen() ? m_data.activeDataPath() : QString(), m_programFolder, target);
    if (problem != SplitNameProblem::None) {
        ui::warn(this, l, refusal(l, problem, name.trimmed(), target));
        return;
    }
    if (QFileInfo::exists(target)
        && !ui::askYesNo(
            this, l,
            t(u"%1 bestaan reeds. Moet dit vervang word?\n\nAs die verdeling misluk, bly die ou lêer soos dit is.",
              u"%1 already exists. Should it be replaced?\n\nIf the split fails, the old file stays as it is.")
                .arg(nativePath(target)),
            {}, false))
        return;

    SplitRequest request;
    request.source = m_source;
    request.target = target;
    request.method = method();
    // The listed and marked teams go along whichever method is checked.
    request.teams = m_listed;
    // Row 0 holds the headings, so the teams start at row 1.
    for (int r = 1; r < m_teams->rows(); ++r)
        if (m_teams->textMatrix(r, kMarkCol) == kMark)
            request.marked.insert(m_teams->rowKey(r));
    // Only the two methods with a value frame set a limit; the others leave the request's own
    // default.
    if (request.method == SplitMethod::Age)
        request.limit = leadingNumber(m_age->text());
    else if (request.method == SplitMethod::Item)
        request.limit = leadingNumber(m_item->text());
    // The check box stays on view for a full copy, so its tick is ignored here; the copy is to
    // hold the whole file.
    request.removeEmptyItems = m_emptyItems->isChecked() && request.method != SplitMethod::FullCopy;

    const QString source = nativePath(m_source), copy = nativePath(target);
    // Passing all values to one arg() call fills the markers in a single pass, so a path that
    // itself contains %2 is not taken for a marker. Chained calls would replace it.
    const QString question = request.method == SplitMethod::FullCopy
        ? t(u"Die hele lêer\n%1\nword gekopieer na\n%2\n\nGaan voort?",
            u"The whole file\n%1\nis copied to\n%2\n\nContinue?")
              .arg(source, copy)
        : t(u"%1:\n%2\nword verdeel met die kopie\n%3\n\nDie gekose lêer self word verander: dit hou een deel, die kopie die ander. Gaan voort?",
            u"%1:\n%2\nis split with the copy\n%3\n\nThe chosen file itself is changed: it keeps one part, the copy the other. Continue?")
              .arg(methodCaption(l, int(request.method)), source, copy);
    if (!ui::askYesNo(this, l, question, {}, false))
        return;

    // The lists come back while the split runs. The grid keeps its rows and marks meanwhile, so a
    // failure can show them again.
    showTeamList(false);
    // Qt shows a bar with the range 0 to 0 as busy without progress, hence the 1 here and the
    // lower bound on total below. A total of 0 gives a maximum of 1, and 9 done of 8 shows as 8.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setVisible(request.method != SplitMethod::FullCopy);
    SplitSummary summary;
    try {
        // Lives inside the try block, so it is gone before any message box opens, after an error
        // as well as after success.
        ui::BusyCursor busy;
        summary = splitMeeting(request, m_data.events(), [this](int done, int total) {
            m_bar->setMaximum(std::max(total, 1));
            m_bar->setValue(std::min(done, m_bar->maximum()));
            // repaint() draws at once, whereas update() would wait for the event loop, which this
            // handler holds up until the split ends.
            m_bar->repaint();
        });
    } catch (const SplitError &e) {
        m_bar->setVisible(false);
        // m_source and the marks are untouched, so the same split can be started again after the
        // message.
        showTeamList(request.method == SplitMethod::Teams);
        // The copy was worked on under a temporary name: name the file the user knows.
        const db::Error shown(e.kind(), sameFile(e.file(), m_source) ? m_source : target, e.table(), e.detail());
        ui::showError(this, l, shown,
                      e.copying() ? t(u"Die kopie kon nie gemaak word nie:", u"The copy could not be made:")
                                  : t(u"Die verdeling het misluk:", u"The split failed:"));
        return;
    }
    m_bar->setVisible(false);
    // Empties m_source, so the messages below use source and copy, taken before. A second split
    // needs its file chosen afresh, as this one may have lost rows.
    clearChoice();
    if (request.method == SplitMethod::FullCopy)
        ui::inform(this, l, t(u"Die kopie is gemaak:\n%1", u"The copy was made:\n%1").arg(copy));
    else
        ui::inform(this, l,
                   t(u"Die verdeling is klaar.\n\n%1\n%2 rye verwyder.\n\n%3\n%4 rye verwyder.",
                     u"The split is done.\n\n%1\n%2 rows removed.\n\n%3\n%4 rows removed.")
                       .arg(source, QString::number(summary.sourceRowsRemoved), copy,
                            QString::number(summary.targetRowsRemoved)));
}

} // namespace dovrin::utilities
