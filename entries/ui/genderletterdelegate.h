#pragma once

#include "common/core/language.h"

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

namespace dovrin::entries {

/// "D  Dogter", "V  Vrou", ... in the order of the letters.
QStringList genderLetterCaptions(Language l);

/// The gender cell's list: the letters of the form's language with their meanings; a letter goes into
/// the cell only when `accept` takes it.
class GenderLetterDelegate : public QStyledItemDelegate {
public:
    GenderLetterDelegate(std::function<Language()> language, std::function<bool(int row, const QString &)> accept,
                         QObject *parent);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    std::function<Language()> m_language;
    std::function<bool(int, const QString &)> m_accept;
};

} // namespace dovrin::entries
