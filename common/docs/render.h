#pragma once

#include "common/docs/document.h"

#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace dovrin::docs {

/// Draws one laid-out page. The painter's coordinates must be twips from the page's top left
/// corner (scale it by device dots per inch / 1440); the preview, the printer and PDF all draw
/// through this one function.
void renderPage(QPainter &painter, const Page &page);

/// Paints pages `from`..`to` (from 1; 0 as `to`: the last) on a printer or PDF writer, one
/// device page each, in the document's orientation on A4. False when painting could not begin.
/// A QPrinter should be in full-page mode so the page's corner is the paper's.
bool paintDocument(const Document &document, QPagedPaintDevice &device, int from = 1, int to = 0);

/// Writes the whole document as a PDF file, replacing a file of that name only once the new one
/// is complete; on a failure the earlier file stays as it was and `failure`, when given, says why.
bool writePdf(const Document &document, const QString &path, const QString &title = {},
              WriteFailure *failure = nullptr);

} // namespace dovrin::docs
