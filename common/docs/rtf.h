#pragma once

#include "common/docs/document.h"

#include "common/core/filewrite.h"

#include <QByteArray>
#include <QString>

namespace dovrin::docs {

/// The document as a word-processor file (RTF, which Word and LibreOffice Writer open and keep
/// editable under the suite's ".doc" names): paragraphs with their fonts, tables with widths,
/// alignments, spans, borders and backgrounds (header rows repeat), page breaks, the page
/// header with its page number, and pictures, lines and boxes at their places on the page.
/// Pages break where the word processor breaks them, apart from the page breaks asked for.
QByteArray toRtf(const Document &document);

/// Writes toRtf() to `path`, replacing a file of that name only once the new one is complete;
/// on a failure the earlier file stays as it was.
WriteFailure writeRtf(const Document &document, const QString &path);

} // namespace dovrin::docs
