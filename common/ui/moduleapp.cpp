#include "common/ui/moduleapp.h"

#include "common/core/paths.h"
#include "common/docs/fonts.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/ui/firstpaint.h"
#include "common/ui/messages.h"
#include "common/ui/windowfit.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <memory>

namespace dovrin::ui {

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
    QApplication app(argc, argv);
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
    std::unique_ptr<QWidget> form(makeMainForm(start));
    if (!form)
        return 1;
    reportFirstPaintWhenAsked(form.get());
    form->show();
    return app.exec();
}

} // namespace dovrin::ui
