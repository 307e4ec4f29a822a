/*
 * Checks the words and icons an official sees after mailing a list or opening a saved document.
 * The mail test compares the text for each outcome in a table, then has two outcomes reported in
 * message boxes that are answered for it. The document test puts a small shell script in the place
 * of the word processor, looks it up by name, and learns from the file the script writes which
 * arguments it was given.
 */
#include "common/ui/documentopener.h"
#include "common/ui/mailoutcome.h"
#include "common/ui/savedocument.h"

#include "common/testing/fixtures.h"
#include "common/testing/messageanswers.h"
#include "common/testing/printto.h"
#include "common/testing/widgetapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace dovrin;
using Status = office::MailResult::Status;

namespace {

// Makes a result by hand, so that each outcome can be tested without a mail program. The problem
// matters for a refused address and the file for a missing attachment; other cases leave them at
// their defaults.
office::MailResult failed(Status status, office::AddressProblem problem = office::AddressProblem::None,
                          const QString &file = {})
{
    office::MailResult r;
    r.status = status;
    r.problem = problem;
    r.file = file;
    return r;
}

// One row of the table: the outcome, the address as typed, the form's language and the whole text
// expected.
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
        // An address with a line break is shown on one line.
        {failed(Status::Refused, office::AddressProblem::LineBreak), u"a@x.za\r\nBcc: c@y.za", Language::English,
         u"The e-mail was not sent: the address cannot be used.\n\n"
         u"The address \"a@x.za  Bcc: c@y.za\" holds a line break and was not used."},
        {failed(Status::Refused, office::AddressProblem::LeadingDash), u"-x@y.za", Language::Afrikaans,
         u"Die e-pos is nie gestuur nie: die adres kan nie gebruik word nie.\n\n"
         u"Die adres \"-x@y.za\" begin met \"-\" en is nie gebruik nie."},
    };
    for (const MailCase &c : cases) {
        const QString text = ui::mailOutcomeText(c.language, c.result, QString::fromUtf16(c.address));
        EXPECT_EQ(text, QString::fromUtf16(c.expected));
        EXPECT_FALSE(text.contains(u"Fout"_qs) || text.contains(u"Error"_qs)); // no bare error number
    }
    // A mail handed over is told as news, a failed one as a warning.
    test::app();
    QList<QMessageBox::Icon> icons;
    {
        // One answer for each of the two boxes. The object must outlive both calls, or a box would
        // stay open waiting for a key.
        test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
        // The icon is read while the box is open, as it is gone once the call returns.
        answers.seen = [&](QMessageBox *box) { icons << box->icon(); };
        ui::reportMailOutcome(nullptr, Language::English, office::MailResult{}, u"b@y.za"_qs);
        ui::reportMailOutcome(nullptr, Language::English, failed(Status::NotStarted), u"b@y.za"_qs);
    }
    EXPECT_EQ(icons, (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Warning}));
}

#ifndef Q_OS_WIN
// A saved document opened from a program: by the word processor Paths names, by the desktop, or told why not.
TEST(SavedDocument, IsOpenedByTheWordProcessorOrTheOfficialIsToldWhyNot)
{
    test::app();
    QTemporaryDir dir;
    const QString writer = dir.filePath(u"lowriter"_qs);
    const QString seen = dir.filePath(u"seen.txt"_qs);
    // The script writes each argument followed by a bar, which shows where one ends: a path split
    // at its blank would come out as "Span|lys.doc|".
    test::writeFile(writer, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + QFile::encodeName(seen) + "\"\n");
    // Without the right to execute, the script would be no program, as lees.txt shows below.
    QFile::setPermissions(writer, QFile::permissions(writer) | QFileDevice::ExeOwner);

    using Kind = ui::WordProcessor::Kind;
    // No name, or the name of a Windows program in either case, leaves the document to the
    // desktop.
    EXPECT_EQ(ui::findWordProcessor(dir.path(), QString()).kind, Kind::Desktop);
    EXPECT_EQ(ui::findWordProcessor(u"C:\\Program Files\\Office"_qs, u"Winword.exe"_qs).kind, Kind::Desktop);
    EXPECT_EQ(ui::findWordProcessor(dir.path(), u"WINWORD.EXE"_qs).kind, Kind::Desktop);
    // Blanks around the name are dropped before the program is looked for.
    const ui::WordProcessor found = ui::findWordProcessor(dir.path(), u" lowriter "_qs);
    EXPECT_EQ(found.kind, Kind::Program);
    EXPECT_EQ(found.program, writer);
    EXPECT_EQ(ui::findWordProcessor(dir.path(), u"abiword"_qs).kind, Kind::Missing);
    test::writeFile(dir.filePath(u"lees.txt"_qs), "notes");
    EXPECT_EQ(ui::findWordProcessor(dir.path(), u"lees.txt"_qs).kind, Kind::Missing) << "a file that is no program";

    // The document goes to the program as its one argument, blanks and all.
    const QString document = dir.filePath(u"Span lys.doc"_qs);
    // The file must exist, or the missing document would be reported before any program was
    // started.
    test::writeFile(document, "{\\rtf1}");
    {
        test::MessageAnswers answers;
        ui::openSavedDocument(nullptr, Language::English, found, document);
        EXPECT_TRUE(answers.texts.isEmpty());
    }
    // The program runs on its own after the call returns. The shell creates the file before it
    // writes to it, so the size is waited for, not the file. QFileInfo is made anew each time
    // because it remembers what it has read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(seen).size() > 0; }, 5000));
    QFile arguments(seen);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(arguments.readAll()), document + u'|');

    // Two causes, each in both languages: a good program with no document, and a document whose
    // program is missing.
    const struct {
        Language language;
        QString document;
        ui::WordProcessor wp;
        QString said;
    } refusals[] = {
        {Language::Afrikaans, dir.filePath(u"Weg.doc"_qs), found,
         u"Daar is nog geen dokument "_qs + QDir::toNativeSeparators(dir.filePath(u"Weg.doc"_qs))
             + u" nie: vertoon dit eers."_qs},
        {Language::English, dir.filePath(u"Weg.doc"_qs), found,
         u"There is no document "_qs + QDir::toNativeSeparators(dir.filePath(u"Weg.doc"_qs))
             + u" yet: display it first."_qs},
        {Language::Afrikaans, document, ui::findWordProcessor(dir.path(), u"abiword"_qs),
         u"Die dokument "_qs + QDir::toNativeSeparators(document) + u" kon nie oopgemaak word nie."_qs},
        {Language::English, document, ui::findWordProcessor(dir.path(), u"abiword"_qs),
         u"The document "_qs + QDir::toNativeSeparators(document) + u" could not be opened."_qs},
    };
    for (const auto &r : refusals) {
        // Made afresh for each case, so the list must hold exactly the one message of that case.
        test::MessageAnswers answers;
        ui::openSavedDocument(nullptr, r.language, r.wp, r.document);
        EXPECT_EQ(answers.texts, QStringList{r.said});
    }
}
#endif
