/*
 * Words the result of sending one message in the user's language and shows it. mailOutcomeText
 * cleans the address for display, returns at once on success, and otherwise builds a headline
 * (what) and particulars (why) from the status. reportMailOutcome puts that text in a box.
 */
#include "common/ui/mailoutcome.h"

#include "common/ui/messages.h"

#include <QDir>

namespace dovrin::ui {

namespace {

// Texts for a refused address, Afrikaans before English as tr takes them. %1 stands for the
// address; the text for an empty one has no %1.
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
    // Line breaks become spaces so that a bad address cannot split the headline. An address of
    // nothing but breaks and spaces ends up empty.
    const QString to = QString(address).replace(u'\n', u' ').replace(u'\r', u' ').trimmed();
    if (result.ok())
        return tr(l, u"Die boodskap aan %1 is aan die e-posprogram oorhandig.",
                  u"The message to %1 was handed to the mail program.")
            .arg(to);
    // The first line says in words what failed; the particulars follow.
    const auto headline = [&](const char16_t *af, const char16_t *en, const char16_t *afTo, const char16_t *enTo) {
        // An empty address would leave a gap after "to", so a sentence without it is used.
        return to.isEmpty() ? tr(l, af, en) : tr(l, afTo, enTo).arg(to);
    };
    QString what, why;
    switch (result.status) {
    case Status::Refused:
        what = tr(l, u"Die e-pos is nie gestuur nie: die adres kan nie gebruik word nie.",
                  u"The e-mail was not sent: the address cannot be used.");
        // A problem with no entry in the table leaves why empty, and the headline then stands
        // alone.
        for (const auto &p : problemTexts)
            if (p.problem == result.problem)
                why = tr(l, p.af, p.en);
        // Calling arg on a text without %1 would make Qt log a warning, hence the test.
        why = why.contains(u"%1"_qs) ? why.arg(to) : why;
        break;
    case Status::AttachmentMissing:
        what = headline(u"Die e-pos is nie gestuur nie: die lêer om aan te heg ontbreek.",
                        u"The e-mail was not sent: the file to attach is missing.",
                        u"Die e-pos aan %1 is nie gestuur nie: die lêer om aan te heg ontbreek.",
                        u"The e-mail to %1 was not sent: the file to attach is missing.");
        why = tr(l, u"Die lêer %1 bestaan nie. Vertoon eers die lys.",
                 u"The file %1 does not exist. Display the list first.")
                  .arg(QDir::toNativeSeparators(result.file));
        break;
    case Status::NotStarted:
        what = headline(u"Die e-pos is nie gestuur nie: die e-posprogram kon nie begin word nie.",
                        u"The e-mail was not sent: the mail program could not be started.",
                        u"Die e-pos aan %1 is nie gestuur nie: die e-posprogram kon nie begin word nie.",
                        u"The e-mail to %1 was not sent: the mail program could not be started.");
        why = tr(l, u"Die program xdg-email is nie gevind nie of het nie begin nie.",
                 u"The program xdg-email was not found or did not start.");
        break;
    case Status::HandedOver: break;
    }
    return why.isEmpty() ? what : what + u"\n\n"_qs + why;
}

void reportMailOutcome(QWidget *parent, Language l, const office::MailResult &result, const QString &address)
{
    const QString text = mailOutcomeText(l, result, address);
    // The same test picks the text and the kind of box, so the two agree.
    if (result.ok())
        inform(parent, l, text);
    else
        warn(parent, l, text);
}

} // namespace dovrin::ui
