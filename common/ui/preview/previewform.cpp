/*
 * Shows the document last built on the form's print control and lets the user page, zoom, print
 * and save it. showPreview() takes a shared pointer to the finished document; paging and zooming
 * then change m_page, m_zoom and m_fit, and updatePage() carries that state to the page view, the
 * label and the buttons. Texts are fetched again at each showing and activation, because the
 * language comes from a callback. Printing and PDF saving work on the same stored document, so a
 * document must be ended before the preview is shown.
 */
#include "common/ui/preview/previewform.h"

#include "common/ui/preview/pageview.h"
#include "common/ui/preview/printdialogtexts.h"

#include "common/core/paths.h"
#include "common/docs/logo.h"
#include "common/docs/render.h"
#include "common/ui/filedialogs.h"
#include "common/ui/formkeys.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/windowfit.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace dovrin::ui {

namespace {

// What differs between the programs: the window caption in two languages, and the object name (not
// the text) of the cancel button.
struct ProgramTexts {
    PreviewProgram program;
    const char16_t *af;
    const char16_t *en;
    const char16_t *button;
};

constexpr ProgramTexts Programs[] = {
    {PreviewProgram::ZAV2, u"Dovrin Sport - Program (Drukker)", u"Dovrin Sport - Program (Printer)", u"cmdKanseleer"},
    {PreviewProgram::ZAV3, u"Dovrin Sport - Spanne/Atlete (Drukker)", u"Dovrin Sport - Teams/Athletes (Printer)",
     u"cmdExit"},
    {PreviewProgram::ZAV4, u"Dovrin Sport - Byeenkoms (Drukker)", u"Dovrin Sport - Meeting (Printer)", u"cmdExit"},
    {PreviewProgram::ZAV5, u"Dovrin Sport - Verslae (Drukker)", u"Dovrin Sport - Reports (Printer)", u"cmdExit"},
    {PreviewProgram::ZAV6, u"Dovrin Sport - Nutsfunksies (Drukker)", u"Dovrin Sport - Utilities (Printer)", u"cmdEnd"},
    {PreviewProgram::ZAV7, u"Dovrin Sport - Tabelle (Drukker)", u"Dovrin Sport - Tables (Printer)", u"cmdExit"},
    {PreviewProgram::ZAV8, u"Dovrin Sport - Program (Drukker)", u"Dovrin Sport - Program (Printer)", u"cmdKanseleer"},
};

// A program without a row gets the first one, so the returned reference is valid for any value.
const ProgramTexts &textsOf(PreviewProgram program)
{
    for (const ProgramTexts &p : Programs)
        if (p.program == program)
            return p;
    return Programs[0];
}

// Zoom choices after the two fitting ones.
constexpr double Zooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

QPushButton *button(const char *name, QWidget *parent) { return named<QPushButton>(QString::fromLatin1(name), parent); }

// Scaled contents stretch the picture to the fixed 120 by 120 square, whatever its proportions. A
// null image leaves the label blank but keeps its size, so a picture can be set later.
QLabel *logo(const char *name, const QImage &picture, QWidget *parent)
{
    auto *l = named<QLabel>(QString::fromLatin1(name), parent);
    l->setScaledContents(true);
    l->setFixedSize(120, 120);
    l->setPixmap(QPixmap::fromImage(picture));
    return l;
}

} // namespace

// The language callback must be callable from the start: retranslate() at the end of the
// constructor already asks it, without a check.
PreviewForm::PreviewForm(PreviewProgram program, std::function<Language()> language, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_program(program), m_language(std::move(language))
{
    setObjectName(u"frmPP"_qs);
    docs::installFontSubstitutes();

    m_scroll = named<QScrollArea>(u"scrPages"_qs, this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Made without a parent, because setWidget() on the next line hands the view to the scroll
    // area, which then owns it.
    m_view = named<PageView>(u"Vsp"_qs);
    m_scroll->setWidget(m_view);
    // The viewport is watched and not the form, because its size also changes when a scroll bar
    // comes or goes.
    m_scroll->viewport()->installEventFilter(this);

    m_suiteLogo = logo("imgLogo1", QImage(), this); // drawn when the preview shows
    const QString own = docs::ownLogoFile(programFolder());
    const QImage ownPicture = own.isEmpty() ? QImage() : QImage(own);
    m_ownLogo = logo("imgLogo2", ownPicture, this);
    // Without a readable picture of its own the second logo is hidden and takes no room in the
    // side column.
    m_ownLogo->setVisible(!ownPicture.isNull());

    m_first = button("cmdFirst", this);
    m_previous = button("cmdPrevious", this);
    m_next = button("cmdNext", this);
    m_last = button("cmdLast", this);
    m_first->setText(u"|<"_qs);
    m_previous->setText(u"<"_qs);
    m_next->setText(u">"_qs);
    m_last->setText(u">|"_qs);
    m_pageLabel = named<QLabel>(u"lblPage"_qs, this);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_zoomLabel = new QLabel(this);
    m_zoomBox = named<QComboBox>(u"cmbZoom"_qs, this);
    m_zoomLabel->setBuddy(m_zoomBox);
    m_print = button("cmdPrint", this);
    m_pdf = button("cmdPdf", this);
    m_cancel = button("", this);
    m_status = named<QLabel>(u"lblStatus"_qs, this);
    makeStatusLine(m_status);
    m_status->setWordWrap(true);
    // The width of the status text is ignored, so a long file path wraps and does not push the
    // side column wider.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The name depends on the program, so it is set here and not where the button is made.
    m_cancel->setObjectName(cancelButtonName(program));
    QFont bold = m_cancel->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    m_cancel->setFont(bold);

    auto *paging = new QHBoxLayout;
    for (QPushButton *b : {m_first, m_previous, m_next, m_last}) {
        b->setFixedWidth(36);
        paging->addWidget(b);
    }
    auto *side = new QVBoxLayout;
    side->addWidget(m_suiteLogo, 0, Qt::AlignHCenter);
    side->addWidget(m_ownLogo, 0, Qt::AlignHCenter);
    side->addSpacing(12);
    side->addLayout(paging);
    side->addWidget(m_pageLabel);
    side->addSpacing(8);
    side->addWidget(m_zoomLabel);
    side->addWidget(m_zoomBox);
    side->addSpacing(12);
    side->addWidget(m_print);
    side->addWidget(m_pdf);
    side->addWidget(m_status);
    side->addStretch();
    side->addWidget(m_cancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(side);
    // Tab order is chained pair by pair, following the side column from top to bottom.
    setTabOrder(m_first, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_last);
    setTabOrder(m_last, m_zoomBox);
    setTabOrder(m_zoomBox, m_print);
    setTabOrder(m_print, m_pdf);
    setTabOrder(m_pdf, m_cancel);

    // The paging buttons may ask for a page outside the document; setPage() clamps it.
    connect(m_first, &QPushButton::clicked, this, [this] { setPage(1); });
    connect(m_previous, &QPushButton::clicked, this, [this] { setPage(currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setPage(currentPage() + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { setPage(m_document ? m_document->pageCount() : 0); });
    // activated comes only from a choice by the user, so refilling the box in retranslate() leaves
    // the zoom alone. The first two entries are the fits, hence the offset: index 2 is Zooms[0],
    // 50%, and index 4 is Zooms[2], 100%.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            setFit(Fit::Width);
        else if (index == 1)
            setFit(Fit::Page);
        else
            setZoom(Zooms[index - 2]);
    });
    connect(m_print, &QPushButton::clicked, this, &PreviewForm::print);
    connect(m_pdf, &QPushButton::clicked, this, &PreviewForm::askPdf);
    // Hiding keeps the form and its document, so the same document can be shown again.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);

    resize(780, 720);
    retranslate();
    updatePage();
}

PreviewForm::~PreviewForm() = default;

QString PreviewForm::caption(PreviewProgram program, Language language)
{
    const ProgramTexts &p = textsOf(program);
    return QString::fromUtf16(language == Language::Afrikaans ? p.af : p.en);
}

QString PreviewForm::cancelButtonName(PreviewProgram program) { return QString::fromUtf16(textsOf(program).button); }

// Sets the language-dependent texts anew and refills the zoom box. It runs from the constructor,
// at each showing and at each activation, so it must keep the user's page and zoom as they are.
void PreviewForm::retranslate()
{
    setWindowTitle(caption(m_program, m_language()));
    m_cancel->setText(t(u"&Kanselleer", u"&Cancel"));
    m_cancel->setToolTip(t(u"Maak die voorskou toe (Esc)", u"Close the preview (Esc)"));
    // The page buttons show arrows, not letters: their keys are named in their tooltips.
    m_first->setToolTip(t(u"Eerste bladsy (Home)", u"First page (Home)"));
    m_previous->setToolTip(t(u"Vorige bladsy (Page Up)", u"Previous page (Page Up)"));
    m_next->setToolTip(t(u"Volgende bladsy (Page Down)", u"Next page (Page Down)"));
    m_last->setToolTip(t(u"Laaste bladsy (End)", u"Last page (End)"));
    m_zoomLabel->setText(t(u"&Zoem:", u"&Zoom:"));
    m_print->setText(t(u"&Druk...", u"&Print..."));
    m_print->setToolTip(t(u"Druk die dokument", u"Print the document"));
    m_pdf->setText(t(u"Stoor as &PDF...", u"&Save as PDF..."));
    m_pdf->setToolTip(t(u"Stoor die dokument as 'n PDF-lêer", u"Save the document as a PDF file"));
    m_scroll->setAccessibleName(t(u"Drukvoorskou", u"Print preview"));
    // Drawn once the preview shows, not with the program's first window.
    if (isVisible())
        m_suiteLogo->setPixmap(QPixmap::fromImage(docs::suiteLogo(m_language())));

    // The index is read before clear() loses it. On the first run the box is still empty and the
    // index is -1; it becomes 0, page width, which agrees with the initial value of m_fit.
    const int index = std::max(0, m_zoomBox->currentIndex());
    m_zoomBox->clear();
    m_zoomBox->addItem(t(u"Bladsywydte", u"Page width"));
    m_zoomBox->addItem(t(u"Hele bladsy", u"Whole page"));
    for (double z : Zooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(int(z * 100)));
    m_zoomBox->setCurrentIndex(index);
    updatePage();
}

// Switching to another window sends the same event, so isActiveWindow() limits the work to the
// moment this window becomes active. A language changed elsewhere is picked up then.
void PreviewForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        retranslate();
    QWidget::changeEvent(event);
}

// Qt already counts the widget as visible here, so this call draws the suite logo, which the calls
// made while the form was hidden left out.
void PreviewForm::showEvent(QShowEvent *event)
{
    retranslate();
    QWidget::showEvent(event);
}

// The event is only observed: the base class returns false, so the viewport still handles its own
// resize.
bool PreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    // The fitting zooms follow the room the pages have.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_fit != Fit::None)
        applyZoom();
    return QWidget::eventFilter(watched, event);
}

// Qt passes a key up to the form only when the focused child leaves it unhandled. Escape goes
// through the cancel button, so key and mouse take the same path.
void PreviewForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: setPage(currentPage() + 1); break;
    case Qt::Key_PageUp: setPage(currentPage() - 1); break;
    case Qt::Key_Home: setPage(1); break;
    case Qt::Key_End: setPage(m_document ? m_document->pageCount() : 0); break;
    case Qt::Key_Escape: m_cancel->click(); break;
    default: QWidget::keyPressEvent(event);
    }
}

void PreviewForm::showPreview()
{
    // The shared pointer keeps this document alive for as long as the form shows it.
    m_document = m_control.document();
    m_page = 0;
    m_status->clear();
    retranslate(); // the program's language may have changed since the last showing
    // Must be worked out before show(). Qt sets the attribute once a widget has been explicitly
    // shown or hidden, so a form that was cancelled and is shown again does not count as first and
    // is not placed anew.
    const bool first = !isVisible() && !testAttribute(Qt::WA_WState_ExplicitShowHide);
    applyZoom();
    // The first showing fits the screen and leaves the button that asked for it uncovered, so a
    // next batch can be printed while this one is read.
    if (first)
        fitToScreen(this, parentWidget() ? parentWidget()->window()->focusWidget() : nullptr);
    show();
    raise();
    activateWindow();
    // Comes last, so that a message about a failed export opens over a form that is already on
    // screen.
    reportExport();
}

// m_page counts from 0 and the result from 1. The 0 for an empty document also keeps the four
// paging buttons disabled in updatePage().
int PreviewForm::currentPage() const { return m_document && m_document->pageCount() > 0 ? m_page + 1 : 0; }

void PreviewForm::setPage(int page)
{
    // Without a page the bounds below would be 1 and 0, for which std::clamp is undefined.
    if (!m_document || m_document->pageCount() == 0)
        return;
    // In a document of 4 pages, 0 becomes page 1 (index 0) and 9 becomes page 4 (index 3).
    m_page = std::clamp(page, 1, m_document->pageCount()) - 1;
    updatePage();
    m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewForm::setZoom(double factor)
{
    // With no fit chosen, later resizes leave the factor as it is set here.
    m_fit = Fit::None;
    m_zoom = std::clamp(factor, 0.1, 8.0);
    applyZoom();
}

void PreviewForm::setFit(Fit fit)
{
    m_fit = fit;
    applyZoom();
}

// Works out m_zoom when a fit is chosen, otherwise keeps it, and redraws in both cases. It runs
// again at each viewport resize while a fit is on.
void PreviewForm::applyZoom()
{
    if (m_fit != Fit::None) {
        const QSizeF paper = m_document ? m_document->pageSize : docs::paperSize(docs::Orientation::Portrait);
        // Takes off the desk margin on both sides and 6 pixels more, so a fitted page stays a
        // little smaller than the viewport and needs no scroll bar in the fitted direction.
        const QSize room = m_scroll->viewport()->size() - QSize(2 * PageView::Margin + 6, 2 * PageView::Margin + 6);
        const double perZoom = m_view->scale(1);
        const double byWidth = room.width() / (paper.width() * perZoom);
        const double byHeight = room.height() / (paper.height() * perZoom);
        // Paper of 12000 by 16500 twips is 800 by 1100 pixels at 96 dots per inch. Room of 600 by
        // 660 gives 0.75 by width and 0.6 by height, so page width uses 0.75 and whole page 0.6. A
        // tiny window can make the room negative; the lower limit of 0.1 covers that.
        m_zoom = std::max(0.1, m_fit == Fit::Width ? byWidth : std::min(byWidth, byHeight));
    }
    updatePage();
}

void PreviewForm::updatePage()
{
    const int count = m_document ? m_document->pageCount() : 0;
    // Page -1 makes the view paint the empty desk.
    m_view->display(m_document, count > 0 ? m_page : -1, m_zoom);
    m_pageLabel->setText(t(u"Bladsy %1 van %2", u"Page %1 of %2").arg(currentPage()).arg(count));
    m_first->setEnabled(currentPage() > 1);
    m_previous->setEnabled(currentPage() > 1);
    m_next->setEnabled(currentPage() < count);
    m_last->setEnabled(currentPage() < count);
    m_print->setEnabled(count > 0);
    m_pdf->setEnabled(count > 0);
}

// Full page is set here too, because a caller may pass a printer of its own; the origin is then
// the corner of the paper and not of the printable area.
bool PreviewForm::printTo(QPrinter &printer, int from, int to) const
{
    if (!m_document)
        return false;
    printer.setFullPage(true);
    return docs::paintDocument(*m_document, printer, from, to);
}

bool PreviewForm::savePdf(const QString &path, WriteFailure *failure) const
{
    // Without a document this returns false and leaves the failure untouched.
    return m_document && docs::writePdf(*m_document, path, {}, failure);
}

void PreviewForm::print()
{
    if (!m_document || m_document->pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // Set before the dialog is built, so that it starts with the document's orientation.
    printer.setPageOrientation(m_document->orientation == docs::Orientation::Landscape ? QPageLayout::Landscape
                                                                                       : QPageLayout::Portrait);
    // Declared before the dialog, so its texts are in place when the dialog is built and are
    // removed only after the dialog is destroyed.
    const PrintDialogLanguage dialogLanguage(m_language());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(t(u"Druk", u"Print"));
    dialog.setMinMax(1, m_document->pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int count = m_document->pageCount();
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Both ends are brought inside the document, and the end never falls before the start. With 5
    // pages, 3 to 9 prints 3 to 5, and 4 to 2 prints page 4 alone. An end page of 0 means the last
    // page.
    const int from = range ? std::clamp(printer.fromPage(), 1, count) : 1;
    const int to = range && printer.toPage() > 0 ? std::clamp(printer.toPage(), from, count) : count;
    if (!printTo(printer, from, to)) {
        // Clears the report of an earlier success, which would otherwise stand beside the failure
        // message.
        m_status->clear();
        showMessage(t(u"Die dokument kon nie gedruk word nie.", u"The document could not be printed."));
        return;
    }
    const int pages = to - from + 1;
    // A printer takes the pages over; whether they come out on paper is its own business.
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // arg() fills the lowest number still open. The plural text has %1 filled with the count
    // first, the singular has only %2, so the last arg() puts the file or printer name into %2 in
    // both.
    QString done;
    if (!file.isEmpty())
        done = (pages == 1 ? t(u"1 bladsy geskryf na %2", u"1 page written to %2")
                           : t(u"%1 bladsye geskryf na %2", u"%1 pages written to %2").arg(pages))
                   .arg(QDir::toNativeSeparators(file));
    else
        done = (pages == 1 ? t(u"1 bladsy na die drukker %2 gestuur", u"1 page sent to the printer %2")
                           : t(u"%1 bladsye na die drukker %2 gestuur", u"%1 pages sent to the printer %2").arg(pages))
                   .arg(printer.printerName())
                   .simplified(); // no name: no gap where it stood
    showStatus(m_status, done, Announce::Again);
    m_status->setToolTip(done);
}

void PreviewForm::askPdf()
{
    if (!m_document || m_document->pageCount() == 0)
        return;
    // Suggests the exported document's folder and name: results.v2.doc becomes results.v2.pdf,
    // since only the last suffix is dropped. A document without an export path gets a general name
    // in the program folder.
    const QString exported = m_document->exported.path;
    const QString suggested = exported.isEmpty()
        ? joinPath(programFolder(), t(u"Dokument.pdf", u"Document.pdf"))
        : QFileInfo(exported).absolutePath() + u'/' + QFileInfo(exported).completeBaseName() + u".pdf"_qs;
    QString path = chooseSaveFile(this, m_language(), t(u"Stoor as PDF", u"Save as PDF"), suggested,
                                  t(u"PDF-lêers (*.pdf)", u"PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(u".pdf"_qs, Qt::CaseInsensitive))
        path += u".pdf"_qs;
    WriteFailure failure;
    if (!savePdf(path, &failure)) {
        m_status->clear();
        // The two-text arg() fills both places in one pass, so a %2 inside the path is not taken
        // for a place to fill.
        showMessage(
            t(u"Die PDF-lêer kon nie geskryf word nie:\n%1\n\n%2", u"The PDF file could not be written:\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(path), failure.reason(m_language())));
        return;
    }
    const int pages = m_document->pageCount();
    const QString written = pages == 1 ? t(u"1 bladsy as PDF gestoor: %2", u"1 page saved as PDF: %2")
                                       : t(u"%1 bladsye as PDF gestoor: %2", u"%1 pages saved as PDF: %2").arg(pages);
    showStatus(m_status, written.arg(QDir::toNativeSeparators(path)), Announce::Again);
    m_status->setToolTip(m_status->text());
}

// Tells of a failed export once for each document, however often it is shown. The weak pointer
// does not keep an old document alive, and once that document is gone it locks to null, so a new
// one is not mistaken for it.
void PreviewForm::reportExport()
{
    if (!m_document || m_reported.lock() == m_document)
        return;
    m_reported = m_document;
    // A full disk is asked for before the general write failure, which would match it too. Without
    // an error no branch applies and nothing is shown.
    const docs::ExportResult &r = m_document->exported;
    if (r.error == docs::ExportError::FolderNotCreated)
        showMessage(
            t(u"Die gids vir die dokument bestaan nie en kon nie geskep word nie:\n%1\n\nDie dokument word net hier vertoon.",
              u"The folder for the document does not exist and could not be created:\n%1\n\nThe document is only shown here.")
                .arg(QFileInfo(r.path).absolutePath()));
    else if (r.error == docs::ExportError::FileNotWritten && r.failure.diskFull)
        showMessage(t(u"Die dokument kon nie gestoor word nie:\n%1\n\nDie skyf is vol. Die vorige lêer is behou. "
                      u"Die dokument word net hier vertoon.",
                      u"The document could not be saved:\n%1\n\nThe disk is full. The earlier file was kept. "
                      u"The document is only shown here.")
                        .arg(QDir::toNativeSeparators(r.path)));
    else if (r.error == docs::ExportError::FileNotWritten)
        showMessage(
            t(u"Die dokument kon nie gestoor word nie:\n%1\n(%2)\n\nIndien dit in die woordverwerker oop is, maak dit toe en probeer weer. "
              u"Die dokument word net hier vertoon.",
              u"The document could not be saved:\n%1\n(%2)\n\nIf it is open in the word processor, close it and try again. "
              u"The document is only shown here.")
                .arg(QDir::toNativeSeparators(r.path), r.failure.reason(m_language())));
}

// open() returns at once, so callers go on without an answer. The box deletes itself when closed,
// and no pointer to it may be kept.
void PreviewForm::showMessage(const QString &text)
{
    // Not modal: the preview stays usable and a test is not held up.
    auto *box = new QMessageBox(QMessageBox::Warning, caption(m_program, m_language()), text, QMessageBox::Ok, this);
    box->setObjectName(u"msgPreview"_qs);
    box->button(QMessageBox::Ok)->setText(u"OK"_qs);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace dovrin::ui
