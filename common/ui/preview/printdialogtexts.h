#pragma once

#include "common/core/language.h"

#include <memory>

namespace dovrin::ui {

/// Qt's print dialog speaks the form's language while this lives: make one before the dialog and
/// keep it until the dialog has closed. English needs nothing; Afrikaans installs the dialog's texts.
class PrintDialogLanguage {
public:
    explicit PrintDialogLanguage(Language language);
    ~PrintDialogLanguage();
    PrintDialogLanguage(const PrintDialogLanguage &) = delete;
    PrintDialogLanguage &operator=(const PrintDialogLanguage &) = delete;

private:
    struct Texts;
    std::unique_ptr<Texts> m_texts;
};

} // namespace dovrin::ui
