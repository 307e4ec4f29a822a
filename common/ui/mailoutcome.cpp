#include "mailoutcome.h"

#include "messages.h"

#include <QDir>

namespace dovrin::ui {

namespace {

const struct {
    office::AddressProblem problem;
    const char16_t *af, *en;
} problemTexts[] = {
    {office::AddressProblem::Empty, u"Daar is geen adres nie.", u"There is no address."},
    {office::AddressProblem::LineBreak, u"Die adres \"%1\" bevat 'n reëlbreuk en is nie gebruik nie.",
     u"The address \"%1\" holds a line break and was not used."},
    {office::AddressProblem::NoAt, u"Die adres \"%1\" het geen \"@\" nie en is nie gebruik nie.",
     u"The address \"%1\" holds no \"@\" and was not used."},
    {office::AddressProblem::LeadingDash, u"Die adres \"%1\" begin met \"-\" en is nie gebruik nie.",
     u"The address \"%1\" begins with \"-\" and was not used."},
};

} // namespace

QString mailOutcomeText(Language l, const office::MailResult &result, const QString &address)
{
    using Status = office::MailResult::Status;
    if (result.ok())
        return tr(l, u"Die boodskap aan %1 is aan die e-posprogram oorhandig.",
                  u"The message to %1 was handed to the mail program.")
            .arg(address.trimmed());
    QString why;
    switch (result.status) {
    case Status::Refused:
        for (const auto &p : problemTexts)
            if (p.problem == result.problem)
                why = tr(l, p.af, p.en);
        why = why.contains(u"%1"_qs) ? why.arg(QString(address).replace(u'\n', u' ').replace(u'\r', u' ')) : why;
        break;
    case Status::AttachmentMissing:
        why = tr(l, u"Die lêer %1 om aan te heg bestaan nie. Vertoon eers die lys.",
                 u"The file %1 to attach does not exist. Display the list first.")
                  .arg(QDir::toNativeSeparators(result.file));
        break;
    case Status::NotStarted:
        why = tr(l, u"Die e-posprogram (xdg-email) kon nie begin word nie.",
                 u"The mail program (xdg-email) could not be started.");
        break;
    case Status::HandedOver:
        break;
    }
    return tr(l, u"Fout: ", u"Error: ") + QString::number(result.code()) +
           tr(l, u" terwyl pos gestuur was.", u" while sending e-mail.") + u"\r\n"_qs + why;
}

void reportMailOutcome(QWidget *parent, Language l, const office::MailResult &result, const QString &address)
{
    const QString text = mailOutcomeText(l, result, address);
    if (result.ok())
        inform(parent, l, text);
    else
        warn(parent, l, text);
}

} // namespace dovrin::ui
