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

namespace {

/// The last guard of a program: a read or write that fails where no step caught it (a page of the file
/// damaged after the open, a disk gone) is told to the official, not ended in an abort, and the program
/// goes on. A write that fails has been rolled back whole, so the message's "nothing was changed" holds.
class ModuleApplication : public QApplication {
public:
    ModuleApplication(int &argc, char **argv, Language language) : QApplication(argc, argv), m_language(language) { }

    void setLanguage(Language language) { m_language = language; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const db::Error &e) {
            tell(e);
            return true;
        }
    }

private:
    void tell(const db::Error &e)
    {
        // One box at a time: a failure met again while the first is read is the same news.
        if (m_telling)
            return;
        m_telling = true;
        QWidget *parent = QApplication::activeWindow();
        Language language = m_language;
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

    Language m_language;
    bool m_telling = false;
};

} // namespace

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
        showError(nullptr, start.language, e);
        return 1;
    }
    app.setLanguage(start.language);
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
