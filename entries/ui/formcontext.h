#pragma once

#include "common/core/language.h"

#include <functional>

namespace dovrin::meet {
class MeetData;
} // namespace dovrin::meet

namespace dovrin::entries {

using meet::MeetData;

/// What each tab and dialog of the entries form works with: the form's meeting and its language. The
/// language is asked for at each use, so a switch reaches every tab without being handed on.
class FormContext {
protected:
    FormContext(MeetData &data, std::function<Language()> language) : m_data(data), m_language(std::move(language)) { }

    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }

    MeetData &m_data;
    std::function<Language()> m_language;
};

} // namespace dovrin::entries
