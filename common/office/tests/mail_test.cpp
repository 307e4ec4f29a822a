/*
 * Checks the mail hand-off from the typed address list to the launch, without starting a real mail
 * program. The tests give MailHandOff launchers of their own that record the call, count it or
 * report failure, so they can see what would be run and whether it would be. Splitting and
 * checking addresses are tested directly as plain functions.
 */
#include "common/office/mail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin::office;

namespace {

struct Call {
    QString program;
    QStringList arguments;
};

} // namespace

TEST(Mail, AddressListsSplitAtSemicolonsAndCommasTrimmedWithoutEmptyEntries)
{
    EXPECT_EQ(splitAddresses(u" a@x.za ;b@y.za,, c@z.za ;"_qs),
              (QStringList{u"a@x.za"_qs, u"b@y.za"_qs, u"c@z.za"_qs}));
    EXPECT_EQ(splitAddresses(u";;  ;"_qs), QStringList());
    EXPECT_EQ(splitAddresses(QString()), QStringList());
    EXPECT_EQ(splitAddresses(u"jan de wet@x.za"_qs), QStringList{u"jan de wet@x.za"_qs}); // inner blanks stay
}

TEST(Mail, AddressesWithoutAtOrWithALineBreakAreRefused)
{
    EXPECT_EQ(checkAddress(u"a@x.za"_qs), AddressProblem::None);
    EXPECT_EQ(checkAddress(u"  "_qs), AddressProblem::Empty);
    EXPECT_EQ(checkAddress(u"bestuurder"_qs), AddressProblem::NoAt);
    EXPECT_EQ(checkAddress(u"a@x.za\nb@y.za"_qs), AddressProblem::LineBreak);
    EXPECT_EQ(checkAddress(u"a@x.za\r"_qs), AddressProblem::LineBreak);
    // This text holds an "@" and no line break, so the leading dash alone refuses it.
    EXPECT_EQ(checkAddress(u"--attach=/etc/passwd@x"_qs), AddressProblem::LeadingDash);
}

TEST(Mail, HandsTheMessageOverAsAnArgumentList)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"Spanlys.doc"_qs);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // send asks only that the attachment is a file on disk; its content plays no part.
    f.write("{\\rtf1}");
    f.close();

    std::vector<Call> calls;
    MailHandOff mail([&](const QString &p, const QStringList &a) {
        calls.push_back({p, a});
        return true;
    });
    // Quotes, semicolons and $() stay texts of their own arguments.
    const MailResult r =
        mail.send({{u"  a@x.za "_qs, u" b@y.za"_qs}, u"Spanlys vir:  \"A\"; $(rm)"_qs, u"Gaan asb\nna."_qs, {file}});
    EXPECT_TRUE(r.ok());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, u"xdg-email"_qs);
    // The addresses lose their outer blanks, while the double blank in the subject and the line
    // break in the body stay.
    EXPECT_EQ(calls[0].arguments,
              (QStringList{u"--utf8"_qs, u"--subject"_qs, u"Spanlys vir:  \"A\"; $(rm)"_qs, u"--body"_qs,
                           u"Gaan asb\nna."_qs, u"--attach"_qs, file, u"a@x.za"_qs, u"b@y.za"_qs}));
}

TEST(Mail, RefusedAddressesAndMissingAttachmentsStartNothing)
{
    int started = 0;
    // The comma operator counts the call and then returns true, so an unwanted start shows in
    // started.
    MailHandOff mail([&](const QString &, const QStringList &) { return ++started, true; });
    // The first address is good; the second alone refuses the whole message.
    MailResult r = mail.send({{u"a@x.za"_qs, u"geen adres"_qs}, u"S"_qs, u"B"_qs, {}});
    EXPECT_EQ(r.status, MailResult::Status::Refused);
    EXPECT_EQ(r.problem, AddressProblem::NoAt);
    r = mail.send({{u"a@x.za"_qs}, u"S"_qs, u"B"_qs, {u"/no/such/Spanlys.doc"_qs}});
    EXPECT_EQ(r.status, MailResult::Status::AttachmentMissing);
    EXPECT_EQ(r.file, u"/no/such/Spanlys.doc"_qs);
    EXPECT_EQ(started, 0);

    // The address passes and nothing is attached, so the launcher's false alone decides the
    // status.
    MailHandOff failing([](const QString &, const QStringList &) { return false; });
    EXPECT_EQ(failing.send({{u"a@x.za"_qs}, u"S"_qs, u"B"_qs, {}}).status, MailResult::Status::NotStarted);
}
