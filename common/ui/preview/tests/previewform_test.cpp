/*
 * Drives the preview form the way its user does: a document is printed into the form's
 * PrintControl, the form is shown, and buttons, keys and lists found by object name are worked
 * while labels, pages and files are checked. The form asks for its language through a callback, so
 * a test changes a variable and shows the form again to see the other texts. Dialogs that block
 * are answered by an object made before the click that opens them. Failing writes are brought
 * about by a file standing in a folder's place, a folder standing in a file's place, or a limit on
 * file size.
 */
#include "common/ui/preview/previewform.h"

#include "common/testing/filesizelimit.h"
#include "common/testing/mnemonics.h"
#include "common/testing/printto.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPrintDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace dovrin;
using ui::PreviewForm;
using ui::PreviewProgram;

namespace {

QApplication &app() { return dovrin::test::app(); }

// Made before the form: widgets need the application first.
struct WithApp {
    WithApp() { app(); }
};

// WithApp is a base and not a member because bases are constructed before members: the application
// exists by the time `form` is made.
struct Fixture : ::testing::Test, WithApp {
    // Declared before `form`, whose callback reads it: members are initialised in this order, so
    // the form may ask for the language even while it is being constructed.
    Language language = Language::Afrikaans;
    PreviewForm form{PreviewProgram::ZAV7, [this] { return language; }};

    template <typename T> T *find(const QString &name) { return form.findChild<T *>(name); }

    // Prints a document whose page n holds the single paragraph "title n", so a page's text tells
    // which document and which page it is. With "Bladsy" and 3 the pages read "Bladsy 1", "Bladsy
    // 2" and "Bladsy 3". An empty `exportFile` is the case without a file.
    void build(const QString &title, int pages, const QString &exportFile = {})
    {
        docs::PrintControl &printer = form.printControl();
        // The export file is set before the document starts and cleared after it ends, so the path
        // holds for this one document.
        printer.setExportFile(exportFile);
        printer.startDocument();
        for (int p = 1; p <= pages; ++p) {
            // A new page comes before every page but the first: 3 pages take two calls, and a
            // document of one page takes none.
            if (p > 1)
                printer.newPage();
            printer.paragraph(QStringLiteral("%1 %2").arg(title).arg(p));
        }
        printer.endDocument();
        printer.setExportFile({});
    }
};

// What one program's preview must show: its title in both languages and the object name of its
// cancel button, which is not the same in every program.
struct ProgramCase {
    PreviewProgram program;
    const char16_t *af;
    const char16_t *en;
    const char *button;
};

class Captions : public ::testing::TestWithParam<ProgramCase> { };

// One form is shown in English, Afrikaans and English again. The `cancel` pointer from the first
// showing is used after the second, so a showing has to change the texts of the existing widgets
// and not replace them.
TEST_P(Captions, FollowTheProgramAndItsLanguageAtEveryShowing)
{
    app();
    const ProgramCase &c = GetParam();
    Language language = Language::English;
    // The callback holds a reference to the local variable, so each later assignment to `language`
    // is what the form reads at its next showing.
    PreviewForm form(c.program, [&language] { return language; });
    EXPECT_EQ(form.objectName(), u"frmPP"_qs);
    form.showPreview();
    auto *cancel = form.findChild<QPushButton *>(QString::fromLatin1(c.button));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf16(c.en));
    EXPECT_EQ(cancel->text(), u"&Cancel"_qs);
    EXPECT_TRUE(cancel->font().bold());

    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    language = Language::Afrikaans;
    form.showPreview();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf16(c.af));
    EXPECT_EQ(cancel->text(), u"&Kanselleer"_qs);

    // The other buttons and the zoom's caption, with their tips, in the language of each showing.
    const auto shown = [&form] {
        // Gathers the texts into one string, a button as "text/tip" and the parts joined by " | ",
        // so that one search checks several neighbours and their order: "&Print.../Print the
        // document | &Save as PDF.../Save the document as a PDF file | &Zoom:".
        QStringList out;
        for (const char *name : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdPrint", "cmdPdf"}) {
            const auto *b = form.findChild<QPushButton *>(QLatin1String(name));
            out << b->text() + u'/' + b->toolTip();
        }
        // The zoom's caption is recognised by its buddy, the list that its mnemonic moves to. If
        // that link were lost, the caption would be absent from the string and the searches for it
        // would fail.
        for (const QLabel *label : form.findChildren<QLabel *>())
            if (label->buddy() == form.findChild<QComboBox *>(u"cmbZoom"_qs))
                out << label->text();
        return out.join(u" | "_qs).toStdString();
    };
    const std::string af = shown();
    // The search starts at the slash, so the tip is checked and the text on the button itself is
    // left open.
    EXPECT_NE(af.find("/Eerste bladsy (Home) | "), std::string::npos) << af;
    EXPECT_NE(af.find("&Druk.../Druk die dokument | Stoor as &PDF.../Stoor die dokument as 'n PDF-lêer | &Zoem:"),
              std::string::npos)
        << af;
    language = Language::English;
    form.showPreview();
    const std::string en = shown();
    EXPECT_NE(en.find("/First page (Home) | "), std::string::npos) << en;
    EXPECT_NE(en.find("/Previous page (Page Up) | "), std::string::npos) << en;
    EXPECT_NE(en.find("/Next page (Page Down) | "), std::string::npos) << en;
    EXPECT_NE(en.find("/Last page (End) | "), std::string::npos) << en;
    EXPECT_NE(en.find("&Print.../Print the document | &Save as PDF.../Save the document as a PDF file | &Zoom:"),
              std::string::npos)
        << en;
}

INSTANTIATE_TEST_SUITE_P(Preview, Captions,
                         ::testing::Values(ProgramCase{PreviewProgram::ZAV2, u"Dovrin Sport - Program (Drukker)",
                                                       u"Dovrin Sport - Program (Printer)", "cmdKanseleer"},
                                           ProgramCase{PreviewProgram::ZAV3, u"Dovrin Sport - Spanne/Atlete (Drukker)",
                                                       u"Dovrin Sport - Teams/Athletes (Printer)", "cmdExit"},
                                           ProgramCase{PreviewProgram::ZAV4, u"Dovrin Sport - Byeenkoms (Drukker)",
                                                       u"Dovrin Sport - Meeting (Printer)", "cmdExit"},
                                           ProgramCase{PreviewProgram::ZAV5, u"Dovrin Sport - Verslae (Drukker)",
                                                       u"Dovrin Sport - Reports (Printer)", "cmdExit"},
                                           ProgramCase{PreviewProgram::ZAV6, u"Dovrin Sport - Nutsfunksies (Drukker)",
                                                       u"Dovrin Sport - Utilities (Printer)", "cmdEnd"},
                                           ProgramCase{PreviewProgram::ZAV7, u"Dovrin Sport - Tabelle (Drukker)",
                                                       u"Dovrin Sport - Tables (Printer)", "cmdExit"},
                                           ProgramCase{PreviewProgram::ZAV8, u"Dovrin Sport - Program (Drukker)",
                                                       u"Dovrin Sport - Program (Printer)", "cmdKanseleer"}),
                         [](const ::testing::TestParamInfo<ProgramCase> &info) {
                             // The test's name carries the program's number and not its title or
                             // button: ZAV2 and ZAV8 have both in common, and names within a suite
                             // must differ.
                             return "ZAV" + std::to_string(int(info.param.program));
                         });

// Pages by button, by key and by call through three pages, and checks that the buttons that would
// lead past an end are off.
TEST_F(Fixture, PagesThroughTheDocument)
{
    build(u"Bladsy"_qs, 3);
    form.showPreview();
    auto *label = find<QLabel>(u"lblPage"_qs);
    EXPECT_EQ(label->text(), u"Bladsy 1 van 3"_qs);
    EXPECT_FALSE(find<QPushButton>(u"cmdPrevious"_qs)->isEnabled());
    QTest::mouseClick(find<QPushButton>(u"cmdNext"_qs), Qt::LeftButton);
    EXPECT_EQ(form.currentPage(), 2);
    QTest::mouseClick(find<QPushButton>(u"cmdLast"_qs), Qt::LeftButton);
    EXPECT_EQ(form.currentPage(), 3);
    EXPECT_FALSE(find<QPushButton>(u"cmdNext"_qs)->isEnabled());
    QTest::keyClick(&form, Qt::Key_PageUp);
    EXPECT_EQ(form.currentPage(), 2);
    // A page past the end is brought back to the last one: 99 becomes 3. The form stands on page 2
    // here, so a call that was merely ignored would be noticed.
    form.setPage(99);
    EXPECT_EQ(form.currentPage(), 3);
    language = Language::English;
    form.showPreview(); // a showing starts at the first page
    EXPECT_EQ(label->text(), u"Page 1 of 3"_qs);
}

// Home, End and the paging keys on four pages, with a further press at both ends that must leave
// the page where it is.
TEST_F(Fixture, TheKeysPageToTheEndsAndNoFurther)
{
    build(u"Bladsy"_qs, 4);
    form.showPreview();
    // The steps are one walk, each starting where the one before ended: 4, still 4, 3, 1, still 1,
    // then 2. Changing their order changes the expected pages.
    const struct {
        Qt::Key key;
        int page;
    } steps[] = {{Qt::Key_End, 4},  {Qt::Key_PageDown, 4}, {Qt::Key_PageUp, 3},
                 {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1},   {Qt::Key_PageDown, 2}};
    for (const auto &s : steps) {
        QTest::keyClick(&form, s.key);
        EXPECT_EQ(form.currentPage(), s.page) << QKeySequence(s.key).toString().toStdString();
    }
    EXPECT_EQ(find<QLabel>(u"lblPage"_qs)->text(), u"Bladsy 2 van 4"_qs);
}

// Two documents with a file each: the first stays in the form when it is closed and shown again,
// and gives way once the second is printed, while its file keeps its bytes.
TEST_F(Fixture, KeepsTheLastDocumentUntilTheNextOneStarts)
{
    QTemporaryDir tmp;
    build(u"Eerste"_qs, 1, tmp.filePath(u"Tabel.doc"_qs));
    form.showPreview();
    // The bytes are read before the second document is printed, for comparison at the end. A file
    // that cannot be opened gives an empty array, which the check below then catches.
    const QByteArray firstFile = [&] {
        QFile f(tmp.filePath(u"Tabel.doc"_qs));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(firstFile.contains("Eerste 1"));

    QTest::mouseClick(find<QPushButton>(u"cmdExit"_qs), Qt::LeftButton);
    form.showPreview(); // shown again without a new document: the same one
    // pageText counts from 0 while the printed text counts from 1: index 0 is "Eerste 1", and
    // index 1 of the second document is "Tweede 2".
    EXPECT_EQ(form.document()->pageText(0), u"Eerste 1"_qs);

    build(u"Tweede"_qs, 2, tmp.filePath(u"Vergelyk.doc"_qs));
    form.showPreview();
    EXPECT_EQ(form.document()->pageText(1), u"Tweede 2"_qs);
    EXPECT_TRUE(QFile::exists(tmp.filePath(u"Vergelyk.doc"_qs)));
    QFile first(tmp.filePath(u"Tabel.doc"_qs));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), firstFile); // the first document's file stays as written
}

// A document that cannot reach its file must still be shown, with a message that names the path
// and the reason. Three further cases cover the two reasons and both languages.
TEST_F(Fixture, AFileThatCannotBeWrittenIsReportedAndThePagesShown)
{
    QTemporaryDir tmp;
    QFile blocker(tmp.filePath(u"Data"_qs)); // a file where the data folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    build(u"Uitslae"_qs, 2, tmp.filePath(u"Data/Report.doc"_qs));
    form.showPreview();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.currentPage(), 1);
    // The message is looked up after showPreview has returned, so it must not hold the caller
    // until it is answered.
    auto *box = find<QMessageBox>(u"msgPreview"_qs);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains(tmp.filePath(u"Data"_qs)));
    EXPECT_TRUE(box->text().startsWith(u"Die gids"_qs));
    // The box is closed and the events are run before the next document: an old box still among
    // the form's children could be found by name in place of the new one.
    box->close();
    QApplication::processEvents();

    // Each reason in the form's language: a folder that cannot be made, a file that cannot be written.
    QDir(tmp.path()).mkdir(u"Kaart.doc"_qs); // a folder where the file should go
    // The message shows the path with the platform's separators, so the expected text is built the
    // same way.
    const QString file = QDir::toNativeSeparators(tmp.filePath(u"Kaart.doc"_qs));
    // The text is compared at its beginning and end only. For a file that cannot be written, a
    // reason in brackets stands between them, and its wording is left open.
    const struct {
        Language language;
        QString path, head, tail;
    } cases[] = {
        {Language::English, tmp.filePath(u"Data/Report.doc"_qs),
         u"The folder for the document does not exist and could not be created:\n"_qs + tmp.filePath(u"Data"_qs),
         u"\n\nThe document is only shown here."_qs},
        {Language::Afrikaans, tmp.filePath(u"Kaart.doc"_qs),
         u"Die dokument kon nie gestoor word nie:\n"_qs + file + u"\n("_qs,
         u"\n\nIndien dit in die woordverwerker oop is, maak dit toe en probeer weer. Die dokument word net hier vertoon."_qs},
        {Language::English, tmp.filePath(u"Kaart.doc"_qs), u"The document could not be saved:\n"_qs + file + u"\n("_qs,
         u"\n\nIf it is open in the word processor, close it and try again. The document is only shown here."_qs},
    };
    for (const auto &c : cases) {
        language = c.language;
        build(u"Uitslae"_qs, 1, c.path);
        form.showPreview();
        auto *said = find<QMessageBox>(u"msgPreview"_qs);
        ASSERT_TRUE(said);
        EXPECT_TRUE(said->text().startsWith(c.head) && said->text().endsWith(c.tail)) << said->text().toStdString();
        said->close();
        QApplication::processEvents();
    }
}

// Writes that run into a size limit, first for the document's file and then for the PDF: both
// times the earlier file must survive and the full disk be named as the cause.
TEST_F(Fixture, AFullDiskKeepsTheEarlierFileAndSaysSoInTheFormsLanguage)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"Uitslae.doc"_qs);
    build(u"Eerste"_qs, 1, path);
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray written = earlier.readAll();
    earlier.close();
    {
        // The limit lives in its own block, so it covers the printing alone and is gone before the
        // form is shown and the files are read again.
        const dovrin::test::FileSizeLimit full(0);
        build(u"Tweede"_qs, 3, path);
    }
    form.showPreview();
    EXPECT_EQ(form.document()->pageCount(), 3) << "the new pages are shown";
    auto *box = find<QMessageBox>(u"msgPreview"_qs);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains(u"Uitslae.doc"_qs));
    EXPECT_TRUE(box->text().contains(u"Die skyf is vol."_qs)) << box->text().toStdString();
    box->close();
    QApplication::processEvents();
    // Opening by the same path again reads whatever file stands there now, so a replaced or
    // shortened file would show in the comparison.
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), written);

    // The PDF as well: the earlier one stays, and the failure says why.
    const QString pdf = tmp.filePath(u"Uitslae.pdf"_qs);
    ASSERT_TRUE(form.savePdf(pdf));
    const qint64 size = QFileInfo(pdf).size();
    dovrin::WriteFailure failure;
    {
        // The limit must stay below what the PDF needs, or the save would succeed. The PDF saved
        // just before has the same pages and gives the size to compare with.
        const dovrin::test::FileSizeLimit full(1024);
        EXPECT_FALSE(form.savePdf(pdf, &failure));
    }
    EXPECT_TRUE(failure.diskFull);
    EXPECT_EQ(QFileInfo(pdf).size(), size);
}

// Compares the page widget with the scroll area's viewport for the two fits, and with a calculated
// width for the fixed factors.
TEST_F(Fixture, ZoomsToFitAndToAFactor)
{
    build(u"Bladsy"_qs, 1);
    // A set window size keeps the comparisons below from resting on a default: they need a window
    // in which a page of full width is too tall and a whole page leaves room at the sides.
    form.resize(800, 700);
    form.showPreview();
    auto *view = find<QWidget>(u"Vsp"_qs);
    auto *scroll = find<QScrollArea>(u"scrPages"_qs);
    form.setFit(PreviewForm::Fit::Page);
    EXPECT_LE(view->height(), scroll->viewport()->height());
    form.setZoom(1.0);
    // At 96 logical dpi this expects 11906 / 1440 * 96 + 24, about 818 pixels, give or take 2. The
    // 24 is added after the factor, so 50% gives about 421 and 150% about 1215, not half and one
    // and a half times 818.
    EXPECT_NEAR(view->width(), 11906.0 / 1440 * view->logicalDpiX() + 24, 2);
    // The list as the official picks from it: each entry does what it names.
    auto *zoom = find<QComboBox>(u"cmbZoom"_qs);
    // Chooses an entry by its text. Setting the index from code does not send `activated`, which
    // Qt keeps for a choice by the user, so it is emitted here. A missing entry fails the check
    // and leaves this lambda only; the test goes on.
    const auto pick = [zoom](const QString &entry) {
        const int index = zoom->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        zoom->setCurrentIndex(index);
        emit zoom->activated(index);
    };
    pick(u"Bladsywydte"_qs);
    EXPECT_LE(view->width(), scroll->viewport()->width());
    EXPECT_GT(view->height(), scroll->viewport()->height()) << "a page as wide as the window is taller than it";
    pick(u"Hele bladsy"_qs);
    EXPECT_LE(view->height(), scroll->viewport()->height());
    // A page narrower than the window stands in its middle, from the top.
    ASSERT_LT(view->width(), scroll->viewport()->width() - 20);
    EXPECT_NEAR(view->x() + view->width() / 2, scroll->viewport()->width() / 2, 2);
    EXPECT_EQ(view->y(), 0);
    for (const auto &[entry, factor] : {std::pair{u"50%"_qs, 0.5}, std::pair{u"150%"_qs, 1.5}}) {
        pick(entry);
        // The width is the calculated one for the factor. Picking both entries in turn also shows
        // that a factor replaces the one before and is not multiplied with it.
        EXPECT_NEAR(view->width(), 11906.0 / 1440 * view->logicalDpiX() * factor + 24, 2) << entry.toStdString();
    }
}

// Counts the pages of real PDF files with pdfinfo: once for the form's own save and once for
// printing a range. Without that program the test is skipped, not failed.
TEST_F(Fixture, PrintsAndSavesEveryPage)
{
    if (QStandardPaths::findExecutable(u"pdfinfo"_qs).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    QTemporaryDir tmp;
    build(u"Bladsy"_qs, 2);
    form.showPreview();
    // Takes the text between "Pages:" and the end of that line: "Pages:   2" gives 2, the 6 being
    // the length of the word with its colon. Without such a line the result is -1, which equals no
    // expected count.
    const auto pages = [](const QString &pdf) {
        QProcess p;
        p.start(u"pdfinfo"_qs, {pdf});
        p.waitForFinished();
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const auto at = info.indexOf(u"Pages:"_qs);
        return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
    };
    ASSERT_TRUE(form.savePdf(tmp.filePath(u"saved.pdf"_qs)));
    EXPECT_EQ(pages(tmp.filePath(u"saved.pdf"_qs)), 2);

    // A printer set to PDF output writes a file, so the test needs no real printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.filePath(u"printed.pdf"_qs));
    // The range includes both its ends: from 2 to 2 is one page.
    ASSERT_TRUE(form.printTo(printer, 2, 2));
    EXPECT_EQ(pages(tmp.filePath(u"printed.pdf"_qs)), 1);
}

// Checks the mnemonics in each language, since the letters change with the texts, and that Escape
// closes the form while the zoom list has the focus.
TEST_F(Fixture, EveryButtonHasItsOwnKeyAndEscapeCancels)
{
    build(u"Bladsy"_qs, 1); // one page: the arrow buttons are off, and their keys are in their tooltips
    for (Language l : {Language::Afrikaans, Language::English}) {
        language = l;
        form.showPreview();
        EXPECT_TRUE(test::mnemonicProblems(&form).isEmpty())
            << test::mnemonicProblems(&form).join(u"; "_qs).toStdString();
        EXPECT_FALSE(test::mnemonicOf(find<QPushButton>(u"cmdExit"_qs)->text()).isEmpty());
        EXPECT_TRUE(find<QPushButton>(u"cmdNext"_qs)->toolTip().contains(u"Page Down"_qs));
        find<QComboBox>(u"cmbZoom"_qs)->setFocus();
        // The key goes to the widget that has the focus, as a real key would, so it must find its
        // way from the list to the form. Where no widget has the focus, it is sent to the form
        // itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }
}

// Saves through the file dialog and reads the status line: the number of pages, in singular or
// plural, and the path actually written. A failed save ends it with a message instead.
TEST_F(Fixture, SavingAsPdfSaysWhatItWrote)
{
    QTemporaryDir tmp;
    auto *status = find<QLabel>(u"lblStatus"_qs);
    // Answers the file dialog with `path` typed as the name.
    const auto saveAs = [&](const QString &path) {
        // Made before the click, because click() does not return until the modal dialog has
        // closed: nothing after it could answer.
        const test::WhenModalOpens<QFileDialog> answer([&](QFileDialog *dialog) {
            // The dialog leaves the typed name alone while its name field has the focus, which it gets
            // once its window is active: typed into that field, the name stands whenever it opened.
            if (auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs))
                name->setText(path);
            else
                ADD_FAILURE() << "the file dialog has no name field";
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        find<QPushButton>(u"cmdPdf"_qs)->click();
    };
    // `typed` and `written` differ where the name has no extension: "Een" must end up as
    // "Een.pdf", both on disk and in the status line.
    const struct {
        Language language;
        int pages;
        const char *typed, *written;
        const char16_t *said;
    } cases[] = {
        {Language::Afrikaans, 3, "Uitslae.pdf", "Uitslae.pdf", u"3 bladsye as PDF gestoor: "},
        {Language::English, 1, "Een", "Een.pdf", u"1 page saved as PDF: "}, // the extension is added
    };
    for (const auto &c : cases) {
        language = c.language;
        build(u"Bladsy"_qs, c.pages);
        form.showPreview(); // a new document starts with nothing said
        EXPECT_TRUE(status->text().isEmpty());
        saveAs(tmp.filePath(QString::fromLatin1(c.typed)));
        const QString path = tmp.filePath(QString::fromLatin1(c.written));
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(status->text(), QString::fromUtf16(c.said) + QDir::toNativeSeparators(path));
    }

    // A save that fails says so and why, and takes back what the last one said.
    const QString full = tmp.filePath(u"Vol.pdf"_qs);
    {
        // The status line still holds the success of "Een" at this point, so finding it empty
        // afterwards shows that the failure cleared it. The language is still English from the
        // last case, hence the English message.
        const dovrin::test::FileSizeLimit limit(1024);
        saveAs(full);
    }
    auto *box = find<QMessageBox>(u"msgPreview"_qs);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().startsWith(u"The PDF file could not be written:\n"_qs + QDir::toNativeSeparators(full)))
        << box->text().toStdString();
    EXPECT_TRUE(status->text().isEmpty());
    box->close();
    QApplication::processEvents();
}

// Prints one document of three pages three times through the print dialog. It is not built again,
// so the empty status line at the start of each round comes from the showing alone.
TEST_F(Fixture, PrintingSaysWhereThePagesWent)
{
    QTemporaryDir tmp;
    build(u"Bladsy"_qs, 3);
    auto *status = find<QLabel>(u"lblStatus"_qs);
    struct Case {
        Language language;
        int from, to; // 0: every page
        const char16_t *said;
    };
    // The count in the text is that of the pages printed, not of the document: all 3, then 2 to 2
    // as "1 page", then 2 to 3 as "2 pages".
    const Case cases[] = {
        {Language::Afrikaans, 0, 0, u"3 bladsye geskryf na "},
        {Language::English, 2, 2, u"1 page written to "},
        {Language::English, 2, 3, u"2 pages written to "},
    };
    int n = 0;
    for (const Case &c : cases) {
        language = c.language;
        form.showPreview();
        EXPECT_TRUE(status->text().isEmpty());
        // Each case has its own file, Gedruk1.pdf to Gedruk3.pdf, so a file that exists was
        // written by that case.
        const QString path = tmp.filePath(u"Gedruk%1.pdf"_qs.arg(++n));
        const test::WhenModalOpens<QPrintDialog> answer([&](QPrintDialog *dialog) {
            // The last printer of the list is Qt's own "print to file".
            auto *printers = dialog->findChild<QComboBox *>(u"printers"_qs);
            printers->setCurrentIndex(printers->count() - 1);
            dialog->findChild<QLineEdit *>(u"filename"_qs)->setText(path);
            // With 0 the dialog's own choice of range is left alone. Otherwise the range button is
            // checked before its two numbers are filled in.
            if (c.from > 0) {
                dialog->findChild<QAbstractButton *>(u"printRange"_qs)->setChecked(true);
                dialog->findChild<QSpinBox *>(u"from"_qs)->setValue(c.from);
                dialog->findChild<QSpinBox *>(u"to"_qs)->setValue(c.to);
            }
            dialog->accept();
        });
        find<QPushButton>(u"cmdPrint"_qs)->click();
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(status->text(), QString::fromUtf16(c.said) + QDir::toNativeSeparators(path));
    }
}

// Opens the print dialog once in each language, collects what its buttons and labels say, and
// rejects it so that nothing is printed.
TEST_F(Fixture, ThePrintDialogSpeaksTheFormsLanguage)
{
    build(u"Bladsy"_qs, 2);
    // Afrikaans comes first, so the English round also shows that texts installed for the first
    // dialog do not linger in the second.
    for (Language l : {Language::Afrikaans, Language::English}) {
        language = l;
        form.showPreview();
        QStringList seen;
        const test::WhenModalOpens<QPrintDialog> answer([&](QPrintDialog *dialog) {
            for (auto *b : dialog->findChildren<QAbstractButton *>())
                seen << b->text();
            for (auto *label : dialog->findChildren<QLabel *>())
                seen << label->text();
            dialog->reject();
        });
        find<QPushButton>(u"cmdPrint"_qs)->click();
        const bool af = l == Language::Afrikaans;
        // Each text is expected in exactly one round: the comparison with `af` fails when it is
        // missing in its own language and also when it turns up in the other.
        EXPECT_EQ(seen.contains(u"&Opsies >>"_qs), af) << seen.join(u"|"_qs).toStdString();
        EXPECT_EQ(seen.contains(u"Kanselleer"_qs), af);
        EXPECT_EQ(seen.contains(u"Afskrifte:"_qs), af);
        EXPECT_EQ(seen.contains(u"&Options >>"_qs), !af);
        EXPECT_EQ(seen.contains(u"Cancel"_qs), !af);
    }
    // Once closed, Qt's texts are English again for whatever comes next.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "&Options >>"), u"&Options >>"_qs);
}

} // namespace
