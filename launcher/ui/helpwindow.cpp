/*
 * Shows the help text in a separate window, in Afrikaans or English, with a heading, a picture and
 * a close button. The constructor builds the widgets once and ends in setLanguage(), which fills
 * in the texts and can be called again at any time to change them. Closing by the button hides the
 * window, so the same object serves the next opening. event() reports through left() that the user
 * has gone elsewhere, and MainForm uses that to refresh itself when it becomes active again.
 */
#include "launcher/ui/helpwindow.h"

#include "launcher/ui/look.h"
#include "launcher/ui/pictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace dovrin::launcher::ui {

namespace {

// The HTML is a raw literal, so quotes and line breaks stand as typed; HTML folds the line breaks
// into spaces, which means the wrapping here does not show. A closing parenthesis directly
// followed by a double quote would end the literal early.
const char16_t *const kHelpAfr = uR"(
<h3>Modules</h3>
<p>Elke knoppie begin een program van die stelsel in sy eie venster: <b>Instel</b> (byeenkoms instellings en gidse),
<b>Program</b> (program van items en rekords), <b>Spanne</b> (spanne, atlete, inskrywings en lotings),
<b>Byeenkoms</b> (uitslae tydens die byeenkoms), <b>Verslae</b>, <b>Nuts</b> (datatoetse, spankeuse, geskiedenis en
beamptes) en <b>Tabel</b> (puntetabelle). Die program open in die taal van hierdie venster en wys die eienaar se naam.
'n Knoppie is net beskikbaar as die program lêer in die program gids is.</p>
<h3>Ander Sport</h3>
<p>Wys die knoppies van die ander sportsoorte. <b>Vizedevu</b> keer terug na die atletiek modules.</p>
<h3>Eie Data</h3>
<p>Die naam en kontakbesonderhede van die skool of klub wat die stelsel gebruik. Die naam verskyn bo-aan elke
venster van die stelsel.</p>
<h3>Aktiveer: rugsteun en ander data</h3>
<p><b>Rugsteun</b> maak 'n volledige kopie van die basis data (Kvd00.mdb) onder die naam en in die gids wat u kies.
<b>Terugplaas</b> plaas 'n rugsteun terug in die basis data; die huidige data gaan verlore. Maak eers 'n rugsteun.
<b>Aktiveer</b> laat die hele stelsel tydelik met 'n ander byeenkoms lêer werk, byvoorbeeld een op 'n netwerk.
<b>Basis data</b> keer terug na die basis data. Rugsteun en terugplaas is net in die basis area beskikbaar.
Lêers van die ou formaat word omgeskakel voor dit gebruik word.</p>
<h3>Eie logo</h3>
<p>Om u eie logo te gebruik, plaas die prent as <b>Own.bmp</b> in die program gids. Dit verskyn dan hier en op die
gedrukte dokumente.</p>
)";

// Holds the same sections in the same order as kHelpAfr. A change to one text needs the same
// change in the other, since setLanguage() shows either the one or the other.
const char16_t *const kHelpEng = uR"(
<h3>Modules</h3>
<p>Each button starts one program of the system in its own window: <b>Settings</b> (meeting settings and folders),
<b>Program</b> (programme of events and records), <b>Teams</b> (teams, athletes, entries and draws),
<b>Meeting</b> (results during the meeting), <b>Reports</b>, <b>Utilities</b> (data tests, team selection, history and
officials) and <b>Table</b> (points tables). The program opens in the language of this window and shows the owner's
name. A button is only available while its program file is in the program folder.</p>
<h3>Other Sport</h3>
<p>Shows the buttons of the other sports. <b>Athletics</b> returns to the athletics modules.</p>
<h3>Own Data</h3>
<p>The name and contact details of the school or club that uses the system. The name is shown at the top of every
window of the system.</p>
<h3>Activate: backups and other data</h3>
<p><b>Backup</b> makes a complete copy of the base data (Kvd00.mdb) under the name and in the folder you choose.
<b>Restore</b> puts a backup back into the base data; the current data is lost. Make a backup first.
<b>Activate</b> lets the whole system work on another meeting file for a while, for instance one on a network.
<b>Base data</b> returns to the base data. Backup and restore are only available in the base area.
Files of the old format are converted before they are used.</p>
<h3>Own logo</h3>
<p>To use your own logo, place the picture as <b>Own.bmp</b> in the program folder. It then appears here and on the
printed documents.</p>
)";

} // namespace

// Qt::Window makes this a top-level window although it has a parent; the parent still owns it and
// deletes it.
HelpWindow::HelpWindow(Language language, QWidget *parent) : QWidget(parent, Qt::Window), m_language(language)
{
    resize(640, 560);
    m_heading = new QLabel(this);
    m_heading->setFont(face(Face::Verdana, 18, true));
    setTextColour(m_heading, kDarkBlue);
    auto *picture = new QLabel(this);
    // The picture does not depend on the language, so no member is kept for it; its parent deletes
    // it.
    picture->setPixmap(QPixmap::fromImage(drawPicture(Picture::Stopwatch, QSize(64, 64))));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(u"helpText"_qs);
    m_close = new QPushButton(this);
    m_close->setObjectName(u"cmdSluit"_qs);
    // Hiding raises QEvent::Hide, so this button also leads to left() by way of event().
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(m_heading, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_text, 1);
    layout->addLayout(bottom);
    // Comes last because setLanguage() writes to m_heading, m_close and m_text, which must exist
    // by then.
    setLanguage(language);
}

// Replaces every text, even when the language is unchanged. The object name changes too, so a
// lookup or style rule by name has to allow for both HelpAfr and HelpEng.
void HelpWindow::setLanguage(Language language)
{
    m_language = language;
    const bool af = language == Language::Afrikaans;
    setObjectName(af ? u"HelpAfr"_qs : u"HelpEng"_qs);
    setWindowTitle(af ? u"Help Afrikaans"_qs : u"Help English"_qs);
    m_heading->setText(af ? u"Help inligting"_qs : u"Help information"_qs);
    m_close->setText(af ? u"&Sluit"_qs : u"&Close"_qs);
    // Without a length, fromUtf16() reads up to the terminating zero of the literal.
    m_text->setHtml(QString::fromUtf16(af ? kHelpAfr : kHelpEng));
}

bool HelpWindow::event(QEvent *event)
{
    // Deactivation covers a click on another window, Hide covers the close button. One closing can
    // bring both events, so left() may be emitted twice and a receiver must tolerate that;
    // MainForm merely sets a flag.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
        emit left();
    return QWidget::event(event);
}

} // namespace dovrin::launcher::ui
