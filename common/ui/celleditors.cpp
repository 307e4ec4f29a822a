#include "common/ui/celleditors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QString>
#include <QTableView>
#include <QVariant>

namespace dovrin::ui {

namespace {

constexpr const char *kNamedByColumn = "dovrinNamedByColumn";
const QString kCaptionName = u"cellEditorCaption"_qs;

/// The view whose viewport holds `w` (an editor, or the text field of a combo editor), with the
/// editor itself.
QAbstractItemView *viewOf(const QWidget *w, const QWidget **editor)
{
    for (const QWidget *child = w; child && !child->isWindow(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        auto *view = parent ? qobject_cast<QAbstractItemView *>(parent->parentWidget()) : nullptr;
        if (view && parent == view->viewport()) {
            *editor = child;
            return view;
        }
    }
    return nullptr;
}

} // namespace

QString cellEditorName(const QWidget *w)
{
    const QWidget *editor = nullptr;
    QAbstractItemView *view = viewOf(w, &editor);
    if (!view || !view->model())
        return {};
    QModelIndex index = view->indexAt(editor->geometry().center());
    if (!index.isValid())
        index = view->currentIndex();
    if (!index.isValid())
        return {};
    const auto *table = qobject_cast<const QTableView *>(view);
    if (!table || !table->horizontalHeader()->isHidden())
        return view->model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    // A grid without a heading row is a form of captions and values ("Byeenkoms" and the meeting's
    // name): a value is typed under the caption its row begins with, not under a column number.
    if (index.column() == 0)
        return {};
    return index.siblingAtColumn(0).data().toString().trimmed();
}

void nameCellEditors()
{
    static const bool installed = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
            if (!now)
                return;
            // A name a form gave the editor itself stays.
            if (!now->accessibleName().isEmpty() && !now->property(kNamedByColumn).toBool())
                return;
            const QString name = cellEditorName(now);
            if (name.isEmpty())
                return;
            now->setAccessibleName(name);
            now->setProperty(kNamedByColumn, true);
            // A reader on Linux names a combo box by the label it is labelled by (its own name is its
            // value): a hidden one beside it, gone with it.
            const QWidget *editor = nullptr;
            viewOf(now, &editor);
            auto *box = qobject_cast<QComboBox *>(const_cast<QWidget *>(editor));
            if (!box)
                return;
            QLabel *caption = box->parentWidget()->findChild<QLabel *>(kCaptionName, Qt::FindDirectChildrenOnly);
            if (!caption || caption->buddy() != box) {
                caption = new QLabel(box->parentWidget());
                caption->setObjectName(kCaptionName);
                caption->setBuddy(box);
                caption->hide();
                QObject::connect(box, &QObject::destroyed, caption, &QObject::deleteLater);
            }
            caption->setText(name);
        });
        return true;
    }();
    (void)installed;
}

} // namespace dovrin::ui
