#pragma once

#include <QString>

#include <string>

namespace dovrin::meeting {

/// A text as the grids' generic order compares it: numbers before text, numbers by value, text
/// without regard to case. Made once per text, it spares the general comparison at every step of a sort.
struct GenericOrderKey {
    GenericOrderKey() = default;
    explicit GenericOrderKey(const QString &text);
    /// Below, equal to or above 0 as this text comes before, with or after the other.
    int compare(const GenericOrderKey &other) const;

    bool isNumber = false;
    bool ascii = false;
    double number = 0;
    QString text;
    std::string folded; ///< the text in lower case, where it is plain ASCII
};

} // namespace dovrin::meeting
