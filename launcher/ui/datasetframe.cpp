/*
 * Runs the frame in which the user backs up, restores or switches the meeting data. The drive and
 * folder lists feed the file list, a clicked file fills the name box, and a change of the name
 * checks that file and sets the buttons. Activation and restore take the same first steps:
 * complete the name, refuse forbidden ones, check the format and offer a conversion. Only then do
 * they write, and the outcome leaves through activeDataChanged. The closing of the frame is
 * reported through closed.
 */
#include "launcher/ui/datasetframe.h"

#include "launcher/ui/browser.h"
#include "common/core/paths.h"
#include "common/ui/backuprefusal.h"
#include "common/db/error.h"
#include "common/db/meetingfile.h"
#include "launcher/domain/backup.h"
#include "launcher/domain/conversion.h"
#include "launcher/domain/datasets.h"
#include "launcher/domain/restore.h"
#include "launcher/ui/look.h"
#include "launcher/ui/pictures.h"
#include "common/ui/captions.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/panelkeys.h"
#include "common/ui/windowfit.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dovrin::launcher::ui {

namespace {

// Wraps its text, because the Afrikaans and English captions differ in length and share the same
// place.
QLabel *staticText(QWidget *parent, const QColor &colour, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QFont &font)
{
    auto *b = dovrin::ui::named<QPushButton>(QLatin1String(name), parent);
    b->setFont(font);
    b->setFixedSize(133, 33);
    return b;
}

/// A control that comes and goes keeps its room, so that the rest of the frame stays in place.
void keepsRoomWhenHidden(QWidget *w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

} // namespace

DataSetFrame::DataSetFrame(const QString &programFolder, Language language, QWidget *parent)
    : QFrame(parent), m_programFolder(programFolder), m_language(language)
{
    setObjectName(u"fraAktief"_qs);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    const QFont bold = face(Face::SansSerif, 9.75, true);
    const QFont large = face(Face::SansSerif, 11, true);

    m_drive = dovrin::ui::named<DriveList>(u"drvRug"_qs, this);
    m_folders = dovrin::ui::named<FolderList>(u"dirRug"_qs, this);
    m_files = dovrin::ui::named<FileList>(u"filRug"_qs, this);
    m_drive->setFixedWidth(199);
    m_folders->setFixedWidth(195);
    m_files->setFixedWidth(191);

    m_name = dovrin::ui::named<QLineEdit>(u"txtFile"_qs, this);
    m_name->setFont(bold);
    // The filter notices when the box loses focus, which is when the .mdb ending is added; adding
    // it while the user types would get in the way.
    m_name->installEventFilter(this);
    m_nameLabel = staticText(this, kBlue, bold);
    m_nameLabel->setBuddy(m_name);

    m_switchFrame = dovrin::ui::named<QGroupBox>(u"Frame2"_qs, this);
    m_switchFrame->setFont(large);
    // The selector names this one box, so the red stays on its title and does not spread to the
    // buttons and notes inside it.
    m_switchFrame->setStyleSheet(u"QGroupBox#Frame2 { color: red; }"_qs);
    m_activate = button(m_switchFrame, "cmdVoort", bold);
    m_base = button(m_switchFrame, "cmdBasis", bold);
    m_activateNote = staticText(m_switchFrame, Qt::black, large);
    m_baseNote = staticText(m_switchFrame, Qt::black, large);
    m_noBackupNote = staticText(m_switchFrame, kRed, large);
    {
        auto *cells = new QGridLayout(m_switchFrame);
        cells->setHorizontalSpacing(24);
        cells->addWidget(m_activate, 0, 0);
        cells->addWidget(m_base, 0, 1);
        cells->addWidget(m_activateNote, 1, 0);
        cells->addWidget(m_baseNote, 1, 1);
        cells->addWidget(m_noBackupNote, 0, 2, 2, 1);
        for (int c = 0; c < 3; ++c)
            cells->setColumnStretch(c, 1);
    }

    m_normal = dovrin::ui::named<QGroupBox>(u"fraNormaal"_qs, this);
    m_normal->setFont(large);
    keepsRoomWhenHidden(m_normal);
    m_backup = button(m_normal, "cmdARug", bold);
    m_restore = button(m_normal, "cmdATerug", bold);
    m_backupNote = staticText(m_normal, Qt::black, large);
    m_restoreNote = staticText(m_normal, kRed, large);
    {
        auto *cells = new QGridLayout(m_normal);
        cells->setHorizontalSpacing(24);
        cells->addWidget(m_backup, 0, 0);
        cells->addWidget(m_restore, 0, 1);
        cells->addWidget(m_backupNote, 1, 0);
        cells->addWidget(m_restoreNote, 1, 1);
        for (int c = 0; c < 2; ++c)
            cells->setColumnStretch(c, 1);
    }

    m_tables = dovrin::ui::named<QProgressBar>(u"PbarUpg1"_qs, this);
    m_rows = dovrin::ui::named<QProgressBar>(u"PbarUpg2"_qs, this);
    // The bars appear only while a restore runs. restoreBackup() sets their ranges before it shows
    // them.
    for (QProgressBar *bar : {m_tables, m_rows}) {
        bar->setTextVisible(false);
        bar->setFixedHeight(17);
        keepsRoomWhenHidden(bar);
        bar->hide();
    }
    m_cancel = button(this, "cmdAKans", bold);

    m_currentLabel = staticText(this, Qt::black, bold);
    m_currentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_h1 = staticText(this, Qt::black, bold);
    m_h2 = staticText(this, Qt::black, bold);
    m_h3 = staticText(this, Qt::black, bold);
    m_h1->setObjectName(u"lblH1"_qs);
    m_h2->setObjectName(u"lblH2"_qs);
    m_h3->setObjectName(u"lblH3"_qs);
    for (QLabel *h : {m_h1, m_h2, m_h3}) {
        // Stands in until open() fills in the date, the meeting and the venue.
        h->setText(u"xxxx"_qs);
        dovrin::ui::showsData(h);
    }
    m_useNote = staticText(this, kRed, bold);
    m_checkLabel = staticText(this, kBlue, face(Face::SansSerif, 9));
    m_checkLabel->setObjectName(u"lblDat"_qs);
    m_checkLabel->setWordWrap(false);
    dovrin::ui::showsData(m_checkLabel);
    keepsRoomWhenHidden(m_checkLabel);
    m_checkLabel->hide();
    m_temporaryNote = staticText(this, kRed, bold);
    m_temporaryNote->setObjectName(u"lblTydelik"_qs);
    keepsRoomWhenHidden(m_temporaryNote);
    m_temporaryNote->hide();

    auto *picture = new QLabel(this);
    picture->setFixedSize(167, 110);
    picture->setPixmap(QPixmap::fromImage(drawPicture(Picture::DataSets, picture->size())));

    // The lists on the left, the name and the actions on the right; the lists take the height.
    auto *folders = new QVBoxLayout;
    folders->setSpacing(8);
    folders->addWidget(m_drive);
    folders->addWidget(m_folders, 1);
    auto *lists = new QHBoxLayout;
    lists->setSpacing(34);
    lists->addLayout(folders);
    lists->addWidget(m_files);
    auto *left = new QVBoxLayout;
    left->addLayout(lists, 1);
    left->addWidget(m_checkLabel);
    left->addWidget(m_temporaryNote);
    left->addSpacing(20);

    auto *bars = new QVBoxLayout;
    bars->addWidget(m_normal);
    bars->addWidget(m_tables);
    bars->addWidget(m_rows);
    auto *pictureAndCancel = new QVBoxLayout;
    pictureAndCancel->addWidget(picture, 0, Qt::AlignRight);
    pictureAndCancel->addStretch(1);
    pictureAndCancel->addWidget(m_cancel, 0, Qt::AlignLeft);
    auto *actions = new QHBoxLayout;
    actions->addLayout(bars, 1);
    actions->addSpacing(20);
    actions->addLayout(pictureAndCancel);
    auto *current = new QGridLayout;
    current->addWidget(m_currentLabel, 0, 0);
    current->addWidget(m_useNote, 1, 0, 2, 1);
    current->addWidget(m_h1, 0, 1);
    current->addWidget(m_h2, 1, 1);
    current->addWidget(m_h3, 2, 1);
    current->setColumnStretch(0, 1);
    current->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(m_name);
    right->addWidget(m_nameLabel);
    right->addSpacing(12);
    right->addWidget(m_switchFrame);
    right->addLayout(actions);
    right->addSpacing(12);
    right->addLayout(current);
    right->addStretch(1);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(10, 16, 10, 10);
    columns->setSpacing(30);
    columns->addLayout(left);
    columns->addLayout(right, 1);

    connect(m_drive, &DriveList::driveChosen, this, [this](const QString &root) {
        // A drive that cannot be opened falls back to the program folder. setPath() emits no
        // pathChanged, so the file list has to be set here as well.
        if (!m_folders->setPath(root))
            m_folders->setPath(m_programFolder);
        m_files->setFolder(m_folders->path());
    });
    connect(m_folders, &FolderList::pathChanged, this, [this](const QString &path) { m_files->setFolder(path); });
    // Every pick is checked, also of the name the box already holds: the file may have been made
    // or changed since that name was last checked.
    connect(m_files, &FileList::fileClicked, this, [this](const QString &name) {
        // QLineEdit emits no textChanged when the text stays the same, so a second click on the
        // same file would go unchecked without the direct call.
        if (m_name->text() == name)
            checkChosenBackup();
        else
            m_name->setText(name);
    });
    // textChanged is also raised by setText(), so names set from code, by showChosen() or
    // ensureMdbExtension(), go through the same check as typed ones.
    connect(m_name, &QLineEdit::textChanged, this, &DataSetFrame::checkChosenBackup);
    connect(m_backup, &QPushButton::clicked, this, &DataSetFrame::makeBackup);
    connect(m_restore, &QPushButton::clicked, this, &DataSetFrame::restoreBackup);
    connect(m_activate, &QPushButton::clicked, this, &DataSetFrame::activateDataSet);
    connect(m_base, &QPushButton::clicked, this, &DataSetFrame::returnToBaseData);
    connect(m_cancel, &QPushButton::clicked, this, &DataSetFrame::cancel);
    dovrin::ui::holdKeys(this, {.cancel = m_cancel});

    // Each pair starts with the widget that ended the pair before. Qt builds the chain step by
    // step, so the calls have to stay in this order.
    setTabOrder(m_drive, m_folders);
    setTabOrder(m_folders, m_files);
    setTabOrder(m_files, m_name);
    setTabOrder(m_name, m_activate);
    setTabOrder(m_activate, m_base);
    setTabOrder(m_base, m_backup);
    setTabOrder(m_backup, m_restore);
    setTabOrder(m_restore, m_cancel);
    // Comes last because it touches nearly every widget made above, and showCheck() with them.
    retranslate();
}

void DataSetFrame::setLanguage(Language language)
{
    m_language = language;
    retranslate();
}

void DataSetFrame::retranslate()
{
    // The letter after & is the button's shortcut and has to be unique within each language. The
    // English Backup uses k because Base data already has b.
    dovrin::ui::setCaptions(
        m_language,
        {
            {m_nameLabel, u"Naam van die rugsteun wat die byeenkoms identifiseer moet hier wys of getik word.",
             u"Name of the backup to identify the meeting must be typed here."},
            {m_switchFrame, u" Slegs Netwerk of gedeelde data gebruik", u" Only Network or shared data use"},
            {m_activate, u"&Aktiveer", u"&Activate"},
            {m_base, u"&Basis data", u"&Base data"},
            {m_activateNote, u"Begin tydelike gebruik van data", u"Start using shared data"},
            {m_baseNote, u"Eindig en keer terug na hoof data", u"Return to normal data usage"},
            {m_noBackupNote, u"Geen rugsteun kan gemaak word as u nie in die basis data werk nie!!",
             u"No backup can be made if you are not working in the base area!"},
            {m_normal, u" Normale gebruik", u" Normal use"},
            {m_backup, u"&Rugsteun", u"Bac&kup"},
            {m_restore, u"&Terugplaas", u"&Restore"},
            {m_backupNote, u"Maak 'n kopie van die data", u"Make a copy of the current data"},
            {m_restoreNote, u"Plaas 'n kopie terug. Huidige gaan verlore", u"Restore previous. Current data is lost"},
            {m_cancel, u"&Kanselleer", u"&Cancel"},
            {m_currentLabel, u"Huidige data:", u"Current data:"},
            {m_useNote,
             u"Gebruik hierdie inligting om 'n bestaande rugsteun te kies of om die naam van 'n nuwe "
             u"rugsteun saam te stel",
             u"Use this information to identify the current information"},
            {m_temporaryNote,
             u"U werk tans in die tydelike area ('n rugsteun is aktief). Onthou om terug te keer na die "
             u"hoof data",
             u"You are working in a temporary area (a backup is active). Remember to return to the "
             u"base data."},
        });
    m_drive->setAccessibleName(t(u"Dryf", u"Drive"));
    m_folders->setAccessibleName(t(u"Gidse", u"Folders"));
    m_files->setAccessibleName(t(u"Lêers", u"Files"));
    // The check line is worded in one language when it is shown, so it has to be built again after
    // a change of language.
    showCheck();
}

// FolderList keeps its path without a closing separator, so the separator is added here, in one
// place for all the actions.
QString DataSetFrame::chosenFolder() const { return withClosingSeparator(m_folders->path()); }

// The folder is settled first, fallback included. The drive and file lists then follow
// m_folders->path() and not the argument, so the three agree even when the requested folder does
// not exist.
void DataSetFrame::browseTo(const QString &folder)
{
    if (!m_folders->setPath(folder))
        m_folders->setPath(m_programFolder);
    m_drive->showDriveOf(m_folders->path());
    m_files->setFolder(m_folders->path());
}

// The folder has to come first: setting the name starts the check, which looks for that name in
// the folder shown at that moment.
void DataSetFrame::showChosen(const QString &folder, const QString &name)
{
    browseTo(folder);
    m_name->setText(name);
}

// Backup and restore are offered on the base data only. Hiding the box also hides the two buttons
// in it, while its room in the layout stays.
void DataSetFrame::setWorkArea(WorkArea area) { m_normal->setVisible(area == WorkArea::Base); }

void DataSetFrame::open(const QString &date, const QString &meeting, const QString &venue)
{
    // A backup folder that is not there yet is made; when it cannot be, the program folder is shown.
    QDir().mkpath(m_defaultBackupFolder);
    browseTo(m_defaultBackupFolder);
    m_h1->setText(date);
    m_h2->setText(meeting);
    m_h3->setText(venue);
    show();
    // Brings the frame in front of its siblings, which could otherwise cover it.
    raise();
}

void DataSetFrame::cancel() { hideFrame(); }

// Cancel, the switches, and a finished or abandoned backup or restore all leave through here, so
// whoever listens to closed hears of each of them.
void DataSetFrame::hideFrame()
{
    hide();
    emit closed();
}

// Shows the result of the last check from m_checkShown and m_checkSummary without opening the file
// again, which lets retranslate() call it freely. m_checkSummary has a meaning only in the Summary
// state.
void DataSetFrame::showCheck()
{
    switch (m_checkShown) {
    case CheckShown::Nothing: m_checkLabel->hide(); return;
    case CheckShown::Summary: m_checkLabel->setText(m_checkSummary); break;
    case CheckShown::NotMeetingData:
        m_checkLabel->setText(t(u"Hierdie Is nie byeenkoms data nie.", u"This is not meeting data."));
        break;
    }
    m_checkLabel->show();
}

void DataSetFrame::checkChosenBackup()
{
    // Until m_formReady is set, a change of the name reads no file and leaves the buttons and the
    // check line as they are.
    if (!m_formReady)
        return;
    // A name the activation would refuse (outside the folder, one of the suite's own files) is not opened
    // at all, and its buttons say why when pressed; the rest are opened without the create flag, so a
    // typed name never makes a file.
    const QString folder = chosenFolder();
    if (checkDataSetName(m_programFolder, folder, m_name->text()) != NameRefusal::None) {
        m_activate->setEnabled(true);
        m_restore->setEnabled(true);
        m_checkShown = CheckShown::Nothing;
        showCheck();
        return;
    }
    // Without a readable summary, activation and restore are switched off. The backup button is
    // left alone, because the name of a new backup does not lead to a file yet.
    const auto summary = readMeetingSummary(chosenFile(folder, m_name->text()));
    m_activate->setEnabled(summary.has_value());
    m_restore->setEnabled(summary.has_value());
    if (summary) {
        m_checkShown = CheckShown::Summary;
        // Kept as finished text, since it holds data from the file and needs no translation.
        m_checkSummary = summary->date + u", "_qs + summary->venue + u", "_qs + summary->meeting;
    } else {
        m_checkShown = CheckShown::NotMeetingData;
    }
    showCheck();
}

// The actions call this too, so they do not depend on the box having lost focus first. When the
// name does change, setText() starts a new check of the completed name; when it does not, the text
// and the cursor are left alone.
void DataSetFrame::ensureMdbExtension()
{
    const QString extended = withMdbExtension(m_name->text());
    if (extended != m_name->text())
        m_name->setText(extended);
}

bool DataSetFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name && event->type() == QEvent::FocusOut)
        ensureMdbExtension();
    // The event is passed on and not consumed, so the box still handles its own loss of focus.
    return QFrame::eventFilter(watched, event);
}

// A refused name or a failed backup leaves the frame open, so that the user can choose again.
// Success and a declined replacement close it.
void DataSetFrame::makeBackup()
{
    ensureMdbExtension();
    const QString folder = chosenFolder();
    const QString name = m_name->text();
    // Asked before anything is written. It gives both the reason for a refusal and whether a file
    // is already there to be replaced.
    const BackupTarget target = backupTarget(m_programFolder, folder, name);
    switch (target.refusal) {
    // Neither value is a reason to refuse the name, so both go on to the question and the backup.
    case BackupOutcome::Done:
    case BackupOutcome::Failed: break;
    case BackupOutcome::BadName:
        dovrin::ui::warn(this, m_language,
                         t(u"Tik 'n naam vir die rugsteun sonder gidse daarin.",
                           u"Type a name for the backup without folders in it."));
        return;
    case BackupOutcome::NameTooLong:
        // Said apart from a bad name: a long name has no folder in it to take out.
        dovrin::ui::warn(this, m_language, dovrin::ui::backupNameTooLong(m_language));
        return;
    case BackupOutcome::BaseFile:
        dovrin::ui::warn(
            this, m_language,
            t(u"Die rugsteun kan nie oor die basis data self geskryf word nie. Kies 'n ander naam of gids.",
              u"The backup cannot be written over the base data itself. Choose another name or folder."));
        return;
    case BackupOutcome::SuiteFile:
        dovrin::ui::warn(
            this, m_language,
            t(u"Die rugsteun kan nie oor een van die program se eie lêers geskryf word nie. Kies 'n ander naam.",
              u"The backup cannot be written over one of the program's own files. Choose another name."));
        return;
    case BackupOutcome::FolderMissing:
        dovrin::ui::warn(this, m_language, t(u"Die gids bestaan nie:\n", u"The folder does not exist:\n") + folder);
        return;
    }
    if (target.exists
        && !dovrin::ui::askYesNo(
            this, m_language,
            t(u"Die rugsteun bestaan reeds, moet dit vervang word?", u"The backup exists, must it be replaced?"),
            t(u"Bestaande data", u"Existing data"), false)) {
        // Nothing has been written at this point, so the existing backup stays as it was.
        hideFrame();
        return;
    }
    // The namespace is needed: inside this class the plain name means the member function, which
    // takes no arguments.
    const BackupResult result = launcher::makeBackup(m_programFolder, folder, name);
    if (result.outcome != BackupOutcome::Done) {
        dovrin::ui::warn(this, m_language,
                         t(u"Die rugsteun kon nie gemaak word nie; 'n bestaande rugsteun is onveranderd.\n",
                           u"The backup could not be made; an existing backup is unchanged.\n")
                             + result.target + u"\n\n"_qs + result.detail);
        return;
    }
    dovrin::ui::inform(
        this, m_language,
        t(u"Rugsteun was suksesvol: %1", u"Backup completed: %1").arg(QDir::toNativeSeparators(result.target)),
        t(u"Suksesvol", u"Backup"));
    // The name now names meeting data: the frame says so when it opens again.
    checkChosenBackup();
    hideFrame();
}

// Deals with a data set that did not pass the format check. It never goes on with the activation
// or restore itself: each path ends by closing the frame, and a converted data set is saved under
// a name of its own, which the user then has to choose.
void DataSetFrame::offerConversion(const QString &source, int state, bool forRestore)
{
    if (state == kNothingProved) {
        // Nothing to convert: the file is missing, or is not a SQLite meeting file (an Access file, say).
        const bool exists = QFileInfo::exists(source);
        // The error is built here and not thrown, only to have showError() word it. The kind
        // depends on whether the file exists, so a mistyped name is not reported as a file with
        // the wrong content.
        dovrin::ui::showError(
            this, m_language,
            db::Error(exists ? db::ErrorKind::NotMeetingData : db::ErrorKind::FileMissing, source, {}, {}));
        hideFrame();
        return;
    }
    if (dovrin::ui::askYesNo(this, m_language,
                             t(u"Die data is ou formaat. Moet dit omgeskakel word?",
                               u"The data is old format. Must it be converted?"))) {
        const ConversionResult r = convertOldDataSet(m_programFolder, source, state);
        // Both states count as success, and savedAs is then shown. Any other state is reported as
        // a problem, with the detail added when there is one.
        if (r.state == kConverted || r.state == kWorkCopyComplete)
            dovrin::ui::inform(
                this, m_language,
                t(u"Oorplasing was gedoen en omskakeling is gestoor as ", u"Conversion completed and saved as ")
                    + QDir::toNativeSeparators(r.savedAs) + u'.');
        else
            dovrin::ui::inform(this, m_language,
                               (forRestore ? t(u"Daar was 'n probleem en geen opgradering is gedoen nie.",
                                               u"An error prevented the conversion.")
                                           : t(u"Daar was 'n probleem en geen opgradering is gedoen nie.",
                                               u"Conversion terminated due to an error."))
                                   + (r.detail.isEmpty() ? QString() : u"\n\n"_qs + r.detail));
    }
    dovrin::ui::inform(
        this, m_language,
        forRestore
            ? t(u"Die aktivering moet nou herhaal word.", u"The activation action must now be repeated.")
            : t(u"Die aktivering moet nou herhaal word.", u"The activation must be repeated with the new format."));
    hideFrame();
}

// False means that the user has already been told why, so callers just return. The frame stays
// open for another name.
bool DataSetFrame::nameAccepted(const QString &folder, const QString &name, bool forRestore)
{
    // A refused file is named for what was asked of it: the restore or the activation.
    struct Refusal {
        const char16_t *restoreAf, *restoreEn, *activateAf, *activateEn;
    };
    const auto refused = [&](const Refusal &r) {
        return forRestore ? t(r.restoreAf, r.restoreEn) : t(r.activateAf, r.activateEn);
    };
    QString text;
    switch (checkDataSetName(m_programFolder, folder, name)) {
    // The only way to true. The other cases set `text` and fall through to the one warning at the
    // end.
    case NameRefusal::None: return true;
    case NameRefusal::BadName:
        text = t(u"Tik die naam van 'n lêer in die gekose gids, sonder gidse daarin.",
                 u"Type the name of a file in the chosen folder, without folders in it.");
        break;
    case NameRefusal::BaseFile:
        text = refused({u"Die basis data kan nie op homself teruggeplaas word nie. Kies 'n rugsteun.",
                        u"The base data cannot be restored onto itself. Choose a backup.",
                        u"Die basis data kan nie as rugsteun geaktiveer word nie. Kies 'n rugsteun.",
                        u"The base data cannot be activated as a backup. Choose a backup."});
        break;
    case NameRefusal::SuiteFile:
        text = refused({u"Een van die program se eie lêers kan nie teruggeplaas word nie. Kies 'n rugsteun.",
                        u"One of the program's own files cannot be restored. Choose a backup.",
                        u"Een van die program se eie lêers kan nie geaktiveer word nie. Kies 'n rugsteun.",
                        u"One of the program's own files cannot be activated. Choose a backup."});
        break;
    }
    // The path is added because a refusal can depend on the folder as much as on the name. The
    // name is trimmed to show the file that was meant.
    dovrin::ui::warn(this, m_language, text + u"\n"_qs + QDir::toNativeSeparators(joinPath(folder, name.trimmed())));
    return false;
}

// Passes the new state to the listeners. The box and the note are updated only after a switch; a
// restore is started from the box that belongs to the base area and ends there, so it leaves them
// as they are.
void DataSetFrame::announce(const ActiveData &active, bool afterRestore)
{
    if (!afterRestore) {
        m_normal->setVisible(active.area == WorkArea::Base);
        m_temporaryNote->setVisible(active.area == WorkArea::Temporary);
    }
    emit activeDataChanged(active, afterRestore);
}

// The name and the format are checked before the pointer changes, so a refused or old file leaves
// the active data as it was.
void DataSetFrame::activateDataSet()
{
    ensureMdbExtension();
    const QString folder = chosenFolder();
    const QString name = m_name->text().trimmed();
    if (!nameAccepted(folder, name, false))
        return;
    const QString source = chosenFile(folder, name);
    const FormatCheck check = checkDataSetFormat(source);
    if (!check.current()) {
        offerConversion(source, check.state, false);
        return;
    }
    // Hiding first means that closed is emitted before activeDataChanged; listeners have to cope
    // with that order.
    hideFrame();
    // pointAtDataSet() runs before announce(). If it throws, announce() is not reached, so the
    // listeners hear only of a pointer that was stored.
    dovrin::ui::guardedWrite(this, m_language, [&] { announce(pointAtDataSet(m_programFolder, folder, name), false); });
}

// Uses neither the name box nor the format check, so it works whatever file is chosen and whatever
// state the lists are in.
void DataSetFrame::returnToBaseData()
{
    hideFrame();
    dovrin::ui::guardedWrite(this, m_language, [this] { announce(pointAtBaseData(m_programFolder), false); });
}

bool DataSetFrame::confirmRestore(const QString &source)
{
    const QString base = findInFolder(m_programFolder, u"Kvd00.mdb"_qs);
    // A file without a readable summary, or with an empty date, is shown as "None", so the
    // question can still be asked.
    const auto dateOf = [this](const QString &file) {
        const auto summary = readMeetingSummary(file);
        return summary && !summary->date.isEmpty() ? summary->date : t(u"Geen", u"None");
    };
    // The arg() call with four strings replaces the markers in a single pass. With chained calls,
    // a path containing text such as "%2" would be taken for a marker and filled in.
    const QString text =
        t(u"Die basis data word oorskryf en gaan verlore:\n%1 (byeenkoms van %2)\n\nDit word vervang met die rugsteun:\n%3 "
          u"(byeenkoms van %4)\n\nMoet die rugsteun teruggeplaas word?",
          u"The base data is overwritten and lost:\n%1 (meeting of %2)\n\nIt is replaced with the backup:\n%3 (meeting of "
          u"%4)\n\nMust the backup be restored?")
            .arg(QDir::toNativeSeparators(base), dateOf(base), QDir::toNativeSeparators(source), dateOf(source));
    return dovrin::ui::askYesNo(this, m_language, text, t(u"Terugplaas", u"Restore"), false);
}

// The restore overwrites the base data, so the name, the format and the user's consent all come
// before the first write. A refused name or a "no" leaves the frame open; an unsuitable format
// closes it through offerConversion().
void DataSetFrame::restoreBackup()
{
    ensureMdbExtension();
    if (!nameAccepted(chosenFolder(), m_name->text(), true))
        return;
    const QString source = chosenFile(chosenFolder(), m_name->text());
    const FormatCheck check = checkDataSetFormat(source);
    if (!check.current()) {
        offerConversion(source, check.state, true);
        return;
    }
    if (!confirmRestore(source))
        return;

    m_tables->setRange(0, 14);
    // Only the lower end is fixed here. The upper end comes from the second callback, because the
    // number of rows is not known in advance.
    m_rows->setMinimum(0);
    m_tables->show();
    m_rows->show();
    // The order of the callbacks matters: table counter, number of rows, position within the rows.
    // They reach the bars through `this`.
    CarryProgress progress{[this](int counter) { m_tables->setValue(counter); },
                           [this](int rows) { m_rows->setMaximum(rows); },
                           [this](int position) { m_rows->setValue(position); }};
    // `progress` is a local passed by address, so it may be used only until this call returns.
    const RestoreResult result = restoreTablesFromBackup(m_programFolder, source, &progress);
    // The bars go before the outcome is looked at, so they disappear after a failure as well as
    // after a success, and before a message opens.
    m_tables->hide();
    m_rows->hide();
    if (result.outcome != RestoreOutcome::Done) {
        dovrin::ui::warn(this, m_language,
                         t(u"Die terugplasing het misluk. Die basis data is onveranderd.",
                           u"The restore failed. The base data is unchanged.")
                             + (result.detail.isEmpty() ? QString() : u"\n\n"_qs + result.detail));
        hideFrame();
        return;
    }
    dovrin::ui::inform(this, m_language, t(u"Terugplasing was suksesvol.", u"Restore completed."),
                       t(u"Terugplasing", u"Restore"));
    hideFrame();
    // The pointer is set to the base file after the restore, so the data just put back is also the
    // data in use. The `true` tells the listeners that the content was replaced and not merely
    // switched.
    dovrin::ui::guardedWrite(this, m_language, [this] { announce(pointAtBaseData(m_programFolder), true); });
}

} // namespace dovrin::launcher::ui
