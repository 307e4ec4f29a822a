#pragma once

#include "common/core/language.h"

#include <initializer_list>

class QWidget;

namespace dovrin::ui {

/// A control's caption in both languages and, where it has one, its tool tip. Without an English text
/// the caption (or the tip) reads the same in both languages.
struct Caption {
    QWidget *widget = nullptr;
    const char16_t *af = nullptr;
    const char16_t *en = nullptr;
    const char16_t *tipAf = nullptr;
    const char16_t *tipEn = nullptr;
};

/// Sets each control's caption in `language`, so a form's texts stand as one table side by side: a
/// button's, label's or line edit's text, a frame's title, any other widget's window title. A tool tip
/// is set only where the row gives one.
void setCaptions(Language language, std::initializer_list<Caption> captions);

} // namespace dovrin::ui
