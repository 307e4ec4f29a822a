/*
 * Saves a row's changed fields and lets the user settle the conflicts that the save reports.
 * saveRowAsking saves once in Report mode; on conflicts it calls askConflicts, which shows the
 * wording built by conflictText, and the answer decides whether a second save with the same values
 * runs and in which mode.
 */
#include "common/ui/conflictquestion.h"

#include "common/ui/messagebox.h"
#include "common/ui/messages.h"

#include <QMessageBox>
#include <QPushButton>

namespace dovrin::ui {

namespace {

// The word for empty stands without quotes, which tells a missing value from a text that happens
// to read the same.
QString shown(const QVariant &v, Language l)
{
    if (!v.isValid() || v.isNull())
        return dovrin::tr(l, u"(leeg)", u"(empty)");
    return u'"' + v.toString() + u'"';
}

} // namespace

QString conflictText(Language l, const QString &file, const QString &table,
                     const std::vector<db::FieldConflict> &conflicts, const FieldCaption &caption,
                     const QStringList &rows, const QString &intro)
{
    QString text = !intro.isEmpty()
        ? intro
        : dovrin::tr(l, u"'n Ander program het intussen hierdie velde verander, wat u ook verander het:",
                     u"Another program has meanwhile changed these fields, which you changed too:");
    text += u"\n"_qs + file + u"\n"_qs + dovrin::tr(l, u"Tabel: ", u"Table: ") + table + u"\n"_qs;
    for (size_t i = 0; i < conflicts.size(); ++i) {
        const db::FieldConflict &c = conflicts[i];
        // Without a caption function, or where it returns an empty text, the field's own name is
        // shown.
        const QString name = caption ? caption(c.field) : QString();
        // `rows` runs parallel to `conflicts`. value() gives an empty string past the end, so with
        // three conflicts and one row text only the first line gets a prefix.
        const QString row = rows.value(qsizetype(i));
        // With row "Lane 3" and caption "Time", a line reads: Lane 3, Time: on file "31.2", yours
        // (empty).
        text += u"\n"_qs + (row.isEmpty() ? QString() : row + u", "_qs) + (name.isEmpty() ? c.field : name) + u": "_qs
            + dovrin::tr(l, u"op lêer ", u"on file ") + shown(c.onFile, l) + u", "_qs
            + dovrin::tr(l, u"u s'n ", u"yours ") + shown(c.ours, l);
    }
    text += u"\n\n"_qs
        + dovrin::tr(l, u"Behou hulle waardes, oorskryf dit met u s'n, of kanselleer die stoor?",
                     u"Keep their values, overwrite them with yours, or cancel the save?");
    return text;
}

ConflictAnswer askConflicts(QWidget *parent, Language l, const QString &file, const QString &table,
                            const std::vector<db::FieldConflict> &conflicts, const FieldCaption &caption,
                            const QStringList &rows, const QString &intro)
{
    QMessageBox box(QMessageBox::Question, boxTitle(parent),
                    conflictText(l, file, table, conflicts, caption, rows, intro), QMessageBox::NoButton, parent);
    box.setObjectName(u"conflictQuestion"_qs);
    QPushButton *keep = box.addButton(dovrin::tr(l, u"&Behou hulle s'n", u"&Keep theirs"), QMessageBox::AcceptRole);
    QPushButton *overwrite = box.addButton(dovrin::tr(l, u"&Oorskryf", u"&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(dovrin::tr(l, u"&Kanselleer", u"&Cancel"), QMessageBox::RejectRole);
    keep->setObjectName(u"keepTheirs"_qs);
    overwrite->setObjectName(u"overwrite"_qs);
    cancel->setObjectName(u"cancel"_qs);
    // Enter on the freshly opened box and Escape both choose cancel, so a reflex key press
    // overwrites nothing.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    execBox(box, l);
    if (box.clickedButton() == keep)
        return ConflictAnswer::KeepTheirs;
    if (box.clickedButton() == overwrite)
        return ConflictAnswer::Overwrite;
    return ConflictAnswer::Cancel;
}

std::optional<db::RowSave> saveRowAsking(QWidget *parent, Language l, db::Database &db, const QString &table,
                                         long long rowId, const QVariantHash &loaded, const QVariantHash &ours,
                                         const FieldCaption &caption)
{
    // Any status but Conflicts goes straight back to the caller, without a question.
    const db::RowSave first = db::saveChangedFields(db, table, rowId, loaded, ours, db::OnConflict::Report);
    if (first.status != db::RowSave::Status::Conflicts)
        return first;
    const ConflictAnswer answer = askConflicts(parent, l, db.path(), db.tableName(table), first.conflicts, caption);
    // An empty optional means that the user cancelled, which callers must keep apart from a
    // returned RowSave and its status.
    if (answer == ConflictAnswer::Cancel)
        return std::nullopt;
    // The same `loaded` and `ours` go in again and only the mode differs. This result is returned
    // as it comes, so the user is asked at most once per call.
    return db::saveChangedFields(db, table, rowId, loaded, ours,
                                 answer == ConflictAnswer::Overwrite ? db::OnConflict::Overwrite
                                                                     : db::OnConflict::KeepTheirs);
}

} // namespace dovrin::ui
