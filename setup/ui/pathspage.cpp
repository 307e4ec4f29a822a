/*
 * Lets the user set the paths of the office programs, create the storage folders and edit eight
 * document names. m_option tells which path the two boxes show, and m_copies holds the stored
 * values they are filled from; saving goes through m_paths, which may be null. Text set by code
 * does not raise the edited flags, so methods that put new values in the boxes raise m_boxesEdited
 * themselves. The folder tree is made on first show, and until then moveFolderList() just
 * remembers the wanted folder.
 */
#include "setup/ui/pathspage.h"

#include "common/db/schema/names.h"
#include "setup/domain/officesearch.h"
#include "common/ui/savefocus.h"
#include "common/ui/captions.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/formkeys.h"
#include "common/ui/messages.h"
#include "setup/ui/widgets.h"

#include "common/core/paths.h"
#include "common/db/error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace dovrin::setup {

namespace {

/// The elbow line that joins a folder level to the one above it.
class LevelLine : public QWidget {
public:
    explicit LevelLine(QWidget *parent) : QWidget(parent) { setFixedWidth(22); }

protected:
    // Draws down from the top edge to half height, then right to the edge. In a row 24 pixels high
    // the corner is at (8, 12), so the line points at the middle of the level box beside it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const int x = 8, y = height() / 2;
        p.drawLine(x, 0, x, y);
        p.drawLine(x, y, width(), y);
    }
};

// The texts of one path option. The tooltip and the two last-level names may be null:
// retranslate() and defaultLastLevel() test for that before they use them. Captions and help texts
// are used without a test, so they must be filled in.
struct OptionTexts {
    const char16_t *captionAf, *captionEn, *tooltipAf, *helpAf, *helpEn, *lastLevelAf, *lastLevelEn;
};

// Indexed by option number, the same number as the radio button id. The programs come first and
// the storage folders after them; createAllFolders() and the gap between the buttons depend on
// that split at kProgramOptions.
const OptionTexts kOptions[kPathOptions] = {
    {u"Woordverwerker", u"Word Processor", u"Benodig vir alle redigeer opsies.",
     u"Die woordverwerker word gebruik om die uitsetformaat van u verslae te bepaal.",
     u"The word processor is used to display and edit output documents.", nullptr, nullptr},
    {u"Sigblad program", u"Spreadsheet", u"Benodig vir invoer en uitvoer aksies.",
     u"Die Sigblad (spreadsheet) is nodig vir die invoer van spanne, programme of rekords. Dit word ook gebruik as uitvoer "
     u"met die Spankies opsie.",
     u"The spreadsheet is used during Import, Export and Editing of data in spreadsheet formats.", nullptr, nullptr},
    {u"E-Pos program", u"E-Mail program", nullptr,
     u"Die E-Pos word gebruik om van u verslae direk te stuur na ander persone.",
     u"E-Mail can be used to send reports directly.", nullptr, nullptr},
    {u"Invoer", u"Import", u"Waar sigblaaie gestoor gaan word",
     u"Hierdie area sal eerste gesoek word vir invoer sigblaaie. Gebruik enkelvoudige name. (bv 'Vizedevu\\Invoer' en nie "
     u"'My Data\\Invoer' nie.)",
     u"This is the default area for imports, normally spreadsheets. Use simple names such as 'Athletics\\Import' and not "
     u"complex names like 'My Data\\Import'.",
     u"Invoer", u"Import"},
    {u"Rugsteun", u"Backup", u"Waar rugsteun data geplaas moet word",
     u"Hierdie area sal eerste gebruik word vir rugsteun en terugplasing. Gebruik enkelvoudige name. (bv "
     u"'Vizedevu\\Rugsteun' en nie 'My Data\\Rugsteun' nie.)",
     u"This is the default backup and restore area. Use simple names such as 'Athletics\\Backup' and not complex names "
     u"like 'My Data\\Backup'.",
     u"Rugsteun", u"Backup"},
    {u"Uitvoer", u"Export", u"Waar afskrifte van verslae gestoor moet word",
     u"Hierdie area sal eerste gebruik word vir uitvoer dokumente. Gebruik enkelvoudige name. (bv 'Vizedevu\\Verslag' en "
     u"nie 'My Data\\Verslag' nie.)",
     u"This is the default area where output documents will be saved. Use simple names such as 'Athletics\\Reports' and "
     u"not complex names like 'My Data\\Reports'.",
     u"Verslag", u"Reports"},
    {u"Elektr. Tyd", u"Electr. Time", u"Waar afskrifte van verslae gestoor moet word",
     u"Hierdie area sal eerste gebruik word vir elektroniese tyd data. Gebruik enkelvoudige name. (bv 'Vizedevu\\Tyd' en "
     u"nie 'My Data\\Tyd' nie.)",
     u"This is the default area where Electronic time documents will be searched. Use simple names such as "
     u"'Athletics\\Time' and not complex names like 'My Data\\Time'.",
     u"Tyd", u"Time"},
    {u"Loting", u"Draw Sheets", u"Waar afskrifte van verslae gestoor moet word",
     u"Hierdie area sal eerste gebruik word vir lotingskaarte. Gebruik enkelvoudige name. (bv 'Vizedevu\\Loot' en nie 'My "
     u"Data\\Loot' nie.)",
     u"This is the default area where draw sheets will be saved. Use simple names such as 'Athletics\\Draw' and not "
     u"complex names like 'My Data\\Draw'.",
     u"Loot", u"Draw"},
};

// The texts beside one document name. The extension is shown in a label of its own and is not part
// of the name that is read from the box and saved.
struct NameTexts {
    const char16_t *af, *en, *extension, *tooltipAf;
};

// The order is that of meet::DocumentNames and of the field list in saveReportNames(). A row moved
// here alone would put the wrong caption beside a stored name.
const NameTexts kNames[8] = {
    {u"Itemlys data", u"Item list data", u".doc", u"Naam wat gebruik word om Itemlys te stoor"},
    {u"Spanlys data", u"Team list Data", u".doc", u"Naam wat gebruik word om spanlys te stoor"},
    {u"Plakker data", u"Sticker data", u".doc", u"Naam wat gebruik word om plakker data te stoor"},
    {u"Lotingskaarte", u"Draw Sheets", u".doc", u"Naam wat gebruik word om lotingskaarte te stoor"},
    {u"Loting opsomming", u"Draw Summary", u".doc", u"Naam wat gebruik word om loting opsomming te stoor"},
    {u"Rapport data", u"Report Data", u".doc", u"Naam wat gebruik word om verslae te stoor"},
    {u"Sigblad data", u"Spreadsheet Data", u".xls",
     u"Naam wat gebruik word om u sigblad vir in/uitvoer te stoor (.xls)"},
    {u"Nuwe span data", u"New team data", u".xls", u"Naam wat gebruik word om u nuwe span te stoor (.xls)"},
};

// Blue is for help text and red for a failed search. Just the text colour is changed in a copy of
// the label's palette, so its other colours stay as they were.
void setInfo(QLabel *label, const QString &text, bool red)
{
    label->setText(text);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, red ? QColor(Qt::red) : QColor(Qt::blue));
    label->setPalette(p);
}

} // namespace

// The widgets must exist before retranslate(), which writes captions into them and also fills in
// the first folder level names.
PathsPage::PathsPage(const QString &programFolder, Language language, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder), m_searchFolders(usualInstallFolders()), m_language(language)
{
    build();
    retranslate(m_language);
}

// The three columns share the width 5 to 4 to 4. The tree has no model yet at this point, so the
// last call stores the program folder as the one to show first.
void PathsPage::build()
{
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(withHelpBelow(this, this, buildPathFrame(), m_help, 0), 5);
    layout->addWidget(buildBrowser(), 4);
    layout->addWidget(buildNamesFrame(), 4);
    moveFolderList(m_programFolder);
}

// Builds the option buttons, the two path boxes, the information line, the action buttons and the
// level frame. No option is checked here; that is left to choosePath(), which needs widgets from
// the other columns as well.
QGroupBox *PathsPage::buildPathFrame()
{
    m_pathFrame = named(new QGroupBox(this), u"Frame2"_qs);
    auto *layout = new QHBoxLayout(m_pathFrame);

    auto *optionsColumn = new QVBoxLayout;
    m_options = new QButtonGroup(this);
    for (int i = 0; i < kPathOptions; ++i) {
        m_pathOptions[i] = named(new QRadioButton(m_pathFrame), u"optGids"_qs, i);
        m_options->addButton(m_pathOptions[i], i);
        optionsColumn->addWidget(m_pathOptions[i]);
        // A gap after the last program option sets the programs apart from the storage folders.
        if (i == kProgramOptions - 1)
            optionsColumn->addSpacing(10);
    }
    optionsColumn->addStretch();
    layout->addLayout(optionsColumn);
    // The signal comes once for the button that goes off and once for the one that goes on; acting
    // on both would load the old option again.
    connect(m_options, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            choosePath(id);
    });

    auto *work = new QVBoxLayout;
    auto *boxes = new QGridLayout;
    m_programBox = named(new QLineEdit(m_pathFrame), u"txtProg"_qs);
    m_folderBox = named(new QLineEdit(m_pathFrame), u"txtGids"_qs);
    m_programLabel = named(new QLabel(m_pathFrame), u"lblProg"_qs);
    m_folderBoxLabel = named(new QLabel(m_pathFrame), u"Label1"_qs);
    m_programLabel->setBuddy(m_programBox);
    m_folderBoxLabel->setBuddy(m_folderBox);
    keepPlaceWhenHidden(m_programLabel); // the program row comes and goes with the option
    keepPlaceWhenHidden(m_programBox);
    boxes->addWidget(m_programLabel, 0, 0);
    boxes->addWidget(m_programBox, 0, 1);
    boxes->addWidget(m_folderBoxLabel, 1, 0);
    boxes->addWidget(m_folderBox, 1, 1);
    work->addLayout(boxes);
    // textEdited comes from typing and not from setText(), so filling the boxes from stored values
    // does not count as an edit.
    for (QLineEdit *box : {m_programBox, m_folderBox})
        connect(box, &QLineEdit::textEdited, this, [this] { m_boxesEdited = true; });

    m_folderLabel = named(new QLabel(m_pathFrame), u"lblGids"_qs);
    m_folderLabel->setWordWrap(true);
    m_folderLabel->setMinimumHeight(64);
    m_folderLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Empty until an option is chosen. retranslate() looks at this to decide whether there is a
    // help text to translate.
    setInfo(m_folderLabel, {}, false);
    work->addWidget(m_folderLabel);

    auto *buttons = new QGridLayout;
    m_testButton = named(new QPushButton(m_pathFrame), u"cmdToets"_qs);
    m_searchButton = named(new QPushButton(m_pathFrame), u"cmdAanvaar"_qs);
    m_saveButton = named(new QPushButton(m_pathFrame), u"cmdStoor"_qs);
    m_allInOneButton = named(new QPushButton(m_pathFrame), u"cmdAlles"_qs);
    buttons->addWidget(m_testButton, 0, 0);
    buttons->addWidget(m_searchButton, 0, 1);
    buttons->addWidget(m_saveButton, 1, 0);
    buttons->addWidget(m_allInOneButton, 1, 1);
    work->addLayout(buttons);
    m_statusLine = named(new QLabel(m_pathFrame), u"lblStatus"_qs);
    m_statusLine->setWordWrap(true);
    ui::makeStatusLine(m_statusLine);
    work->addWidget(m_statusLine);
    connect(m_testButton, &QPushButton::clicked, this, &PathsPage::testPaths);
    connect(m_searchButton, &QPushButton::clicked, this, [this] { searchOfficeProgram(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        // choosePath() disables the button for storage options, so this answers a click made
        // before any option was chosen.
        if (!isProgramOption(m_option)) {
            ui::inform(
                this, m_language,
                pick(
                    m_language,
                    u"Kies eers die program (woordverwerker, sigblad of e-pos program) wie se pad gestoor moet word.",
                    u"Choose first the program (word processor, spreadsheet or e-mail program) whose path is to be saved."));
            return;
        }
        // Compared before saving, because the save works on m_copies and afterwards the boxes and
        // the copy could no longer show a difference. The result only picks the message; the save
        // runs either way.
        const bool changed = m_paths
            && (m_programBox->text() != programOf(m_copies, m_option)
                || m_folderBox->text() != folderOf(m_copies, m_option));
        // Past this point m_paths is known to be set, since saveProgramPath() returns false
        // without it. A database error has already been shown there.
        if (!saveProgramPath())
            return;
        const QString program = pick(m_language, kOptions[m_option].captionAf, kOptions[m_option].captionEn);
        const QString file = QDir::toNativeSeparators(m_paths->path());
        if (!changed)
            tellSaved(pick(m_language, u"Niks is verander nie: die pad van \"%1\" in %2 is soos dit was.",
                           u"Nothing changed: the path of \"%1\" in %2 is as it was.")
                          .arg(program, file));
        else
            tellSaved(pick(m_language, u"Die pad van \"%1\" is gestoor in %2:\n%3",
                           u"The path of \"%1\" was saved in %2:\n%3")
                          .arg(program, file,
                               QDir::toNativeSeparators(
                                   joinPath(folderOf(m_copies, m_option), programOf(m_copies, m_option)))));
    });
    ui::returnFocusAfter(m_saveButton);
    connect(m_allInOneButton, &QPushButton::clicked, this, &PathsPage::createAllFolders);

    work->addWidget(buildLevelFrame(m_pathFrame));
    work->addStretch();
    layout->addLayout(work, 1);
    return m_pathFrame;
}

// Lays the level boxes out as stairs: the first spans three columns, the second starts at column 1
// and the third at column 2, with an elbow line in the cell before each lower box. The frame
// starts hidden and choosePath() shows it for storage options.
QGroupBox *PathsPage::buildLevelFrame(QWidget *parent)
{
    m_levelFrame = named(new QGroupBox(parent), u"Frame1"_qs);
    auto *layout = new QGridLayout(m_levelFrame);
    for (int i = 0; i < 3; ++i) {
        m_levelBoxes[i] = named(new QLineEdit(m_levelFrame), u"txtVlak%1"_qs.arg(i + 1));
        // Typing goes straight into m_levels, so createStorageFolder() and showLevels() work from
        // the same names without reading the boxes back.
        connect(m_levelBoxes[i], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { m_levels.names[i] = text; });
    }
    m_lines[0] = named(new LevelLine(m_levelFrame), u"Line1"_qs);
    m_lines[1] = named(new LevelLine(m_levelFrame), u"Line4"_qs);
    layout->addWidget(m_levelBoxes[0], 0, 0, 1, 3);
    layout->addWidget(m_lines[0], 1, 0);
    layout->addWidget(m_levelBoxes[1], 1, 1, 1, 2);
    layout->addWidget(m_lines[1], 2, 1);
    layout->addWidget(m_levelBoxes[2], 2, 2);
    // As wide as a LevelLine, so the steps keep their indent when the second line is hidden.
    layout->setColumnMinimumWidth(0, 22);
    layout->setColumnMinimumWidth(1, 22);
    layout->setColumnStretch(2, 1);

    auto *side = new QVBoxLayout;
    m_levelCountLabel = named(new QLabel(m_levelFrame), u"Label77"_qs);
    side->addWidget(m_levelCountLabel);
    auto *levelCount = new QHBoxLayout;
    auto *group = new QButtonGroup(m_levelFrame);
    for (int i = 0; i < 2; ++i) {
        // The button id is the number of levels less two: id 0 reads 2 and id 1 reads 3.
        m_levelCountOptions[i] = named(new QRadioButton(QString::number(i + 2), m_levelFrame), u"optVlak"_qs, i);
        group->addButton(m_levelCountOptions[i], i);
        levelCount->addWidget(m_levelCountOptions[i]);
    }
    m_levelCountLabel->setBuddy(m_levelCountOptions[0]);
    // Checked before the signal is connected, so building the frame does not run
    // setFolderLevels().
    m_levelCountOptions[0]->setChecked(true);
    side->addLayout(levelCount);
    m_createButton = named(new QPushButton(m_levelFrame), u"cmdGids"_qs);
    side->addWidget(m_createButton);
    side->addStretch();
    layout->addLayout(side, 0, 3, 3, 1);
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            setFolderLevels(id == 1);
    });
    connect(m_createButton, &QPushButton::clicked, this, [this] { createStorageFolder(); });
    m_levelFrame->hide();
    showLevels();
    return m_levelFrame;
}

// The drive list, folder tree and program list work as a chain: a drive moves the tree, a tree
// move refills the list, and a click on a file fills the path boxes.
QGroupBox *PathsPage::buildBrowser()
{
    m_browserFrame = named(new QGroupBox(this), u"Frame3"_qs);
    auto *layout = new QVBoxLayout(m_browserFrame);
    m_driveBox = named(new QComboBox(m_browserFrame), u"drvGids"_qs);
    m_driveBox->addItems(driveRoots());
    m_driveLabel = new QLabel(m_browserFrame);
    m_driveLabel->setBuddy(m_driveBox);
    layout->addWidget(m_driveLabel);
    layout->addWidget(m_driveBox);

    // The folder tree is made when the page is first shown (buildFolderTree): a file-system model
    // watches and reads the disk from the moment it has a root, which costs a start of the program
    // whose official never opens this page.
    m_folderTree = named(new QTreeView(m_browserFrame), u"dirGids"_qs);
    m_folderTree->setHeaderHidden(true);
    layout->addWidget(m_folderTree, 3);
    m_fileList = named(new QListWidget(m_browserFrame), u"filGids"_qs);
    layout->addWidget(m_fileList, 2);
    connect(m_fileList, &QListWidget::itemClicked, this, &PathsPage::fileClicked);
    // activated comes from a choice by the user, not from filling the list, so adding the drives
    // does not move the tree.
    connect(m_driveBox, &QComboBox::activated, this, &PathsPage::driveChanged);
    return m_browserFrame;
}

// Rows 0 to 7 hold the names, row 8 the button and row 9 the note; the empty row 10 takes the
// spare height and keeps the others together at the top.
QGroupBox *PathsPage::buildNamesFrame()
{
    m_namesFrame = named(new QGroupBox(this), u"Frame4"_qs);
    auto *layout = new QGridLayout(m_namesFrame);
    for (int i = 0; i < 8; ++i) {
        m_reportNameBoxes[i] = named(new QLineEdit(m_namesFrame), u"txtNaam"_qs, i);
        m_reportNameLabels[i] = named(new QLabel(m_namesFrame), u"lblNaam"_qs, i);
        m_reportNameLabels[i]->setBuddy(m_reportNameBoxes[i]);
        m_extensionLabels[i] =
            named(new QLabel(QString::fromUtf16(kNames[i].extension), m_namesFrame), u"lblExt"_qs, i);
        layout->addWidget(m_reportNameLabels[i], i, 0);
        layout->addWidget(m_reportNameBoxes[i], i, 1);
        layout->addWidget(m_extensionLabels[i], i, 2);
        connect(m_reportNameBoxes[i], &QLineEdit::textEdited, this, [this] { m_namesEdited = true; });
    }
    m_saveNamesButton = named(new QPushButton(m_namesFrame), u"cmdDStoor"_qs);
    layout->addWidget(m_saveNamesButton, 8, 1);
    m_namesNote = new QLabel(m_namesFrame);
    m_namesNote->setWordWrap(true);
    layout->addWidget(m_namesNote, 9, 0, 1, 3);
    layout->setRowStretch(10, 1);
    layout->setColumnStretch(1, 1);
    connect(m_saveNamesButton, &QPushButton::clicked, this, [this] {
        // Copied for its type and size; the loop then replaces all eight names with the text of
        // the boxes.
        meet::DocumentNames typed = m_loadedNames;
        for (int i = 0; i < 8; ++i)
            typed[i] = m_reportNameBoxes[i]->text();
        // Worked out before the save, because a successful save reloads m_loadedNames and the two
        // would then agree.
        const bool changed = typed != m_loadedNames;
        if (saveReportNames())
            tellSaved((changed ? pick(m_language, u"Die dokumentname is gestoor in %1.",
                                      u"The document names were saved in %1.")
                               : pick(m_language, u"Niks is verander nie: die dokumentname in %1 is soos hulle was.",
                                      u"Nothing changed: the document names in %1 are as they were."))
                          .arg(QDir::toNativeSeparators(m_paths->path())));
    });
    ui::returnFocusAfter(m_saveNamesButton);
    return m_namesFrame;
}

// Can be called at any time after build(). It changes captions and help texts but not the path
// boxes or document names, so unsaved edits survive a change of language.
void PathsPage::retranslate(Language l)
{
    m_language = l;
    const bool af = l == Language::Afrikaans;
    auto t = [l](const char16_t *a, const char16_t *e) { return pick(l, a, e); };
    for (int i = 0; i < kPathOptions; ++i) {
        const OptionTexts &o = kOptions[i];
        m_pathOptions[i]->setText(t(o.captionAf, o.captionEn));
        // The English form carries only the last two tooltips, in Afrikaans.
        m_pathOptions[i]->setToolTip(o.tooltipAf && (af || i >= 6) ? QString::fromUtf16(o.tooltipAf) : QString());
    }
    // Puts the help text of the current option back in blue, also where a failed search had left
    // its red message.
    if (m_option >= 0 && !m_folderLabel->text().isEmpty())
        setInfo(m_folderLabel, t(kOptions[m_option].helpAf, kOptions[m_option].helpEn), false);
    ui::setCaptions(
        l,
        {
            {m_programLabel, u"Program:"},
            {m_folderBoxLabel, u"Gids:", u"Directory:"},
            {m_testButton, u"&Toets", u"&Test", u"Toets of die gidse korrek is",
             u"Test all paths and report invalid paths"},
            {m_searchButton, u"S&oek", u"Sea&rch", u"Aanvaar hierdie gids en gaan voort met die volgende een",
             u"Accept the modified path and allow you to continue."},
            {m_saveButton, u"&Stoor", u"&Save", u"Stoor al die aanvaarde gidse", u"Save all the accepted paths."},
            {m_allInOneButton, u"&Alles", u"A&ll in one", u"Stoor al die aanvaarde gidse"},
        });

    // Done on the first call alone. On later calls the names may be the user's own, so a change of
    // language must not replace them.
    if (!m_levelsNamed) {
        // Levels two and three both start as the import folder, so the path ends in it with two
        // levels as well as with three. choosePath() later replaces the last one in use.
        m_levels.names = {t(u"Vizedevu", u"Athletics"), t(u"Invoer", u"Import"), t(u"Invoer", u"Import")};
        m_levelsNamed = true;
        showLevels();
    }
    m_levelCountLabel->setText(t(u"Aantal vlakke", u"No of levels"));
    m_createButton->setText(t(u"S&kep", u"&Create"));
    for (int i = 0; i < 3; ++i)
        m_levelBoxes[i]->setAccessibleName(t(u"Vlak", u"Level") + u' ' + QString::number(i + 1));
    m_driveLabel->setText(t(u"Skyf:", u"Drive:"));
    m_folderTree->setAccessibleName(t(u"Gidse", u"Folders"));
    m_fileList->setAccessibleName(t(u"Programlêers", u"Program files"));

    for (int i = 0; i < 8; ++i) {
        m_reportNameLabels[i]->setText(t(kNames[i].af, kNames[i].en));
        m_reportNameBoxes[i]->setToolTip(af ? QString::fromUtf16(kNames[i].tooltipAf) : QString());
    }
    m_saveNamesButton->setText(t(u"Stoo&r", u"Sa&ve"));
    // Two buttons on the page say "Stoor": a screen reader hears what each one saves.
    m_saveButton->setAccessibleName(t(u"Stoor gidse", u"Save paths"));
    m_saveNamesButton->setAccessibleName(t(u"Stoor verslagname", u"Save document names"));
    m_namesNote->setText(t(u"Hierdie is 'n lys name wat gebruik sal word as die verslagname. Verander dit na keuse en "
                           u"stoor dan die wysigings.",
                           u"This is a list of document names that will be used when creating Word documents"));
    m_help->setAccessibleName(t(u"Hulp", u"Help"));
    m_help->setToolTip(m_help->accessibleName() + u" ("_qs + m_help->shortcut().toString(QKeySequence::NativeText)
                       + u')');
}

// A null file disables both frames that save something, while the browser stays usable. The page
// keeps the pointer without owning it, so the database must outlive its use here or be replaced by
// another call.
void PathsPage::setPathsFile(db::Database *paths)
{
    m_paths = paths;
    m_pathFrame->setEnabled(paths != nullptr);
    m_namesFrame->setEnabled(paths != nullptr);
}

// Takes over the stored paths, but refreshes the path boxes and the names separately, each just
// when it has no unsaved edits. A reload therefore does not wipe what the user is typing.
void PathsPage::load(db::Database *paths, const meet::FolderPaths &stored)
{
    setPathsFile(paths);
    m_copies = stored;
    if (!m_boxesEdited) {
        // Before a choice m_option is below 0, and the boxes then show the first option.
        const int shown = m_option < 0 ? 0 : m_option;
        m_programBox->setText(programOf(m_copies, shown));
        m_folderBox->setText(folderOf(m_copies, shown));
    }
    if (!m_namesEdited) {
        // Kept as the starting point for the next save: saveReportNames() hands it over together
        // with the new names.
        m_loadedNames = meet::documentNames(m_copies);
        for (int i = 0; i < 8; ++i)
            m_reportNameBoxes[i]->setText(m_loadedNames[i]);
    }
}

// Gives the usual folder name for a storage option, such as Verslag or Reports for option 5, and
// an empty string for a program option, whose table row has none.
QString PathsPage::defaultLastLevel(int option) const
{
    const OptionTexts &o = kOptions[option];
    return o.lastLevelAf ? pick(m_language, o.lastLevelAf, o.lastLevelEn) : QString();
}

// Makes an option current: buttons, help text, boxes and tree all follow it. The boxes are
// refilled from m_copies, so text typed for the previous option and not saved is dropped. Numbers
// outside the table are ignored.
void PathsPage::choosePath(int option)
{
    if (option < 0 || option >= kPathOptions)
        return;
    m_option = option;
    // When called from code this toggles the button, and its handler enters this method once more
    // with the same option. That ends there, because the button is then already checked. m_option
    // is set first, so both passes see the same value.
    m_pathOptions[option]->setChecked(true);
    const bool program = isProgramOption(option);
    m_levelFrame->setVisible(!program);
    m_searchButton->setEnabled(program);
    m_saveButton->setEnabled(program);
    setInfo(m_folderLabel, pick(m_language, kOptions[option].helpAf, kOptions[option].helpEn), false);
    m_programBox->setText(programOf(m_copies, option));
    m_folderBox->setText(folderOf(m_copies, option));
    // Cleared before the tree moves; moveFolderList() keeps its own selection from raising the
    // flag again.
    m_boxesEdited = false;
    moveFolderList(folderOf(m_copies, option));
    m_programLabel->setVisible(program);
    m_programBox->setVisible(program);
    if (!program) {
        // Replaces the last level in use. With two levels and option 4 in English, names[1]
        // becomes Backup and the first level stays as it was.
        m_levels.names[m_levels.three ? 2 : 1] = defaultLastLevel(option);
        showLevels();
    }
}

// Switches between two and three levels. Called from code, the setChecked() below brings the
// button handler back here with the same value; after a click the button is already checked and
// nothing repeats.
void PathsPage::setFolderLevels(bool three)
{
    m_levels = withLevelCount(m_levels, three);
    m_levelCountOptions[three ? 1 : 0]->setChecked(true);
    showLevels();
}

// Copies m_levels to the boxes. The third name stays in its hidden box with two levels, together
// with the line that leads to it.
void PathsPage::showLevels()
{
    for (int i = 0; i < 3; ++i)
        m_levelBoxes[i]->setText(m_levels.names[i]);
    m_levelBoxes[2]->setVisible(m_levels.three);
    m_lines[1]->setVisible(m_levels.three);
}

QString PathsPage::driveRoot() const { return m_driveBox->currentText(); }

// Searches for the file name in the program box, using the chosen drive and the usual install
// folders. A find goes into the boxes but is not saved; the caller or the user does that. On a
// failure the boxes keep their text. The search runs on the calling thread, hence the wait cursor.
bool PathsPage::searchOfficeProgram()
{
    if (!isProgramOption(m_option))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FoundProgram found = findOfficeProgram(m_option, m_programBox->text(), driveRoot(), m_searchFolders);
    QApplication::restoreOverrideCursor();
    if (!found.found()) {
        // The sentence goes to the information line, never into a box that "Stoor" would save.
        const QString notFound = pick(m_language, u"Die funksie kon nie op u rekenaar gekry word nie.",
                                      u"This function could not be found on this PC.");
        setInfo(m_folderLabel, notFound, true);
        // With an empty program box the status line also says what to type, while the information
        // line keeps the short sentence.
        ui::showStatus(m_statusLine,
                       m_programBox->text().trimmed().isEmpty() ? notFound + u' '
                               + pick(m_language, u"Geen program is ingevul nie: tik sy lêernaam in (soos Word.exe).",
                                      u"No program is filled in: type its file name (such as Word.exe).")
                                                                : notFound,
                       ui::Announce::Again);
        return false;
    }
    m_programBox->setText(found.file);
    m_folderBox->setText(found.folder);
    ui::showStatus(
        m_statusLine,
        pick(m_language, u"Gevind: %1. Klik \"Stoor\" om dit te hou.", u"Found: %1. Click \"Save\" to keep it.")
            .arg(QDir::toNativeSeparators(joinPath(found.folder, found.file))),
        ui::Announce::Again);
    // Raised by hand, since setText() does not report an edit; without it the found path would not
    // count as something to save.
    m_boxesEdited = true;
    moveFolderList(found.folder);
    // Takes away the red message that an earlier failed search may have left.
    setInfo(m_folderLabel, pick(m_language, kOptions[m_option].helpAf, kOptions[m_option].helpEn), false);
    return true;
}

// Shows a database error to the user and returns false, so that a catch block can pass the result
// straight on.
bool PathsPage::saveFailed(const std::exception &e)
{
    if (const auto *error = dynamic_cast<const db::Error *>(&e))
        ui::showError(this, m_language, *error);
    return false;
}

// Text in the path boxes counts for a program option alone. For a storage option no save reads the
// boxes: createStorageFolder() works from the drive and the level names.
bool PathsPage::hasSavableEdits() const { return m_namesEdited || (m_boxesEdited && isProgramOption(m_option)); }

// Saves the names and the program path independently, so a failure in one does not hold back the
// other. Each clears its own flag on success, and the result is read from those flags: true means
// nothing is left to save.
bool PathsPage::saveEdits()
{
    if (m_namesEdited)
        saveReportNames();
    if (m_boxesEdited && isProgramOption(m_option))
        saveProgramPath();
    return !hasSavableEdits();
}

// Saves the boxes for the current program option. The edited flag is cleared after the write, so
// an error leaves the edits marked as unsaved and the text in place.
bool PathsPage::saveProgramPath()
{
    if (!isProgramOption(m_option) || !m_paths)
        return false;
    try {
        setup::saveProgramPath(*m_paths, m_copies, m_option, m_programBox->text(), m_folderBox->text());
        m_boxesEdited = false;
    } catch (const db::Error &e) {
        return saveFailed(e);
    }
    return true;
}

void PathsPage::tellSaved(const QString &text) { ui::inform(this, m_language, text); }

// Creates the folder for the current storage option from the drive and level names, then records
// it. The order matters: a folder that could not be made is never written to the paths file.
bool PathsPage::createStorageFolder()
{
    if (!isStorageOption(m_option) || !m_paths)
        return false;
    const FolderOutcome outcome = setup::createStorageFolder(driveRoot(), m_levels);
    const Language l = m_language;
    switch (outcome.problem) {
    case FolderProblem::NoName:
        ui::warn(this, l,
                 pick(l, u"Tik die naam van ten minste een vlak in.", u"Type the name of at least one level."));
        return false;
    case FolderProblem::BadName:
        ui::warn(
            this, l,
            pick(
                l,
                u"Die naam \"%1\" kan nie as 'n gids gebruik word nie. Gebruik 'n eenvoudige naam sonder \\ / : * ? \" < > | of \"..\".",
                u"The name \"%1\" cannot be used for a folder. Use a simple name without \\ / : * ? \" < > | or \"..\".")
                .arg(outcome.name));
        return false;
    case FolderProblem::NotCreated:
        // Shows which folder was tried. m_copies is untouched, so choosing the option again brings
        // the stored folder back.
        m_folderBox->setText(outcome.folder);
        ui::warn(this, l,
                 pick(l, u"Die gids \"%1\" kon nie geskep word nie. Niks is gestoor nie.",
                      u"The folder \"%1\" could not be created. Nothing was saved.")
                     .arg(outcome.folder));
        return false;
    case FolderProblem::None: break;
    }
    m_folderBox->setText(outcome.folder);
    try {
        recordStorageFolder(*m_paths, m_copies, m_option, outcome.folder);
    } catch (const db::Error &e) {
        return saveFailed(e);
    }
    m_boxesEdited = false;
    return true;
}

// Sets up everything in one go: searches and saves the programs, creates the storage folders, then
// tests the result. A program that is not found does not stop the run. A folder that fails does:
// the ones before it stay recorded, the rest are skipped and no test follows.
void PathsPage::createAllFolders()
{
    if (!m_paths)
        return;
    m_levels.names[0] = pick(m_language, u"Vizedevu", u"Athletics");
    showLevels();
    // Has to come before the folder loop, because choosePath() writes the default name into the
    // last level in use. With two levels, option 4 in English gives Athletics and Backup.
    if (m_levels.three)
        setFolderLevels(false);
    for (int option = 0; option < kProgramOptions; ++option) {
        choosePath(option);
        // A program that the search does not find keeps what Paths holds; the test shows it red.
        if (searchOfficeProgram())
            saveProgramPath();
    }
    for (int option = kProgramOptions; option < kPathOptions; ++option) {
        // Sets m_option and the last level name, both of which createStorageFolder() reads.
        choosePath(option);
        if (!createStorageFolder())
            return;
    }
    testPaths();
}

// Checks the stored paths in m_copies, not the text in the boxes, and colours each option button
// by the result. Buttons that were red before turn normal again once their path is found.
void PathsPage::testPaths()
{
    m_levelFrame->hide();
    QStringList wrong;
    for (int option = 0; option < kPathOptions; ++option) {
        const bool present = pathPresent(m_copies, option);
        setRed(m_pathOptions[option], !present);
        if (present)
            continue;
        QString caption = pick(m_language, kOptions[option].captionAf, kOptions[option].captionEn);
        // The note tells a blank field from a path that is filled in but not found, which gets no
        // note. A program option with a file name but no folder falls through to the second test.
        if (isProgramOption(option) && programOf(m_copies, option).trimmed().isEmpty())
            caption += pick(m_language, u" (geen program ingevul nie)", u" (no program filled in)");
        else if (folderOf(m_copies, option).trimmed().isEmpty())
            caption += pick(m_language, u" (geen gids ingevul nie)", u" (no folder filled in)");
        wrong << caption;
    }
    // Returns to the first option with its stored values. The status line is written after this
    // and lists the result, for example 2 of the 8 paths with Import and Backup named.
    choosePath(0);
    ui::showStatus(
        m_statusLine,
        wrong.isEmpty()
            ? pick(m_language, u"Toets: al %1 gidse is reg.", u"Test: all %1 paths are right.").arg(kPathOptions)
            : pick(m_language, u"Toets: %1 van die %2 gidse is nie reg nie (in rooi): %3.",
                   u"Test: %1 of the %2 paths are not right (in red): %3.")
                  .arg(wrong.size())
                  .arg(kPathOptions)
                  .arg(wrong.join(u", "_qs)),
        ui::Announce::Again);
}

// Checks all names first, then saves them together, so one bad name keeps the whole set out of the
// file. It returns false with the edits still marked when there is no file, a name is refused, the
// user cancels or the database reports an error.
bool PathsPage::saveReportNames()
{
    if (!m_paths)
        return false;
    meet::DocumentNames names;
    for (int i = 0; i < 8; ++i)
        names[i] = m_reportNameBoxes[i]->text().trimmed();
    // Gives the position of the first name that cannot be used, or a negative number. That
    // position also finds the label for the message and the box that gets the focus.
    const int bad = firstUnsafeDocumentName(names);
    if (bad >= 0) {
        ui::warn(
            this, m_language,
            pick(
                m_language,
                u"Die naam by \"%1\" is leeg of kan nie as lêernaam gebruik word nie. Gebruik 'n eenvoudige naam sonder \\ / : * ? \" < > | of \"..\". Niks is gestoor nie.",
                u"The name at \"%1\" is empty or cannot be used as a file name. Use a simple name without \\ / : * ? \" < > | or \"..\". Nothing was saved.")
                .arg(m_reportNameLabels[bad]->text()));
        m_reportNameBoxes[bad]->setFocus();
        return false;
    }
    try {
        // Turns a database field into the caption the user sees. The fields stand in the order of
        // the boxes: Sum is at position 4, so it gets the label of the draw summary. An unknown
        // field gives an empty caption.
        const auto caption = [this](const QString &field) {
            const meet::DocumentNames fields{db::col::Prog, db::col::Team, db::col::Stick, db::col::Draw,
                                             db::col::Sum,  db::col::Rep,  db::col::xTeam, db::col::xNTeam};
            const auto it = std::find(fields.begin(), fields.end(), field);
            return it == fields.end() ? QString() : m_reportNameLabels[it - fields.begin()]->text();
        };
        const auto saved =
            ui::saveRowAsking(this, m_language, *m_paths, db::table::Paths, meet::documentNamesRowId(*m_paths),
                              meet::documentNameFields(m_loadedNames), meet::documentNameFields(names), caption);
        if (!saved)
            return false; // the user cancelled: the edits stay
        // Thrown so that a missing row takes the same way out as other database errors: the catch
        // below shows it and the edits stay.
        if (saved->status == db::RowSave::Status::RowGone)
            throw db::Error(db::ErrorKind::RowGone, m_paths->path(), db::table::Paths, u"The Paths record is gone"_qs);
        // What is on file now, another program's kept values included.
        m_copies = meet::readFolderPaths(*m_paths, m_programFolder, meet::PathDefaults::None);
    } catch (const db::Error &e) {
        return saveFailed(e);
    }
    // The names now on file become the starting point for the next comparison, and the boxes show
    // them as well.
    m_loadedNames = meet::documentNames(m_copies);
    for (int i = 0; i < 8; ++i)
        m_reportNameBoxes[i]->setText(m_loadedNames[i]);
    m_namesEdited = false;
    return true;
}

// Comes on each showing of the page, so buildFolderTree() returns at once when the tree already
// exists.
void PathsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    buildFolderTree();
}

// Gives the tree its model, once, and then moves to the folder that was asked for while there was
// none.
void PathsPage::buildFolderTree()
{
    if (m_folders)
        return;
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
#ifdef Q_OS_WIN
    // With an empty root path the model starts above the drives, so every drive can be reached in
    // one tree.
    m_folders->setRootPath(QString());
#else
    m_folders->setRootPath(QDir::rootPath());
#endif
    m_folderTree->setModel(m_folders);
    // Column 0 holds the folder name; size, type and date are hidden.
    for (int c = 1; c < m_folders->columnCount(); ++c)
        m_folderTree->hideColumn(c);
    // setModel() gives the view a new selection model, so this connection can be made only after
    // it.
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this, &PathsPage::folderListChanged);
    // The stored folder is emptied as it is handed over, since it is needed for the first move
    // alone.
    if (!m_folderToShow.isEmpty())
        moveFolderList(std::exchange(m_folderToShow, QString()));
}

// Selects a folder in the tree without counting as an edit by the user. Before the tree exists the
// last folder asked for is kept. A blank path, or one that is not a folder, changes nothing.
void PathsPage::moveFolderList(const QString &folder)
{
    if (!m_folders) {
        m_folderToShow = folder; // shown once the tree is made
        return;
    }
    const QString path = QDir::fromNativeSeparators(folder.trimmed());
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return; // a folder that cannot be shown leaves the list where it was
    // The model is asked with a cleaned absolute path, so a relative path or one with dots in it
    // leads to the right entry.
    const QModelIndex index = m_folders->index(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!index.isValid())
        return;
    // Selecting the index runs folderListChanged() before setCurrentIndex() returns, so the flag
    // has to cover that call and be lowered directly after it.
    m_movingList = true;
    m_folderTree->setCurrentIndex(index);
    m_folderTree->scrollTo(index);
    m_movingList = false;
}

// Refills the program list for the folder now selected: on Windows the files ending in .exe,
// elsewhere the files with execute permission.
void PathsPage::folderListChanged()
{
    if (!m_folders)
        return;
    const QString folder = m_folders->filePath(m_folderTree->currentIndex());
    m_fileList->clear();
#ifdef Q_OS_WIN
    const QStringList files = QDir(folder).entryList({u"*.exe"_qs}, QDir::Files, QDir::Name | QDir::IgnoreCase);
#else
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
#endif
    m_fileList->addItems(files);
    if (m_option >= 3 && m_option <= 5) {
        m_folderBox->setText(QDir::toNativeSeparators(folder));
        // A folder picked by the user is an edit; one selected by moveFolderList() is not.
        if (!m_movingList)
            m_boxesEdited = true;
    }
}

// Takes the file from the list and its folder from the tree, which belong together because the
// list is refilled on each move of the tree. The values wait in the boxes until they are saved.
void PathsPage::fileClicked(QListWidgetItem *item)
{
    if (!item || !m_folders)
        return;
    m_programBox->setText(item->text());
    m_folderBox->setText(QDir::toNativeSeparators(m_folders->filePath(m_folderTree->currentIndex())));
    m_boxesEdited = true;
}

// Moves the tree to the chosen drive. A drive that cannot be read, such as one without a disc,
// sends it to the program folder instead, while the drive box keeps the choice that driveRoot()
// reports.
void PathsPage::driveChanged(int)
{
    const QString root = driveRoot();
    if (QFileInfo(root).isDir() && QFileInfo(root).isReadable())
        moveFolderList(root);
    else
        moveFolderList(m_programFolder);
}

} // namespace dovrin::setup
