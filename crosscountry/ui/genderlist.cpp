#include "genderlist.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace dovrin::crosscountry {

namespace {

class GenderDelegate : public QStyledItemDelegate {
public:
    GenderDelegate(QObject *parent, QStringList letters) : QStyledItemDelegate(parent), m_letters(std::move(letters)) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->addItems(m_letters);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        box->setCurrentIndex(std::max(0, box->findText(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }

private:
    QStringList m_letters;
};

} // namespace

void offerGenders(QTableWidget *grid, int column, Language language)
{
    const QStringList letters{u"M"_qs, language == Language::English ? u"F"_qs : u"V"_qs};
    grid->setItemDelegateForColumn(column, new GenderDelegate(grid, letters));
}

} // namespace dovrin::crosscountry
