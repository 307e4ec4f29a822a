/*
 * Puts up message boxes in the user's language and words data-layer errors for them. The inform,
 * warn and ask functions go through run, which builds the box and hands it to execBox to name its
 * buttons and wait for the answer. Those about rows first pass through aboutRows, which uses
 * listRows to split the rows between the text and the details. showError adds describe's text to
 * its lead and goes on to warnWithDetails, which builds its own box but ends in execBox too. A box
 * without its own title takes one from boxTitle.
 */
#include "common/ui/messages.h"
#include "common/ui/messagebox.h"

#include "common/db/error.h"
#include "common/db/schema/schema.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace dovrin::ui {

QString suiteTitle() { return u"Dovrin Sport"_qs; }

namespace {
// Key of a dynamic property on the form: titleBoxesByForm writes it and boxTitle reads it, so both
// must use this constant.
constexpr const char *kFormTitle = "dovrinBoxesTakeTheFormsTitle";
}

// The mark must sit on the window itself: boxTitle looks only at the parent's window(), so a mark
// on a page inside the form would not be found.
void titleBoxesByForm(QWidget *form) { form->setProperty(kFormTitle, true); }

QString boxTitle(QWidget *parent)
{
    QWidget *form = parent ? parent->window() : nullptr;
    // A property that was not set reads as an invalid QVariant, which toBool turns into false. An
    // unmarked form, a null parent and an empty window title therefore all end at the suite's
    // title.
    return form && form->property(kFormTitle).toBool() && !form->windowTitle().isEmpty() ? form->windowTitle()
                                                                                         : suiteTitle();
}

QString unreadablePerformance(Language l, const QString &typed, points::Measure measure, points::ReadError error)
{
    const bool time = measure == points::Measure::Time;
    // The last branch takes each error other than the two named, so a new ReadError value gets the
    // general "cannot be read" sentence until it has a branch here.
    const QString what = error == points::ReadError::TooManyParts
        ? dovrin::tr(l, u"Die prestasie \"%1\" het te veel dele.", u"The performance \"%1\" has too many parts.")
        : error == points::ReadError::TooLarge
        ? (time ? dovrin::tr(l, u"Die prestasie \"%1\" is te groot: 'n tyd moet korter as 'n dag wees.",
                             u"The performance \"%1\" is too large: a time must be shorter than a day.")
                : dovrin::tr(l, u"Die prestasie \"%1\" is te groot: 'n afstand moet korter as 1000 meter wees.",
                             u"The performance \"%1\" is too large: a distance must be shorter than 1000 metres."))
        : dovrin::tr(l, u"Die prestasie \"%1\" kan nie gelees word nie.", u"The performance \"%1\" cannot be read.");
    const QString how = time ? dovrin::tr(l, u"Tik 'n tyd soos 12,5 of 12.5 sekondes, 1:15.5 of 1:02:15.5.",
                                          u"Type a time such as 12.5 or 12,5 seconds, 1:15.5 or 1:02:15.5.")
                             : dovrin::tr(l, u"Tik 'n afstand in meter soos 5,62 of 5.62.",
                                          u"Type a distance in metres such as 5.62 or 5,62.");
    // One arg call fills in the typed text, so a "%1" that the user typed is shown as it stands
    // and not replaced again.
    return what.arg(typed) + u' ' + how;
}

namespace {

// Covers the standard buttons only; the details button has no StandardButton value and is renamed
// in execBox.
void nameButtons(QMessageBox &box, Language l)
{
    const struct {
        QMessageBox::StandardButton button;
        const char16_t *af, *en;
    } names[] = {
        {QMessageBox::Yes, u"&Ja", u"&Yes"},
        {QMessageBox::No, u"&Nee", u"&No"},
        {QMessageBox::Ok, u"OK", u"OK"},
        {QMessageBox::Cancel, u"&Kanselleer", u"&Cancel"},
    };
    // button() gives null for a button the box does not have, so one table serves every set of
    // buttons. A standard button missing from the table keeps Qt's own text.
    for (const auto &n : names)
        if (QAbstractButton *b = box.button(n.button))
            b->setText(dovrin::tr(l, n.af, n.en));
}

QMessageBox::StandardButton run(QWidget *parent, Language l, QMessageBox::Icon icon, const QString &text,
                                const QString &title, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, const QString &details = {})
{
    QMessageBox box(icon, title.isEmpty() ? boxTitle(parent) : title, text, buttons, parent);
    box.setObjectName(u"messageBox"_qs);
    box.setDefaultButton(defaultButton);
    // Setting the text is what adds the details button, so it comes before execBox, which looks
    // for that button among the box's buttons.
    if (!details.isEmpty())
        box.setDetailedText(details);
    // The cast holds because the box has only standard buttons besides the details button, and
    // pressing that one opens or closes the details without ending exec().
    return QMessageBox::StandardButton(execBox(box, l));
}

/// The text of a message about rows, and the rows for its details when some are left out.
std::pair<QString, QString> aboutRows(Language l, const QString &lead, const QStringList &rows, const QString &after)
{
    const ListedRows listed = listRows(l, rows);
    QString text = lead;
    // The blank line parts the lead from the rows, so it is left out when there is no lead;
    // otherwise the box would open with empty lines.
    if (!listed.named.isEmpty())
        text += (text.isEmpty() ? QString() : u"\n\n"_qs) + listed.named;
    if (!after.isEmpty())
        text += u"\n\n"_qs + after;
    // Comparing the two texts catches both rows left out and rows cut short. Eight short rows give
    // equal texts and no details; a ninth row, or a single row of 121 characters, makes them
    // differ and puts the whole list in the details.
    return {text, listed.named == listed.all ? QString() : listed.all};
}

bool isReferenceFile(const QString &path)
{
    // Only the file name counts, in any letter case, so the folder the file lies in makes no
    // difference.
    const QString name = QFileInfo(path).fileName();
    for (const schema::FileDef *def : schema::referenceFiles())
        if (name.compare(QLatin1String(def->fileName), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void inform(QWidget *parent, Language l, const QString &text, const QString &title)
{
    run(parent, l, QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void warn(QWidget *parent, Language l, const QString &text, const QString &title)
{
    run(parent, l, QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool askYesNo(QWidget *parent, Language l, const QString &text, const QString &title, bool defaultYes,
              const QString &details)
{
    // Escape or closing the window counts as No, the one button with the No role, so it gives
    // false even when Yes is the default.
    return run(parent, l, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
               defaultYes ? QMessageBox::Yes : QMessageBox::No, details)
        == QMessageBox::Yes;
}

ListedRows listRows(Language l, const QStringList &rows, int named)
{
    // A row longer than a line is cut short where it is named; the details hold it whole.
    constexpr int kLongest = 120;
    QStringList shown;
    // A row of 130 characters becomes its first 117 and three dots, 120 in all; one of exactly 120
    // stays whole. mid() gives just the rows there are when fewer than `named` exist.
    for (const QString &row : rows.mid(0, named))
        shown << (row.size() > kLongest ? row.left(kLongest - 3) + u"..."_qs : row);
    if (rows.size() > named) {
        // With 11 rows and `named` at 8, eight are shown and the closing line says 3 more.
        const qsizetype more = rows.size() - named;
        shown
            << (more == 1
                    ? dovrin::tr(l, u"... en nog 1 (sien Besonderhede)", u"... and 1 more (see Details)")
                    : dovrin::tr(l, u"... en nog %1 (sien Besonderhede)", u"... and %1 more (see Details)").arg(more));
    }
    return {shown.join(u'\n'), rows.join(u'\n')};
}

bool askYesNoAbout(QWidget *parent, Language l, const QString &lead, const QStringList &rows, const QString &question,
                   bool defaultYes)
{
    const auto [text, details] = aboutRows(l, lead, rows, question);
    return run(parent, l, QMessageBox::Question, text, {}, QMessageBox::Yes | QMessageBox::No,
               defaultYes ? QMessageBox::Yes : QMessageBox::No, details)
        == QMessageBox::Yes;
}

void informAbout(QWidget *parent, Language l, const QString &lead, const QStringList &rows, const QString &after)
{
    const auto [text, details] = aboutRows(l, lead, rows, after);
    run(parent, l, QMessageBox::Information, text, {}, QMessageBox::Ok, QMessageBox::Ok, details);
}

void warnAbout(QWidget *parent, Language l, const QString &lead, const QStringList &rows, const QString &after)
{
    const auto [text, details] = aboutRows(l, lead, rows, after);
    run(parent, l, QMessageBox::Warning, text, {}, QMessageBox::Ok, QMessageBox::Ok, details);
}

QMessageBox::StandardButton askYesNoCancel(QWidget *parent, Language l, const QString &text, const QString &title,
                                           const QString &details, QMessageBox::StandardButton defaultButton)
{
    // Escape or closing the window gives Cancel here, so callers must treat Cancel as the answer
    // of a user who chose nothing.
    return run(parent, l, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               defaultButton, details);
}

namespace {

/// What happened, by kind of failure. `other` marks the second reading of a kind: a damaged file of
/// the program's own rather than meeting data, several tables missing rather than one.
struct FailureText {
    db::ErrorKind kind;
    // Together with `kind` this is the key describe looks up, so no two rows should share the
    // pair.
    bool other;
    const char16_t *af, *en;
};

// Every kind needs a row with `other` false, and the three kinds for which describe can set
// `other` need one with true as well. Without its row, a failure is shown with no sentence saying
// what happened.
constexpr FailureText failureTexts[] = {
    {db::ErrorKind::FileMissing, false, u"Die lêer bestaan nie.", u"The file does not exist."},
    {db::ErrorKind::NotMeetingData, false, u"Die lêer is nie leesbare byeenkomsdata nie.",
     u"The file is not readable meeting data."},
    {db::ErrorKind::NotMeetingData, true, u"Die lêer is beskadig of is nie een van die program se databasisse nie.",
     u"The file is damaged or is not one of the program's databases."},
    {db::ErrorKind::TableMissing, false, u"'n Tabel ontbreek in die lêer.", u"A table is missing in the file."},
    {db::ErrorKind::TableMissing, true, u"Tabelle ontbreek in die lêer.", u"Tables are missing in the file."},
    {db::ErrorKind::FieldMissing, false, u"'n Veld ontbreek in die tabel.", u"A field is missing in the table."},
    {db::ErrorKind::FieldMissing, true, u"Velde ontbreek in die lêer.", u"Fields are missing in the file."},
    {db::ErrorKind::NoCurrentRecord, false, u"Die tabel hou nie die rekord wat nodig is nie.",
     u"The table does not hold the record that is needed."},
    {db::ErrorKind::RowGone, false, u"'n Ander program het die rekord intussen verwyder.",
     u"Another program has removed the record meanwhile."},
    {db::ErrorKind::Locked, false, u"'n Ander program gebruik die lêer. Probeer weer oor 'n rukkie.",
     u"Another program is using the file. Try again in a moment."},
    {db::ErrorKind::DiskFull, false, u"Die skyf is vol.", u"The disk is full."},
    {db::ErrorKind::NoPermission, false, u"Daar is nie toestemming om die lêer te skryf nie.",
     u"There is no permission to write the file."},
    {db::ErrorKind::Failed, false, u"Die data kon nie gelees of geskryf word nie.",
     u"The data could not be read or written."},
};

} // namespace

QString describe(const db::Error &e, Language l)
{
    using db::ErrorKind;
    // Only meeting files hold meeting data; a damaged options or catalogue file is one of the program's own.
    const bool other = (e.kind() == ErrorKind::NotMeetingData && isReferenceFile(e.file()))
        || (e.kind() == ErrorKind::TableMissing && e.table().contains(u','))
        || (e.kind() == ErrorKind::FieldMissing && e.field().contains(u','));
    QString what;
    for (const FailureText &h : failureTexts)
        if (h.kind == e.kind() && h.other == other)
            what = dovrin::tr(l, h.af, h.en);
    QString text = what + u"\n\n"_qs + dovrin::tr(l, u"Lêer: ", u"File: ") + e.file();
    if (!e.table().isEmpty())
        text += u"\n"_qs
            + (e.table().contains(u',') ? dovrin::tr(l, u"Tabelle: ", u"Tables: ")
                                        : dovrin::tr(l, u"Tabel: ", u"Table: "))
            + e.table();
    if (!e.field().isEmpty())
        text += u"\n"_qs
            + (e.field().contains(u',') ? dovrin::tr(l, u"Velde: ", u"Fields: ") : dovrin::tr(l, u"Veld: ", u"Field: "))
            + e.field();
    text += u"\n\n"_qs
        + (e.nothingSaved() ? dovrin::tr(l, u"Niks is gestoor nie.", u"Nothing was saved.")
                            : dovrin::tr(l, u"Niks is verander nie.", u"Nothing was changed."));
    return text;
}

void showError(QWidget *parent, Language l, const db::Error &e, const QString &lead)
{
    // No title is passed on, so the box takes its form's or the suite's. The engine's text goes in
    // as details only, and when it is empty the box has no details button.
    warnWithDetails(parent, l, lead.isEmpty() ? describe(e, l) : lead + u"\n\n"_qs + describe(e, l), e.detail());
}

void warnWithDetails(QWidget *parent, Language l, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, boxTitle(parent), text, QMessageBox::Ok, parent);
    box.setObjectName(u"messageBox"_qs);
    if (!details.isEmpty())
        box.setDetailedText(details);
    execBox(box, l);
}

int execBox(QMessageBox &box, Language l)
{
    nameButtons(box, l);
    if (qEnvironmentVariableIsSet("DOVRIN_REPORT_MESSAGES")) {
        QString line = box.text();
        // The test output is read by line, so the breaks within the text become spaces.
        line.replace(u'\n', u' ');
        std::printf("message %s\n", line.toUtf8().constData());
        // Output to a pipe is held in a buffer; without the flush the line could stay there while
        // the program runs on.
        std::fflush(stdout);
        // The timer fires only once exec() runs the event loop, so the click meets a box that is
        // already waiting. A box from warnWithDetails has no default button set, which is why
        // there are fallbacks. With `box` as context, the call is dropped if the box is gone.
        QTimer::singleShot(0, &box, [&box] {
            QAbstractButton *answer = box.defaultButton() ? box.defaultButton() : box.escapeButton();
            if (!answer && !box.buttons().isEmpty())
                answer = box.buttons().front();
            if (answer)
                answer->click();
        });
    }
    // The box names its details button in the system's language, and again at every press: name it
    // in the form's language after the box has (the box handles its button row's clicks first).
    auto *row = box.findChild<QDialogButtonBox *>();
    // The details button is known by its role and by the text Qt gave it, in Qt's own translation,
    // so the comparison has to come before setText changes that text.
    for (QAbstractButton *b : box.buttons()) {
        if (!row || box.buttonRole(b) != QMessageBox::ActionRole || b->text() != QMessageBox::tr("Show Details..."))
            continue;
        const QString show = dovrin::tr(l, u"Besonderhede...", u"Show Details...");
        const QString hide = dovrin::tr(l, u"Versteek besonderhede...", u"Hide Details...");
        b->setText(show);
        // `open` lives in the lambda and starts false, as the details start closed: the first
        // press names the button "Hide Details...", the second "Show Details..." again. Presses of
        // other buttons must not flip it.
        QObject::connect(row, &QDialogButtonBox::clicked, b,
                         [b, show, hide, open = false](QAbstractButton *pressed) mutable {
                             if (pressed != b)
                                 return;
                             open = !open;
                             b->setText(open ? hide : show);
                         });
    }
    return box.exec();
}

} // namespace dovrin::ui
