/*
 * Runs the launcher's main window: it starts the modules and other sports' programs and shows
 * which meeting file is active. activate() reloads everything from disk into members, and
 * retranslate() and renderState() turn those members into texts, colours and captions. Handlers
 * therefore change the members first and render afterwards. The own-data and data-set frames lie
 * over the main panel and return to it through their closed() signals. Programs are started
 * through runStart(), whose callback rereads the meeting summary when a program ends.
 */
#include "launcher/ui/mainform.h"

#include "launcher/ui/datasetframe.h"
#include "common/db/meetingfile.h"
#include "common/db/filecopy.h"
#include "launcher/domain/owner.h"
#include "launcher/ui/helpwindow.h"
#include "launcher/ui/look.h"
#include "common/meet/folderpaths.h"
#include "launcher/ui/owndataframe.h"
#include "launcher/ui/pictures.h"
#include "launcher/ui/texts.h"
#include "common/ui/messages.h"
#include "common/ui/formkeys.h"
#include "common/ui/panelkeys.h"
#include "common/ui/unsavedwork.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace dovrin::launcher::ui {

namespace {

// Gives a fragment that renderState() puts between brackets in the status line, hence no capital
// and no full stop. Kinds without a text of their own fall to the default.
QString errorReason(db::ErrorKind kind, Language l)
{
    switch (kind) {
    case db::ErrorKind::FileMissing: return tr(l, u"die lêer bestaan nie", u"the file does not exist");
    case db::ErrorKind::NotMeetingData: return tr(l, u"die lêer is beskadig", u"the file is damaged");
    case db::ErrorKind::TableMissing:
    case db::ErrorKind::FieldMissing: return tr(l, u"'n tabel of veld ontbreek", u"a table or field is missing");
    case db::ErrorKind::Locked: return tr(l, u"'n ander program hou dit besig", u"another program holds it");
    default: return tr(l, u"dit kan nie gelees word nie", u"it cannot be read");
    }
}

// An empty result means that there is no fault; renderState() decides by that emptiness whether
// the red line or the temporary path is shown.
QString summaryFaultText(SummaryFault fault, Language l)
{
    switch (fault) {
    case SummaryFault::None: return {};
    case SummaryFault::FolderMissing: return tr(l, u"die gids bestaan nie", u"the folder does not exist");
    case SummaryFault::FileMissing: return tr(l, u"die lêer bestaan nie", u"the file does not exist");
    case SummaryFault::NotReadable: return tr(l, u"die lêer kan nie gelees word nie", u"the file cannot be read");
    case SummaryFault::NotMeetingData:
        return tr(l, u"dit is nie leesbare byeenkomsdata nie", u"it is not readable meeting data");
    case SummaryFault::Locked: return tr(l, u"'n ander program hou dit besig", u"another program holds it");
    case SummaryFault::NoSettings:
        return tr(l, u"dit het geen byeenkomsinstellings nie", u"it holds no meeting settings");
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case. This
    // return serves values outside the enumeration.
    return {};
}

// px() rounds to the nearest pixel: (15885 + 7) / 15 gives 1059, and the height below gives (9600
// + 7) / 15 = 640.
constexpr int kFormWidth = px(15885);
constexpr int kFormHeight = px(9600);
// Already in pixels, not twips. It ends at y = 584, which leaves the strip below free for the
// status line and the Einde button, whose top is at 640 - 46 = 594.
const QRect kBody(9, 44, 1040, 540);

struct Caption {
    const char16_t *af, *en;
};
// The module buttons, in order.
const Caption kModuleCaptions[] = {
    {u"&Ander Sport", u"&Other Sport"}, {u"&Instel", u"&Settings"}, {u"&Program", u"&Program"}, {u"&Spanne", u"&Teams"},
    {u"&Byeenkoms", u"&Meeting"},       {u"&Verslae", u"&Reports"}, {u"&Nuts", u"&Utilities"},  {u"&Tabel", u"Ta&ble"},
};
// The other-sport buttons as the form gives them; Prog rows replace them.
const Caption kSportCaptions[] = {
    {u"Padwedlope", u"Road Racing"}, {u"Swem", u"Swimming"},   {u"Krieket", u"Cricket"},   {u"Rugby", u"Rugby"},
    {u"Toekoms ", u"Soccer"},        {u"Toekoms ", u"Tennis"}, {u"Toekoms ", u"Hockey"},   {u"Toekoms ", u"Netball"},
    {u"Toekoms ", u"Chess"},         {u"Toekoms ", u"Rules"},  {u"Toekoms ", u"Training"}, {u"Vizedevu", u"Athletics"},
};

// A null name leaves the label without an object name. The parent owns the label.
QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *l = new QLabel(parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *b = placed<QPushButton>(parent, name, geometry);
    b->setFont(font);
    return b;
}

/// `caption` with a mnemonic on its first letter not in `taken` (which then holds it too); a
/// caption whose letters are all taken stays without one. A "&" of the caption shows as typed.
QString withMnemonic(const QString &caption, QString &taken)
{
    // A button reads "&&" as a plain ampersand, so those of the caption are doubled before the
    // mnemonic's single one goes in.
    QString plain = caption;
    plain.replace(u'&', u"&&"_qs);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i].toLower();
        // Steps over the second half of a doubled pair together with the loop's own increment, so
        // that the mnemonic is not put between the two.
        if (plain[i] == u'&') {
            ++i;
            continue;
        }
        // The comparison is in lower case, so `taken` must be seeded in lower case. Example: with
        // "xh" taken, "Road Racing" becomes "&Road Racing" and adds r; a later "Rugby" finds r
        // taken and becomes "R&ugby".
        if (c.isLetterOrNumber() && !taken.contains(c)) {
            taken += c;
            return plain.left(i) + u'&' + plain.mid(i);
        }
    }
    return plain;
}

} // namespace

// Builds all widgets once, with both frames and the help window hidden. The program list and the
// meeting summary are not read here but in activate(), so until then the sport buttons carry the
// built-in captions.
MainForm::MainForm(const QString &programFolder, Language language, const QString &ownerName, QWidget *parent)
    : BilingualForm(language, parent), m_programFolder(programFolder), m_ownerName(ownerName)
{
    setFixedSize(kFormWidth, kFormHeight);
    const QFont bold = face(Face::SansSerif, 9.75, true);
    const QFont buttonFont = face(Face::SansSerif, 11, true);
    const QFont edition = face(Face::Calibri, 14.25, true, true);

    m_owner = label(this, "lblOwner", QRect(0, 6, kFormWidth, 32), face(Face::TimesRoman, 14.25, true));
    m_owner->setAlignment(Qt::AlignCenter);
    m_end = pushButton(this, u"cmdEnd(10)"_qs, QRect(kFormWidth - 140, kFormHeight - 46, 130, 36), buttonFont);
    connect(m_end, &QPushButton::clicked, this, &MainForm::requestEnd);

    // The main panel; the own-data and data-set frames lie in the same place.
    m_main = new QFrame(this);
    m_main->setObjectName(u"fraHoof"_qs);
    m_main->setFrameShape(QFrame::StyledPanel);
    m_main->setAutoFillBackground(true);
    m_main->setGeometry(kBody);

    m_modules = placed<QWidget>(m_main, u"fraIns1"_qs, QRect(16, 16, 460, 320));
    for (int i = 1; i <= 7; ++i) {
        // Buttons 1 to 4 fill the left column and 5 to 7 the right: 4 gives column 0, row 3, and 5
        // gives column 1, row 0. Button 0 takes the place left free at column 1, row 3.
        const int column = i <= 4 ? 0 : 1, row = i <= 4 ? i - 1 : i - 5;
        m_moduleButtons[size_t(i)] =
            pushButton(m_modules, u"cmdTaal(%1)"_qs.arg(i), QRect(column * 235, row * 54, 215, 44), buttonFont);
    }
    m_moduleButtons[0] = pushButton(m_modules, u"cmdTaal(0)"_qs, QRect(235, 3 * 54, 215, 44), buttonFont);
    m_ownDataButton = pushButton(m_modules, u"cmdHelp"_qs, QRect(0, 250, 140, 40), bold);
    m_languageButton = pushButton(m_modules, u"cmdAE"_qs, QRect(155, 250, 140, 40), bold);
    m_activateButton = pushButton(m_modules, u"cmdAktiveer"_qs, QRect(310, 250, 140, 40), bold);
    // `i` is captured by value, so each button keeps its own index; a reference would dangle after
    // the loop.
    for (int i = 0; i <= 7; ++i)
        connect(m_moduleButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { startModule(i); });
    connect(m_ownDataButton, &QPushButton::clicked, this, &MainForm::openOwnData);
    connect(m_languageButton, &QPushButton::clicked, this, &MainForm::switchLanguageAndActivate);
    connect(m_activateButton, &QPushButton::clicked, this, &MainForm::openDataSetFrame);

    // Takes the same rectangle as the module buttons. startModule() and startOtherSport() swap the
    // two by hiding one and showing the other.
    m_sports = placed<QWidget>(m_main, u"fraIns2"_qs, m_modules->geometry());
    for (int i = 0; i < kSportButtons; ++i) {
        m_sportButtons[size_t(i)] =
            pushButton(m_sports, u"cmdASport(%1)"_qs.arg(i), QRect((i / 6) * 235, (i % 6) * 54, 215, 44), buttonFont);
        connect(m_sportButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { startOtherSport(i); });
    }
    m_sports->hide();

    m_summaryFrame = placed<QGroupBox>(m_main, u"Frame1"_qs, QRect(500, 16, 524, 204));
    m_info[0] = label(m_summaryFrame, "lblInfo(0)", QRect(12, 14, 500, 24), bold);
    m_info[4] = label(m_summaryFrame, "lblInfo(4)", QRect(12, 40, 500, 22), face(Face::SansSerif, 9));
    m_dateCaption = label(m_summaryFrame, "Label3", QRect(12, 72, 110, 22), bold);
    m_meetingCaption = label(m_summaryFrame, "Label4", QRect(12, 98, 110, 22), bold);
    m_venueCaption = label(m_summaryFrame, "Label5", QRect(12, 124, 110, 22), bold);
    m_info[1] = label(m_summaryFrame, "lblInfo(1)", QRect(126, 72, 386, 22), bold);
    m_info[2] = label(m_summaryFrame, "lblInfo(2)", QRect(126, 98, 386, 22), bold);
    m_info[3] = label(m_summaryFrame, "lblInfo(3)", QRect(126, 124, 386, 22), bold);
    m_work = label(m_summaryFrame, "lblWerk", QRect(12, 160, 500, 28), face(Face::SansSerif, 12, true));
    // In the place of the temporary path, which names the same file.
    m_fault = label(m_summaryFrame, "lblFout", m_info[4]->geometry(), face(Face::SansSerif, 9, true));
    setTextColour(m_fault, kRed);
    m_fault->hide();

    m_logo = label(m_main, "imgOwn", QRect(500, 240, 220, 150), bold);
    m_logo->setAlignment(Qt::AlignCenter);
    // A QLabel has no clicked signal, so eventFilter() picks up the mouse release on the logo.
    m_logo->installEventFilter(this);
    m_picture = label(m_main, "Image4", QRect(740, 240, 130, 150), bold);
    m_picture->setPixmap(QPixmap::fromImage(drawPicture(Picture::Stopwatch, m_picture->size())));
    m_helpButton = pushButton(m_main, u"cmdHlp"_qs, QRect(900, 240, 56, 56), bold);
    m_helpButton->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    m_helpButton->setIconSize(QSize(36, 36));
    connect(m_helpButton, &QPushButton::clicked, this, &MainForm::showHelp);
    // A picture without a caption: Alt+H as its mnemonic, and F1, both named in its tool tip.
    m_helpButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_H));
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), m_main);
    connect(helpKey, &QShortcut::activated, this, &MainForm::showHelp);
    m_smallPicture = label(m_main, "Image2", QRect(900, 310, 120, 80), bold);
    m_smallPicture->setPixmap(QPixmap::fromImage(drawPicture(Picture::Podium, m_smallPicture->size())));

    m_version = label(m_main, "Label25", QRect(0, 420, kBody.width(), 28), edition);
    m_edition = label(m_main, "Label8", QRect(0, 452, kBody.width(), 56), edition);
    for (QLabel *l : {m_version, m_edition}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        setTextColour(l, kBlue);
    }

    m_status = label(this, "lblStatus", QRect(12, kFormHeight - 40, kFormWidth - 170, 24), face(Face::SansSerif, 9));
    dovrin::ui::makeStatusLine(m_status);

    m_ownData = new OwnDataFrame(programFolder, language, this);
    m_ownData->setGeometry(kBody);
    m_ownData->hide();
    // Updates the member but not the label; m_owner takes the new name at the next activate().
    // Until then runStart() hands over the old one.
    connect(m_ownData, &OwnDataFrame::ownerNameSaved, this, [this](const QString &name) { m_ownerName = name; });
    connect(m_ownData, &OwnDataFrame::closed, this, &MainForm::showMainPanel);
    auto *unsaved = new dovrin::ui::UnsavedWork(this, [this] { return this->language(); });
    unsaved->setDirtyCheck([this] { return m_ownData->hasUnsavedEdits(); });
    // Success is judged by the frame itself: edits still unsaved after save() mean that it did not
    // go through, and false is returned.
    unsaved->setSave([this] {
        m_ownData->save();
        return !m_ownData->hasUnsavedEdits();
    });
    setUnsavedWork(unsaved);

    m_dataSets = new DataSetFrame(programFolder, language, this);
    m_dataSets->setGeometry(kBody);
    m_dataSets->hide();
    connect(m_dataSets, &DataSetFrame::closed, this, &MainForm::showMainPanel);
    connect(m_dataSets, &DataSetFrame::activeDataChanged, this, &MainForm::showActiveData);

    m_help = new HelpWindow(language, this);
    // Just notes that the help was left. The reload waits until this window is activated, which
    // event() checks.
    connect(m_help, &HelpWindow::left, this, [this] { m_returnFromHelp = true; });

    m_owner->setText(m_ownerName);
    // Has to precede retranslate(), which ends in renderState() and shows the count of removed
    // files.
    removeStaleBackupFiles();
    // Einde was made first but stands last: Tab goes from the programs' buttons to Einde.
    QList<QWidget *> order;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 0})
        order << m_moduleButtons[size_t(i)];
    order << m_ownDataButton << m_languageButton << m_activateButton;
    for (QPushButton *b : m_sportButtons)
        order << b;
    order << m_helpButton << m_end;
    // setTabOrder() links two widgets at a time, so neighbouring pairs are chained through the
    // whole list; `i + 1` keeps the last pair inside it.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // Needs every widget, both frames included, because it writes to all of them.
    retranslate();
}

MainForm::~MainForm() = default;

// Sets the texts that depend on the language or the program list, passes the language on to both
// frames and finishes with renderState(). The help window is left out; showHelp() and
// switchLanguageAndActivate() see to it.
void MainForm::retranslate()
{
    setObjectName(language() == Language::Afrikaans ? u"frmAfr0"_qs : u"frmEng0"_qs);
    setWindowTitle(t(u"Dovrin Sport - Hoof Opsies", u"Dovrin Sport - Main Options"));
    m_end->setText(t(u"&Einde", u"E&xit"));
    for (size_t i = 0; i < m_moduleButtons.size(); ++i)
        m_moduleButtons[i]->setText(t(kModuleCaptions[i].af, kModuleCaptions[i].en));
    m_ownDataButton->setText(t(u"Eie &Data", u"Own &Data"));
    // The button names the language it switches to, not the present one.
    m_languageButton->setText(t(u"En&gels", u"&Afrikaans"));
    m_activateButton->setText(t(u"A&ktiveer", u"A&ctivate"));
    const bool af = language() == Language::Afrikaans;
    // The other-sport captions come from the program list: each gets the first letter still free.
    QString taken = af ? u"eh"_qs : u"xh"_qs; // Alt+H is the help button's
    // One index runs through the buttons, the rows and kSportCaptions, so the latter two need at
    // least as many entries as there are buttons.
    for (size_t i = 0; i < m_sportButtons.size(); ++i) {
        const auto &row = m_programs.sports[i];
        if (row) {
            m_sportButtons[i]->setText(withMnemonic(af ? row->afr : row->eng, taken));
            m_sportButtons[i]->setToolTip(af ? row->afrT : row->engT);
        } else {
            m_sportButtons[i]->setText(withMnemonic(t(kSportCaptions[i].af, kSportCaptions[i].en), taken));
            m_sportButtons[i]->setToolTip(QString());
        }
    }
    m_dateCaption->setText(t(u"Datum:", u"Date:"));
    m_meetingCaption->setText(t(u"Byeenkoms:", u"Meeting:"));
    m_venueCaption->setText(t(u"Baan:", u"Track:"));
    const QString logoTip = u"Om u eie logo te gebruik plaas dit in die program gids as OWN.BMP"_qs;
    m_logo->setToolTip(logoTip);
    m_smallPicture->setToolTip(logoTip);
    m_helpButton->setAccessibleName(t(u"Hulp inligting", u"Help information"));
    // Built from the accessible name set just before, and from the button's own shortcut, so a
    // changed shortcut shows here by itself.
    m_helpButton->setToolTip(m_helpButton->accessibleName() + u" ("_qs
                             + m_helpButton->shortcut().toString(QKeySequence::NativeText) + u", F1)"_qs);
    m_version->setText(versionLine(language()));
    m_edition->setText(editionLine(language()));
    m_ownData->setLanguage(language());
    m_dataSets->setLanguage(language());
    renderState();
}

// Draws from members alone and reads no file, so it can be called after any of them changes. It
// also sets the texts that depend on the language, as retranslate() relies on it for them.
void MainForm::renderState()
{
    m_info[0]->setText(t(u"Huidige aktiewe data: ", u"Current active data: "));
    const QString none = t(u"Geen", u"None");
    // The pointer to member lets one lambda serve all three fields. "Geen" or "None" appears both
    // when there is no summary and when the field is empty.
    auto orNone = [&](const QString MeetingSummary::*field) {
        return m_summary && !((*m_summary).*field).isEmpty() ? (*m_summary).*field : none;
    };
    m_info[1]->setText(orNone(&MeetingSummary::date));
    m_info[2]->setText(orNone(&MeetingSummary::meeting));
    m_info[3]->setText(orNone(&MeetingSummary::venue));
    m_info[4]->setText(QDir::toNativeSeparators(m_temporaryShown));
    const QString fault = summaryFaultText(m_summaryFault, language());
    m_fault->setText(fault.isEmpty() ? QString()
                                     : t(u"Kan nie oopmaak nie: ", u"Cannot open: ")
                             + QDir::toNativeSeparators(m_active.activePath) + u" \u2013 "_qs + fault);
    m_fault->setToolTip(m_fault->text());
    m_fault->setVisible(!fault.isEmpty());
    // The fault line and the temporary path share one rectangle, so exactly one of the two may be
    // visible.
    m_info[4]->setVisible(fault.isEmpty());
    QStringList status;
    // Tests whether a fault is stored, not its value, so an error kind numbered 0 is reported as
    // well.
    if (m_programsFault)
        status << t(u"Kvd03.mdb kan nie gelees word nie (", u"Kvd03.mdb cannot be read (")
                + errorReason(db::ErrorKind(*m_programsFault), language())
                + t(u"): die programme kan nie begin word nie.", u"): the programs cannot be started.");
    if (m_staleRemoved > 0)
        status << t(u"Ou tydelike rugsteunlêers verwyder: ", u"Stale temporary backup files removed: ")
                + QString::number(m_staleRemoved);
    dovrin::ui::showStatus(m_status, status.join(u"  "_qs));
    // A program-list fault turns the whole line red, even when it also carries the count of
    // removed files.
    setTextColour(m_status, m_programsFault ? kRed : kBlue);
    // Any area other than Base gets the warning in red.
    if (m_area == WorkArea::Base) {
        m_work->setText(t(u"U werk is in die basis area.", u"Your data is in the base area."));
        setTextColour(m_work, kBlue);
    } else {
        m_work->setText(t(u"U werk tans op 'n rugsteun!", u"You are working on a backup!"));
        setTextColour(m_work, kRed);
    }
}

// Both frames are siblings of the panel in the same place, so showing it is not enough; raise()
// puts it on top.
void MainForm::showMainPanel()
{
    m_main->show();
    m_main->raise();
}

bool MainForm::event(QEvent *event)
{
    // The flag is cleared before activate() runs, so an activation event arriving during the
    // reload, for instance after a message box, does not start it again. Without the flag,
    // activation reloads nothing here.
    if (event->type() == QEvent::WindowActivate && m_returnFromHelp) {
        m_returnFromHelp = false;
        activate();
    }
    return BilingualForm::event(event);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button counts. Returning true ends the handling of this event; all others go on to
    // the base class.
    if (watched == m_logo && event->type() == QEvent::MouseButtonRelease) {
        showLogoMessage();
        return true;
    }
    return BilingualForm::eventFilter(watched, event);
}

void MainForm::loadLogo()
{
    // A missing default logo is drawn again; a picture that cannot be read leaves the logo empty.
    ensureDummyPicture(m_programFolder);
    QPixmap logo(logoFile(m_programFolder));
    if (logo.isNull()) {
        m_logo->clear();
        return;
    }
    // Fits the picture into the label without distortion: 440 x 150 pixels become 220 x 75 in the
    // 220 x 150 label. Smaller pictures are enlarged.
    m_logo->setPixmap(logo.scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Also reads which meeting file is active. The two reads have separate try blocks, so a fault in
// the program list does not keep the active file from being found. The data-set frame is marked as
// not ready until its lists point at the new folder.
void MainForm::readProgramList()
{
    m_dataSets->setFormReady(false);
    try {
        auto programs = db::openInFolder(m_programFolder, u"Kvd03.mdb"_qs);
        // The namespace is needed because the method's own name hides the free function.
        m_programs = launcher::readProgramList(*programs);
        m_programsRead = true;
        m_programsFault.reset();
    } catch (const db::Error &e) {
        // Drops the rows of an earlier successful read, so that retranslate() goes back to the
        // built-in captions and enableProgramButtons() disables the modules.
        m_programs = {};
        m_programsRead = false;
        m_programsFault = int(e.kind());
    }
    try {
        m_active = readActiveData(m_programFolder);
    } catch (const db::Error &) {
        // Builds a value from the program folder with nothing else given, so m_active does not
        // keep the result of an earlier read.
        m_active = activeDataOf(m_programFolder, {}, {});
    }
    m_dataSets->showChosen(m_active.folder, m_active.fileName);
    m_dataSets->setFormReady(true);
}

// Reloads the window from disk and resets it to the module buttons. The order matters: the program
// list and active file come first, then the summary of that file, then the texts, and last the
// enabling of the buttons.
void MainForm::activate()
{
    m_sports->hide();
    m_modules->show();
    m_modules->raise();
    m_dataSets->hide();
    // Unsaved own data stays in front; the main panel covers any other frame.
    m_main->show();
    if (m_ownData->hasUnsavedEdits())
        m_ownData->raise();
    else {
        m_ownData->hide();
        m_main->raise();
    }

    loadLogo();
    try {
        // Set before readProgramList() marks the data-set frame as ready again.
        m_dataSets->setDefaultBackupFolder(
            meet::readFolderPaths(m_programFolder, meet::PathDefaults::None).backupFolder());
    } catch (const db::Error &) {
        m_dataSets->setDefaultBackupFolder(meet::defaultFolder(u"Backup"_qs));
    }
    m_owner->setText(m_ownerName);
    readProgramList();

    // Uses the path that readProgramList() has just put into m_active.
    readSummary(m_active.activePath);
    // Once showActiveData() has set a path, that one stays on display through later reloads.
    if (!m_temporaryWritten)
        m_temporaryShown = m_active.temporaryPath;
    m_area = m_active.area;
    m_dataSets->setWorkArea(m_area);
    // Comes after the summary, area and program rows are stored, since it renders all of them.
    retranslate();

    // This button just shows the other sports and needs no program file.
    m_moduleButtons[0]->setEnabled(true);
    enableProgramButtons();
}

// Replaces summary and fault together, so that a fault of the previous file does not linger beside
// a new summary. The caller renders.
void MainForm::readSummary(const QString &path)
{
    const SummaryRead read = readMeetingSummaryOrFault(path);
    m_summary = read.summary;
    m_summaryFault = read.fault;
}

void MainForm::removeStaleBackupFiles()
{
    // Copies left by a backup that was stopped half-way; a backup running now keeps its own.
    static const QDateTime started = QDateTime::currentDateTime();
    // The program folder is searched in any case; the backup folder is added if the folder
    // settings can be read.
    QStringList folders{m_programFolder};
    try {
        folders << meet::readFolderPaths(m_programFolder, meet::PathDefaults::None).backupFolder();
    } catch (const db::Error &) { }
    // Both entries may be the same folder, which need not be searched twice. The comparison is of
    // the text of the paths.
    folders.removeDuplicates();
    // Adds up over the folders: two files removed in one and one in the other show as 3 in the
    // status line.
    for (const QString &folder : folders)
        m_staleRemoved += int(db::removeStaleTemporaries(folder, started).size());
}

void MainForm::enableProgramButtons()
{
    // Module i belongs to button i + 1, as button 0 opens the other sports. The file names come
    // from the program list, so without it no module can be started.
    for (int i = 0; i < kModuleCount; ++i)
        m_moduleButtons[size_t(i + 1)]->setEnabled(m_programsRead
                                                   && programPresent(m_programFolder, m_programs.moduleProgram(i)));
    // These names come from otherSportProgram(), not from the list, so a list that cannot be read
    // does not disable them. Buttons from kSportPrograms on are left as they are.
    for (int i = 0; i < kSportPrograms; ++i)
        m_sportButtons[size_t(i)]->setEnabled(programPresent(m_programFolder, otherSportProgram(i)));
}

// Takes over the new active file without a full activate(). The unnamed flag, whether a restore
// caused the change, makes no difference here.
void MainForm::showActiveData(const ActiveData &active, bool)
{
    m_active = active;
    readSummary(active.activePath);
    m_temporaryShown = active.temporaryPath;
    m_temporaryWritten = true;
    m_area = active.area;
    renderState();
}

// The program may have changed the meeting's date, name or venue, so the summary is read again.
// The active file itself is taken as unchanged.
void MainForm::programEnded()
{
    readSummary(m_active.activePath);
    renderState();
}

void MainForm::startModule(int index)
{
    if (index == 0) {
        m_modules->hide();
        m_sports->show();
        m_sports->raise();
        // The focus goes on among the sports, not to whatever follows the hidden buttons.
        if (QWidget *first = dovrin::ui::firstControlOf(m_sports))
            first->setFocus(Qt::OtherFocusReason);
        dovrin::ui::showStatus(
            m_status,
            t(u"Die ander sporte se programme word gewys; die laaste knoppie gaan terug na atletiek.",
              u"The other sports' programs are shown; the last button goes back to athletics."),
            dovrin::ui::Announce::Again);
        return;
    }
    // Button 1 maps to module 0. An index outside the range does nothing.
    if (index >= 1 && index <= kModuleCount)
        runStart(m_programs.moduleProgram(index - 1), moduleLanguageCode(language()));
}

void MainForm::startOtherSport(int index)
{
    // The last button goes back to the modules and starts no program. The focus moves to the
    // button that opened the sports, since the one just pressed is now hidden.
    if (index == kSportButtons - 1) {
        m_sports->hide();
        m_modules->show();
        m_modules->raise();
        m_moduleButtons[0]->setFocus(Qt::OtherFocusReason);
        dovrin::ui::showStatus(
            m_status, t(u"Die atletiek programme word weer gewys.", u"The athletics programs are shown again."),
            dovrin::ui::Announce::Again);
        return;
    }
    // A button between the last program and the return button does nothing.
    if (index >= 0 && index < kSportPrograms)
        runStart(otherSportProgram(index), kOtherSportLanguageCode);
}

// Hands the language code and owner to startProgram() and reports each failure with its own
// message. A successful start gives no message.
void MainForm::runStart(const QString &storedName, int languageCode)
{
    // The owner is handed over as the label shows it, not as it was saved since.
    const StartResult r = startProgram(m_programFolder, storedName, db::Options{languageCode, m_owner->text()},
                                       m_starter, [form = QPointer<MainForm>(this)] {
                                           // The started program can outlive the form. The
                                           // QPointer turns null when the form is destroyed, so a
                                           // late callback does nothing.
                                           if (form)
                                               form->programEnded();
                                       });
    const QString program = QDir::toNativeSeparators(r.program);
    switch (r.outcome) {
    case StartOutcome::Started: return;
    case StartOutcome::ProgramMissing:
        dovrin::ui::warn(this, language(),
                         t(u"Die program lêer bestaan nie:\n", u"The program file does not exist:\n") + program);
        return;
    case StartOutcome::OptionsNotWritten:
        dovrin::ui::warn(this, language(),
                         t(u"Die taal en eienaar kon nie in Kvd05.mdb geskryf word nie; die program is nie begin nie.",
                           u"The language and owner could not be written to Kvd05.mdb; the program was not started.")
                             + u"\n\n"_qs + r.detail);
        return;
    case StartOutcome::StartFailed:
        dovrin::ui::warn(this, language(),
                         t(u"Die program kon nie begin word nie:\n", u"The program could not be started:\n") + program);
        return;
    }
}

// The frame is loaded with the latest saved name from m_ownerName, not with the label's text,
// which may still be the older one.
void MainForm::openOwnData()
{
    m_ownData->load(m_ownerName);
    hideMainPanelUnder(m_ownData);
}

void MainForm::hideMainPanelUnder(QWidget *frame)
{
    // A covered panel's buttons would still answer their Alt+letters.
    if (frame->isVisible())
        m_main->hide();
}

void MainForm::openDataSetFrame()
{
    // Passes on the label texts as shown, so for an empty or unread summary the frame receives
    // "Geen" or "None" rather than an empty string.
    m_dataSets->open(m_info[1]->text(), m_info[2]->text(), m_info[3]->text());
    hideMainPanelUnder(m_dataSets);
}

// A language that cannot be stored is reported, still in the old language, but the switch goes
// ahead for this session. activate() then rewrites the texts through retranslate().
void MainForm::switchLanguageAndActivate()
{
    const Language other = otherLanguage(language());
    try {
        storeLauncherLanguage(m_programFolder, other);
    } catch (const db::Error &e) {
        dovrin::ui::showError(this, language(), e,
                              t(u"Die taal vir die volgende begin kon nie gestoor word nie.",
                                u"The language for the next start could not be saved."));
    }
    setLanguage(other);
    m_help->setLanguage(other);
    activate();
}

void MainForm::showHelp()
{
    // Set before showing, so the window opens in the form's present language. raise() brings it
    // forward if it is already open behind another window.
    m_help->setLanguage(language());
    m_help->show();
    m_help->raise();
}

void MainForm::showLogoMessage()
{
    dovrin::ui::inform(this, language(),
                       t(u"U kan hierdie logo vervang met u eie logo. Sien hoe in die help inligting.",
                         u"You can replace this logo with your own logo. See how in the help file"),
                       t(u"Eie logo", u"Own logo"));
}

} // namespace dovrin::launcher::ui
