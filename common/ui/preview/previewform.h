#pragma once

#include "common/core/language.h"
#include "common/docs/document.h"
#include "common/docs/printcontrol.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace dovrin::ui {

class PageView;

/// The programs that print, each with its own caption and cancel button on the preview.
enum class PreviewProgram { ZAV2 = 2, ZAV3, ZAV4, ZAV5, ZAV6, ZAV7, ZAV8 };

/// The print-preview form: holds the program's print control, on which every
/// document is built, and shows the last document, not modal, until the next one starts. The
/// user pages through it, zooms, prints it (printer dialog) and saves it as PDF; the cancel
/// button hides the form and keeps the document. Its caption and the cancel button's name
/// depend on the program, its texts on the program's language at every activation.
///
///     auto &printer = preview->printControl();
///     printer.setExportFile(...); printer.startDocument(); ...; printer.endDocument(); printer.setExportFile({});
///     preview->showPreview();
class PreviewForm : public QWidget {
    Q_OBJECT
public:
    /// `language` is asked at every activation (the program's ModuleLanguage).
    PreviewForm(PreviewProgram program, std::function<Language()> language, QWidget *parent = nullptr);
    ~PreviewForm() override;

    /// The print control the program's document builders write on.
    docs::PrintControl &printControl() { return m_control; }

    /// Shows the print control's document from its first page, not modal, and brings the form
    /// to the front. When the document's word-processor file could not be written, says so
    /// (the pages are shown all the same).
    void showPreview();

    /// The document shown.
    std::shared_ptr<const docs::Document> document() const { return m_document; }
    /// The page shown, from 1; 0 when the document has no page.
    int currentPage() const;
    void setPage(int page);

    /// Zoom: a factor (1 = actual size), or fitting the page's width or the whole page.
    enum class Fit { None, Width, Page };
    void setZoom(double factor);
    void setFit(Fit fit);
    double zoom() const { return m_zoom; }

    /// Prints pages `from`..`to` (from 1; 0 as `to`: the last) on a printer set up by the caller.
    bool printTo(QPrinter &printer, int from = 1, int to = 0) const;
    /// Writes the document shown as a PDF file; on a failure an earlier file stays and `failure` says why.
    bool savePdf(const QString &path, WriteFailure *failure = nullptr) const;

    static QString caption(PreviewProgram program, Language language);
    /// The object name of the cancel button: cmdExit, cmdEnd or cmdKanseleer.
    static QString cancelButtonName(PreviewProgram program);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();
    void updatePage();
    void applyZoom();
    void print();
    void askPdf();
    void reportExport();
    void showMessage(const QString &text);
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }

    PreviewProgram m_program;
    std::function<Language()> m_language;
    docs::PrintControl m_control;
    std::shared_ptr<const docs::Document> m_document;
    std::weak_ptr<const docs::Document> m_reported; ///< whose export failure was told
    int m_page = 0;
    double m_zoom = 1;
    Fit m_fit = Fit::Width;

    QScrollArea *m_scroll = nullptr;
    PageView *m_view = nullptr;
    QLabel *m_suiteLogo = nullptr;
    QLabel *m_ownLogo = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_status = nullptr; ///< what the last print or save did
};

} // namespace dovrin::ui
