/*
 * Keeps a grid's gender column in the letters of the current language, by a drop-down editor for
 * new entries and a pass that rewrites letters already shown.
 */
#include "crosscountry/ui/genderlist.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace dovrin::crosscountry {

namespace {

class GenderDelegate : public QStyledItemDelegate {
public:
    GenderDelegate(QObject *parent, std::function<Language()> language)
        : QStyledItemDelegate(parent), m_language(std::move(language))
    { }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        // The language is asked for each time an editor opens, so a switch needs no new delegate.
        box->addItems(genderLetters(m_language()));
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        // An empty cell, or a letter not on the list, gives -1 from findText() and opens at the
        // first entry, M.
        box->setCurrentIndex(std::max(0, box->findText(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }

private:
    std::function<Language()> m_language;
};

} // namespace

QStringList genderLetters(Language language) { return {u"M"_qs, language == Language::English ? u"F"_qs : u"V"_qs}; }

void offerGenders(QTableWidget *grid, int column, std::function<Language()> language)
{
    // The grid does not take ownership of a delegate set for a column; as its parent it still
    // deletes it.
    grid->setItemDelegateForColumn(column, new GenderDelegate(grid, std::move(language)));
}

QString reshownGender(const QString &shown, Language to)
{
    if (to == Language::English && shown == u"V")
        return u"F"_qs;
    if (to == Language::Afrikaans && shown == u"F")
        return u"V"_qs;
    return shown;
}

void reshowGenders(QTableWidget *grid, int column, Language to)
{
    // Cells without an item are skipped, and equal text is not written, so an unaffected cell
    // reports no change.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (QTableWidgetItem *it = grid->item(r, column)) {
            const QString shown = reshownGender(it->text(), to);
            if (shown != it->text())
                it->setText(shown);
        }
}

} // namespace dovrin::crosscountry
