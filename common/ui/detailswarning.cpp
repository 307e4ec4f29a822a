#include "detailswarning.h"

#include "messages.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace dovrin::ui {

void warnWithDetails(QWidget *parent, Language l, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, suiteTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(u"messageBox"_qs);
    if (!details.isEmpty())
        box.setDetailedText(details);
    // The style names the details button in the system's language: name it in the form's.
    for (QAbstractButton *b : box.buttons())
        if (box.buttonRole(b) == QMessageBox::ActionRole)
            b->setText(dovrin::tr(l, u"Besonderhede...", u"Show Details..."));
    box.exec();
}

} // namespace dovrin::ui
