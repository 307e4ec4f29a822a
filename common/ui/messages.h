#pragma once

#include "common/core/language.h"
#include "common/points/performancereader.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace dovrin::db {
class Error;
}

namespace dovrin::ui {

/// Message boxes with their button texts in the current language ("Ja"/"Nee", "Yes"/"No").
void inform(QWidget *parent, Language l, const QString &text, const QString &title = {});
void warn(QWidget *parent, Language l, const QString &text, const QString &title = {});
/// Yes/No question; true for yes. `defaultYes` picks the button that Enter presses; `details` (the
/// table a question is about, say) are behind "Besonderhede..." / "Show Details...".
bool askYesNo(QWidget *parent, Language l, const QString &text, const QString &title = {}, bool defaultYes = true,
              const QString &details = {});
/// Yes/No/Cancel: QMessageBox::Yes, No or Cancel. `defaultButton` is the one Enter presses: No where
/// yes removes or overwrites data.
QMessageBox::StandardButton askYesNoCancel(QWidget *parent, Language l, const QString &text, const QString &title = {},
                                           const QString &details = {},
                                           QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

/// Rows a message lists: the first `named` of them one a line, then how many more there are, so that
/// a box fits the screen however many rows there are; `all` holds every row, one a line, for the
/// box's details.
struct ListedRows {
    QString named;
    QString all;
};
constexpr int kNamedRows = 8;
ListedRows listRows(Language l, const QStringList &rows, int named = kNamedRows);

/// A Yes/No question about rows: `lead`, the rows as listRows names them and `question`; the whole list
/// is behind "Besonderhede..." / "Show Details...". True for yes.
bool askYesNoAbout(QWidget *parent, Language l, const QString &lead, const QStringList &rows, const QString &question,
                   bool defaultYes = true);
/// A message about rows, listed as askYesNoAbout lists them; `after` follows the rows.
void informAbout(QWidget *parent, Language l, const QString &lead, const QStringList &rows, const QString &after = {});
void warnAbout(QWidget *parent, Language l, const QString &lead, const QStringList &rows, const QString &after = {});

/// What the user reads of a data-layer failure, in `l`: what happened, the file and table, and
/// that nothing was changed. The engine's own text is not in it (see showError's details).
QString describe(const db::Error &e, Language l);
/// Shows a data-layer failure, `lead` (the step that failed) first; the engine's text and the
/// statement go into the box's details only. The caller then abandons the step or ends the program.
void showError(QWidget *parent, Language l, const db::Error &e, const QString &lead = {});

/// A warning in the form's language whose library text (a reader's reason, say) is shown only in
/// the box's details, under "Besonderhede..." / "Show Details...".
void warnWithDetails(QWidget *parent, Language l, const QString &text, const QString &details);

/// Why a typed performance was refused, naming the text and showing how to type one.
QString unreadablePerformance(Language l, const QString &typed, points::Measure measure, points::ReadError error);

/// The suite's title in message boxes.
QString suiteTitle();
/// Makes every box shown from `form` without a title of its own carry the form's window title, so
/// that its pages' boxes all say one title.
void titleBoxesByForm(QWidget *form);
/// The title of a box shown from `parent` without one of its own: its form's window title where the
/// form asked for it (titleBoxesByForm), else the suite's.
QString boxTitle(QWidget *parent);

} // namespace dovrin::ui
