#pragma once

#include "common/core/language.h"

namespace dovrin::launcher::ui {

/// The version line of the splash and the main form.
inline QString versionLine(Language l) { return tr(l, u"Weergawe 14 - Augustus 2023", u"Revision 14 - August 2023"); }

/// The edition line of the points tables.
inline QString editionLine(Language l)
{
    return tr(l, u"2024 Tabelwaardes vir Werkverrigting (TVW) Tabelle",
              u"2024 Table Values for Performance (TVW) Tables");
}

} // namespace dovrin::launcher::ui
