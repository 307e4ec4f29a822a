#include "common/ui/mailoutcome.h"

#include "common/testing/printto.h"

#include <gtest/gtest.h>

using namespace dovrin;
using Status = office::MailResult::Status;

namespace {

office::MailResult failed(Status status, office::AddressProblem problem = office::AddressProblem::None,
                          const QString &file = {})
{
    office::MailResult r;
    r.status = status;
    r.problem = problem;
    r.file = file;
    return r;
}

struct MailCase {
    office::MailResult result;
    const char16_t *address;
    Language language;
    const char16_t *expected;
};

} // namespace

TEST(MailOutcome, SaysInTheFormsLanguageWhatFailedThenTheParticulars)
{
    const MailCase cases[] = {
        {failed(Status::NotStarted), u" a@x.za ", Language::Afrikaans,
         u"Die e-pos aan a@x.za is nie gestuur nie: die e-posprogram kon nie begin word nie.\n\n"
         u"Die program xdg-email is nie gevind nie of het nie begin nie."},
        {failed(Status::NotStarted), u"a@x.za", Language::English,
         u"The e-mail to a@x.za was not sent: the mail program could not be started.\n\n"
         u"The program xdg-email was not found or did not start."},
        {failed(Status::Refused, office::AddressProblem::NoAt), u"manager", Language::English,
         u"The e-mail was not sent: the address cannot be used.\n\nThe address \"manager\" holds no \"@\" and was not used."},
        {failed(Status::Refused, office::AddressProblem::Empty), u"", Language::Afrikaans,
         u"Die e-pos is nie gestuur nie: die adres kan nie gebruik word nie.\n\nDaar is geen adres nie."},
        {failed(Status::AttachmentMissing, {}, u"/data/Spanlys.doc"_qs), u"b@y.za", Language::Afrikaans,
         u"Die e-pos aan b@y.za is nie gestuur nie: die lêer om aan te heg ontbreek.\n\n"
         u"Die lêer /data/Spanlys.doc bestaan nie. Vertoon eers die lys."},
        {office::MailResult{}, u"b@y.za", Language::English, u"The message to b@y.za was handed to the mail program."},
    };
    for (const MailCase &c : cases) {
        const QString text = ui::mailOutcomeText(c.language, c.result, QString::fromUtf16(c.address));
        EXPECT_EQ(text, QString::fromUtf16(c.expected));
        EXPECT_FALSE(text.contains(u"Fout"_qs) || text.contains(u"Error"_qs)); // no bare error number
    }
}
