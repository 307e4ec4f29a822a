#pragma once

#include "tablesstate.h"
#include "ui/formfwd.h"

#include <functional>

namespace dovrin::tables {

/// The one preview form the documents go to, made when first asked for.
using PreviewSource = std::function<ui::PreviewForm &()>;

/// What each page of the main form works with: the run's shared state (data, language, altitude
/// level) and the preview form.
class PageContext {
protected:
    PageContext(TablesState &state, PreviewSource preview) : m_state(state), m_previewSource(std::move(preview)) {}

    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_state.language, af, en); }
    ui::PreviewForm &preview() const { return m_previewSource(); }

    TablesState &m_state;

private:
    PreviewSource m_previewSource;
};

} // namespace dovrin::tables
