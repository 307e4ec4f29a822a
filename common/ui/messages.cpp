#include "messages.h"

#include "db/error.h"

#include <QAbstractButton>
#include <QPushButton>

namespace dovrin::ui {

QString suiteTitle() { return u"Dovrin Sport"_qs; }

namespace {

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
    for (const auto &n : names)
        if (QAbstractButton *b = box.button(n.button))
            b->setText(dovrin::tr(l, n.af, n.en));
}

QMessageBox::StandardButton run(QWidget *parent, Language l, QMessageBox::Icon icon, const QString &text,
                                const QString &title, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title.isEmpty() ? suiteTitle() : title, text, buttons, parent);
    box.setObjectName(u"messageBox"_qs);
    box.setDefaultButton(defaultButton);
    nameButtons(box, l);
    return QMessageBox::StandardButton(box.exec());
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

bool askYesNo(QWidget *parent, Language l, const QString &text, const QString &title, bool defaultYes)
{
    return run(parent, l, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
               defaultYes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton askYesNoCancel(QWidget *parent, Language l, const QString &text, const QString &title)
{
    return run(parent, l, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Yes);
}

QString describe(const db::Error &e, Language l)
{
    using db::ErrorKind;
    QString what;
    switch (e.kind()) {
    case ErrorKind::FileMissing:
        what = dovrin::tr(l, u"Die lêer bestaan nie.", u"The file does not exist.");
        break;
    case ErrorKind::NotMeetingData:
        what = dovrin::tr(l, u"Die lêer is nie leesbare byeenkomsdata nie.", u"The file is not readable meeting data.");
        break;
    case ErrorKind::TableMissing:
        what = dovrin::tr(l, u"'n Tabel ontbreek in die lêer.", u"A table is missing in the file.");
        break;
    case ErrorKind::FieldMissing:
        what = dovrin::tr(l, u"'n Veld ontbreek in die tabel.", u"A field is missing in the table.");
        break;
    case ErrorKind::NoCurrentRecord:
        what = dovrin::tr(l, u"Die tabel hou nie die rekord wat nodig is nie.", u"The table does not hold the record that is needed.");
        break;
    case ErrorKind::RowGone:
        what = dovrin::tr(l, u"'n Ander program het die rekord intussen verwyder.", u"Another program has removed the record meanwhile.");
        break;
    case ErrorKind::Locked:
        what = dovrin::tr(l, u"'n Ander program gebruik die lêer. Probeer weer oor 'n rukkie.",
                          u"Another program is using the file. Try again in a moment.");
        break;
    case ErrorKind::DiskFull:
        what = dovrin::tr(l, u"Die skyf is vol.", u"The disk is full.");
        break;
    case ErrorKind::NoPermission:
        what = dovrin::tr(l, u"Daar is nie toestemming om die lêer te skryf nie.", u"There is no permission to write the file.");
        break;
    case ErrorKind::Failed:
        what = dovrin::tr(l, u"Die data kon nie gelees of geskryf word nie.", u"The data could not be read or written.");
        break;
    }
    QString text = what + u"\n\n"_qs + dovrin::tr(l, u"Lêer: ", u"File: ") + e.file();
    if (!e.table().isEmpty())
        text += u"\n"_qs + dovrin::tr(l, u"Tabel: ", u"Table: ") + e.table();
    // The engine's text stays in the box's details (showError).
    text += u"\n\n"_qs + (e.nothingSaved() ? dovrin::tr(l, u"Niks is gestoor nie.", u"Nothing was saved.")
                                            : dovrin::tr(l, u"Niks is verander nie.", u"Nothing was changed."));
    return text;
}

void showError(QWidget *parent, Language l, const db::Error &e, const QString &lead)
{
    QMessageBox box(QMessageBox::Warning, suiteTitle(), lead.isEmpty() ? describe(e, l) : lead + u"\n\n"_qs + describe(e, l),
                    QMessageBox::Ok, parent);
    box.setObjectName(u"messageBox"_qs);
    if (!e.detail().isEmpty())
        box.setDetailedText(e.detail());
    nameButtons(box, l);
    // The details button is named by the style in the system's language: name it in the form's.
    for (QAbstractButton *b : box.buttons())
        if (box.buttonRole(b) == QMessageBox::ActionRole)
            b->setText(dovrin::tr(l, u"Besonderhede...", u"Show Details..."));
    box.exec();
}

} // namespace dovrin::ui
