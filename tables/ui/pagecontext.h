#pragma once

#include "tables/ui/tablesstate.h"
#include "common/ui/formfwd.h"

namespace dovrin::tables {

/// What each page of the main form works with: the run's shared state (data, language, altitude
/// level) and the one preview form the documents go to.
class PageContext {
protected:
    PageContext(TablesState &state, ui::PreviewForm &preview) : m_state(state), m_preview(preview) { }

    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_state.language, af, en); }

    TablesState &m_state;
    ui::PreviewForm &m_preview;
};

} // namespace dovrin::tables
