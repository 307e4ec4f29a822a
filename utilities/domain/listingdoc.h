#pragma once

#include "utilities/domain/datatest.h"
#include "common/docs/document.h"

#include <memory>

namespace dovrin::utilities {

/// The detail grid of a check as a printable document: its headings and rows, at its widths.
std::shared_ptr<const docs::Document> listingDocument(const Listing &listing);

} // namespace dovrin::utilities
