/*
 * Starts a program, runs its event loop and turns data-layer errors into message boxes. runProgram
 * makes the application first, then the font and layout rules, the data files and options, and
 * last the main form; a db::Error in the later two steps is shown and ends it with 1. Once events
 * run, an error that reaches notify goes to tell and the loop carries on.
 */
#include "common/ui/moduleapp.h"

#include "common/core/paths.h"
#include "common/docs/fonts.h"
#include "common/db/error.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/ui/bilingualform.h"
#include "common/ui/firstpaint.h"
#include "common/ui/messages.h"
#include "common/ui/windowfit.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <memory>

namespace dovrin::ui {

ModuleApplication::ModuleApplication(int &argc, char **argv, Language language)
    : QApplication(argc, argv), m_language(language)
{ }

bool ModuleApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::Error &e) {
        tell(e);
        // The event counts as handled; exceptions of other types are not caught here.
        return true;
    }
}

void ModuleApplication::tell(const db::Error &e)
{
    // One box at a time: a failure met again while the first is read is the same news.
    if (m_telling)
        return;
    m_telling = true;
    QWidget *parent = QApplication::activeWindow();
    Language language = m_language;
    // The first visible form sets the language, and becomes the parent only when no window is
    // active.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<BilingualForm *>(w); form && form->isVisible()) {
            language = form->language();
            if (!parent)
                parent = form;
            break;
        }
    showError(parent, language, e);
    m_telling = false;
}

void applySuiteFont()
{
    docs::installFontSubstitutes();
    QFont f(u"Liberation Sans"_qs, 9);
    f.setStyleHint(QFont::SansSerif);
    QApplication::setFont(f);
}

int runProgram(int argc, char **argv, const QString &name,
               const std::function<QWidget *(const ModuleStart &)> &makeMainForm, bool readOptions)
{
    ModuleApplication app(argc, argv, Language::Afrikaans);
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(u"Dovrin"_qs);
    applySuiteFont();
    installLayoutRules();
    // Waiting for another program that holds the meeting file shows as a busy cursor.
    db::setBusyNotifier([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    ModuleStart start;
    start.programFolder = programFolder();
    try {
        db::ensureDataFiles(start.programFolder);
        if (readOptions) {
            const db::Options o = db::readOptions(start.programFolder);
            start.language = o.language();
            start.owner = o.owner;
        }
    } catch (const db::Error &e) {
        // If reading the options failed, the language is still the Afrikaans default.
        showError(nullptr, start.language, e);
        return 1;
    }
    app.setLanguage(start.language);
    // Declared after `app`, so the form is destroyed before the application, as Qt needs.
    std::unique_ptr<QWidget> form;
    try {
        form.reset(makeMainForm(start));
    } catch (const db::Error &e) {
        showError(nullptr, start.language, e);
        return 1;
    }
    if (!form)
        return 1;
    reportFirstPaintWhenAsked(form.get());
    form->show();
    return app.exec();
}

} // namespace dovrin::ui
