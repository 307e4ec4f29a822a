/*
 * Builds a fixed-size start window and drives it from three buttons: one ends the program, one
 * switches and stores the language, and one opens the main form. The constructor creates labels
 * and buttons without text; applyStartLanguage fills them in from m_language, at the start and
 * again after each switch. Continuing hides this window but does not destroy it: it owns the
 * MainForm, so it has to live as long as that form is in use.
 */
#include "launcher/ui/splashform.h"

#include "common/db/error.h"
#include "launcher/domain/owner.h"
#include "launcher/ui/look.h"
#include "launcher/ui/mainform.h"
#include "launcher/ui/pictures.h"
#include "launcher/ui/texts.h"
#include "common/ui/bilingualform.h"
#include "common/ui/formkeys.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/messages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace dovrin::launcher::ui {

// CustomizeWindowHint turns off the default decorations and WindowTitleHint brings back the title
// bar alone, without a close button.
SplashForm::SplashForm(const QString &programFolder, Language language, const QString &ownerName, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_programFolder(programFolder),
      m_language(language), m_ownerName(ownerName)
{
    setObjectName(u"FrmEerste"_qs);
    setWindowTitle(u"Dovrin Sport"_qs);
    // Set before any widget is placed, because the positions below are calculated from width() and
    // height().
    setFixedSize(px(8370), px(5760));

    m_heading = placed<QLabel>(this, u"lblHoof"_qs, QRect(0, 14, width(), 56));
    m_heading->setFont(face(Face::Verdana, 26.25, true));
    m_heading->setAlignment(Qt::AlignCenter);
    setTextColour(m_heading, kDarkBlue);

    auto *picture = placed<QLabel>(this, u"Image1"_qs, QRect(width() - px(2340) - 40, 80, px(2340), px(1500)));
    // Drawn at the label's own size, so the pixmap fills it without scaling; the label needs its
    // geometry first.
    picture->setPixmap(QPixmap::fromImage(drawPicture(Picture::Stopwatch, picture->size())));
    auto *track = new QLabel(this);
    track->setGeometry(40, 80, px(2340), px(1500));
    track->setPixmap(QPixmap::fromImage(drawPicture(Picture::Track, track->size())));

    const QFont line = face(Face::Calibri, 14.25, true, true);
    m_edition = placed<QLabel>(this, u"Label1"_qs, QRect(10, 192, width() - 20, 60));
    m_version = placed<QLabel>(this, u"lblBegin"_qs, QRect(10, 258, width() - 20, 30));
    for (QLabel *l : {m_edition, m_version}) {
        l->setFont(line);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        setTextColour(l, kBlue);
    }

    const QFont buttonFont = face(Face::Calibri, 14.25, true);
    // The buttons share one row: 44 high and starting 64 above the bottom edge, they leave 20 free
    // below.
    auto makeButton = [&](const char16_t *name, int left) {
        auto *b = placed<QPushButton>(this, QString::fromUtf16(name), QRect(left, height() - 64, 160, 44));
        b->setFont(buttonFont);
        // A style sheet border replaces the native button drawing, so the disabled and focused
        // states need rules of their own to remain visible.
        b->setStyleSheet(
            u"QPushButton { background-color: rgb(192, 255, 255); border: 1px solid gray; border-radius: 3px; }"
            u"QPushButton:disabled { color: gray; }"
            u"QPushButton:focus { border: 2px solid rgb(0, 0, 192); }"_qs);
        return b;
    };
    m_cancel = makeButton(u"cmdEinde", 24);
    m_switch = makeButton(u"cmdAE", (width() - 160) / 2);
    m_continue = makeButton(u"cmdStart", width() - 24 - 160);
    connect(m_cancel, &QPushButton::clicked, this, &SplashForm::cancelStart);
    connect(m_switch, &QPushButton::clicked, this, &SplashForm::toggleStartLanguage);
    connect(m_continue, &QPushButton::clicked, this, &SplashForm::continueToMainForm);
    // Tab goes from right to left, starting at the continue button; without these calls it would
    // follow the order of creation.
    setTabOrder(m_continue, m_switch);
    setTabOrder(m_switch, m_cancel);
    m_continue->setDefault(true);
    m_continue->setFocus();

    // Without a screen the pointer is null and the position is left to the window system.
    // Subtracting the window's own centre turns the screen's centre into a top left corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    applyStartLanguage();
}

// Defined here, where MainForm is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
SplashForm::~SplashForm() = default;

void SplashForm::applyStartLanguage()
{
    const Language l = m_language;
    m_heading->setText(dovrin::tr(l, u"Vizedevu Administrasie", u"Athletics Administration"));
    m_version->setText(versionLine(l));
    m_cancel->setText(dovrin::tr(l, u"&Kanselleer", u"&Cancel"));
    // The English access key is O because Cancel already has C.
    m_continue->setText(dovrin::tr(l, u"&Gaan Voort", u"C&ontinue"));
    m_edition->setText(editionLine(l));
    // The button names the language it switches to.
    m_switch->setText(l == Language::Afrikaans ? u"&English"_qs : u"&Afrikaans"_qs);
}

void SplashForm::toggleStartLanguage()
{
    // Changed before the write, since the lambda stores whatever m_language holds when it runs.
    m_language = otherLanguage(m_language);
    // Stored at once, so it holds for the next start even if the user then cancels.
    dovrin::ui::guardedWrite(this, m_language, [this] { storeLauncherLanguage(m_programFolder, m_language); });
    applyStartLanguage();
    // The button the focus is on now says the other language: a reader on it hears its new name.
    for (QPushButton *b : {m_cancel, m_switch, m_continue})
        if (b->hasFocus())
            dovrin::ui::announceRenamed(b);
}

void SplashForm::continueToMainForm()
{
    // Disabled before the main form is built, so that a second press cannot make another one,
    // which would destroy the first on assignment to m_main.
    m_continue->setEnabled(false);
    m_cancel->setEnabled(false);
    hide();
    m_main = std::make_unique<MainForm>(m_programFolder, m_language, m_ownerName);
    m_main->show();
    m_main->activate();
}

void SplashForm::cancelStart() { dovrin::ui::BilingualForm::endProgram(); }

} // namespace dovrin::launcher::ui
