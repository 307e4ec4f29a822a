/*
 * Turns a gender cell into a drop-down that shows each letter of the current language with its
 * meaning but stores and hands on only the letter.
 */
#include "entries/ui/genderletterdelegate.h"

#include "common/core/genderletters.h"

#include <QComboBox>

namespace dovrin::entries {

QStringList genderLetterCaptions(Language l)
{
    QStringList captions;
    for (const GenderLetter &g : genderLetterSet(l))
        captions << g.letter + u"  "_qs + g.meaning;
    return captions;
}

GenderLetterDelegate::GenderLetterDelegate(std::function<Language()> language,
                                           std::function<bool(int row, const QString &)> accept, QObject *parent)
    : QStyledItemDelegate(parent), m_language(std::move(language)), m_accept(std::move(accept))
{ }

QWidget *GenderLetterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    const Language l = m_language();
    const QStringList captions = genderLetterCaptions(l);
    // Same set and order as the captions, so index i pairs a caption with its letter.
    const auto letters = genderLetterSet(l);
    for (size_t i = 0; i < letters.size(); ++i)
        box->addItem(captions[int(i)], letters[i].letter);
    return box;
}

void GenderLetterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // findData gives -1 for a letter outside this language's set; the list then opens on its first
    // entry.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole).toString())));
}

void GenderLetterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    // An unchanged letter leaves before m_accept is asked. Model rows count from 0 but m_accept
    // counts from 1, so model row 0 is passed as 1.
    const QString letter = box->currentData().toString();
    if (letter == index.data(Qt::EditRole).toString() || !m_accept(index.row() + 1, letter))
        return;
    model->setData(index, letter);
}

} // namespace dovrin::entries
