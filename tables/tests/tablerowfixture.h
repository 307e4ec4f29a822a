// A stored points-table row whose fields all differ, for the tests of its values and its cells.
#pragma once

#include "tables/domain/pointstable.h"

namespace dovrin::tables {

inline PointsTableRow tableRow(const QVariant &age, const QVariant &amp)
{
    PointsTableRow r;
    r.col[PtNommer] = 7;
    r.col[PtTipe] = 1;
    r.col[PtSM] = u"S"_qs;
    r.col[PtOud] = age;
    r.col[PtBesk] = u"3"_qs;
    r.col[PtNota] = u"0.84m"_qs;
    r.col[PtAmp] = amp;
    r.col[PtStd] = u"11.40"_qs;
    r.col[PtCrv] = u"1.1"_qs;
    r.col[PtTop] = u"400"_qs;
    r.col[PtBot] = u"380"_qs;
    r.col[PtB] = u"4.2"_qs;
    r.col[PtT] = 4.0;
    r.col[PtIte] = u"100m Hurdles"_qs;
    r.col[PtIta] = u"100m Hekkies"_qs;
    r.col[PtBske] = u"100mH e"_qs;
    r.col[PtBska] = u"100mH"_qs;
    r.col[PtHandReg] = 0.24;
    for (int i = 0; i < 11; ++i)
        r.col[size_t(PtH1000 + i)] = 0.1 * (i + 1);
    return r;
}

} // namespace dovrin::tables
