#pragma once

#include "common/core/language.h"
#include "common/db/writes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace dovrin::ui {

enum class ConflictAnswer { KeepTheirs, Overwrite, Cancel };

/// The caption a form shows for a stored field ("Van" -> "Surname"); the stored name when it has none.
using FieldCaption = std::function<QString(const QString &field)>;

/// The question's text: the file and table, and for each field the value on file and the user's own.
/// `rows`, where a save holds several rows, names the row of each conflict (the athlete, say); `intro`, when
/// given, replaces the opening line (for fields the user did not change himself).
QString conflictText(Language l, const QString &file, const QString &table,
                     const std::vector<db::FieldConflict> &conflicts, const FieldCaption &caption = {},
                     const QStringList &rows = {}, const QString &intro = {});

/// Asks what to do when another program changed fields the user changed too: keep theirs, overwrite
/// with ours, or cancel the save. Escape and closing the box cancel.
ConflictAnswer askConflicts(QWidget *parent, Language l, const QString &file, const QString &table,
                            const std::vector<db::FieldConflict> &conflicts, const FieldCaption &caption = {},
                            const QStringList &rows = {}, const QString &intro = {});

/// Saves one row's changed fields (db::saveChangedFields); when another program changed some of them
/// too, asks and saves again as the user answers. Nothing when the user cancelled (nothing is written).
/// The question is asked with no write open, so other programs are never held up by it.
std::optional<db::RowSave> saveRowAsking(QWidget *parent, Language l, db::Database &db, const QString &table,
                                         long long rowId, const QVariantHash &loaded, const QVariantHash &ours,
                                         const FieldCaption &caption = {});

} // namespace dovrin::ui
