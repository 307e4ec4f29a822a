// Shows the print preview with a two-page document, as a program shows its printouts.
// --shot FILE.png grabs the window, --pdf FILE.pdf writes the pages, --doc FILE.doc saves the document.
#include "common/ui/preview/previewform.h"

#include "common/docs/logo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace dovrin;

namespace {

// Fills the print control in a fixed order: the page header first, then everything between
// startDocument() and endDocument(). Font size and bold are set before the text they apply to and
// put back afterwards, so the heading's 14 point bold does not carry over into the lines below it.
void buildResults(docs::PrintControl &pc, Language language)
{
    const auto t = [language](const char16_t *af, const char16_t *en) { return tr(language, af, en); };
    pc.setPageHeader(t(u"| - %d -", u"| - %d -"));
    pc.startDocument();
    pc.drawPicture(docs::suiteLogo(language), QRectF(docs::cm(14), docs::cm(0.1), docs::cm(3), docs::cm(3)));
    pc.paragraph(u"\n"_qs);
    pc.setFontSize(14);
    pc.setBold(true);
    pc.paragraph(t(u"Uitslae: 100m Seuns - 14", u"Results: 100m Boys - 14"));
    pc.setBold(false);
    pc.setFontSize(10);
    pc.text(t(u"Byeenkoms: Interskole (Reënpark)\nDatum: 01/03/2024\n\n",
              u"Meeting: Interschools (Reënpark)\nDate: 01/03/2024\n\n"));

    // Five column formats, matching the five cells of the heading row and of each result row
    // below.
    docs::Table table(docs::Table::parseFormat(u">1.1cm|<4.5cm|<3.5cm|^2.4cm|>1.6cm"_qs));
    table.addRow({t(u"Pos", u"Pos"), t(u"Naam", u"Name"), t(u"Span", u"Team"), t(u"Prestasie", u"Performance"),
                  t(u"Punte", u"Points")});
    table.setHeaderRows(1);
    table.setBold({0, 0, 0, 4}, true);
    table.setBackground({0, 0, 0, 4}, QColor(220, 220, 220));
    const QStringList names = {u"Jan Smit"_qs, u"Piet | Pompies"_qs, u"Sarel; van Wyk"_qs, u"Thabo Mokoena"_qs,
                               u"Andries Botha"_qs};
    // The rows are computed from i. Row 1 gives the second name, school B, 11.07 and 895 points;
    // row 70 gives the first name, school E, 18.00 and 550 points.
    for (int i = 1; i <= 70; ++i)
        table.addRow({QString::number(i), names[i % names.size()],
                      QStringLiteral("Hoërskool %1").arg(char('A' + i % 6)),
                      QStringLiteral("%1.%2").arg(11 + i / 10).arg(i % 10 * 7 % 100, 2, 10, QLatin1Char('0')),
                      QString::number(900 - i * 5)});
    pc.addTable(table);
    pc.paragraph({});
    pc.paragraph(t(u"Einde van die uitslae.", u"End of the results."));
    pc.endDocument();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({u"shot"_qs, u"Grab the preview into a PNG file and end."_qs, u"file"_qs});
    options.addOption({u"pdf"_qs, u"Write the document as PDF and end."_qs, u"file"_qs});
    options.addOption({u"doc"_qs, u"Also save the document as this .doc file."_qs, u"file"_qs});
    options.addOption({u"english"_qs, u"Show the English texts."_qs});
    options.addOption({u"page"_qs, u"The page to show."_qs, u"page"_qs, u"1"_qs});
    options.process(app);
    const Language language = options.isSet(u"english"_qs) ? Language::English : Language::Afrikaans;

    ui::PreviewForm preview(ui::PreviewProgram::ZAV5, [language] { return language; });
    // The export file is set before the document is built and reset afterwards, the order the
    // form's header shows.
    preview.printControl().setExportFile(options.value(u"doc"_qs));
    buildResults(preview.printControl(), language);
    preview.printControl().setExportFile({});
    preview.showPreview();
    // This must follow showPreview(), which goes back to the first page. Text that is no number
    // becomes 0, and setPage() clamps it to page 1.
    preview.setPage(options.value(u"page"_qs).toInt());
    if (options.isSet(u"pdf"_qs))
        return preview.savePdf(options.value(u"pdf"_qs)) ? 0 : 1;
    if (options.isSet(u"shot"_qs)) {
        // The grab waits 200 ms inside the event loop, so the window can be laid out and painted
        // first. The exit code tells whether the picture was saved.
        QTimer::singleShot(200, &app, [&] { app.exit(preview.grab().save(options.value(u"shot"_qs)) ? 0 : 1); });
    }
    return app.exec();
}
