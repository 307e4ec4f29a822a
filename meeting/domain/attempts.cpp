#include "attempts.h"

#include "core/numbers.h"
#include "db/recordset.h"

namespace dovrin::meeting {

namespace {
QString storedNumber(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? QString::number(v.toDouble(), 'g', 15) : QString();
}
} // namespace

FieldAttempts::FieldAttempts(CaptureSession &session) : m_session(session)
{
    for (int i = 1; i <= kAttemptCount; ++i)
        flxDet.addRow({QString::number(i), {}, {}, {}, {}, {}, {}});
    clearRows();
}

QStringList FieldAttempts::headings(Language l)
{
    if (l == Language::English)
        return {u"Round"_qs, u"Performce"_qs, u"Wind"_qs, u"Remark"_qs, u"Tab"_qs, u"Vlak"_qs, u"ANom"_qs};
    return {u"Poging"_qs, u"Prestasie"_qs, u"Wind"_qs, u"Opm"_qs, u"Tab"_qs, u"Vlak"_qs, u"ANom"_qs};
}

bool FieldAttempts::detailNavigationShown(bool detailTicked) const
{
    return detailTicked && isFieldItem();
}

void FieldAttempts::clearRows()
{
    for (int i = 1; i <= kAttemptCount; ++i) {
        for (int c : {dPres, dWind, dTab, dVlak, dANom})
            flxDet.setText(i, c, u"0"_qs);
        flxDet.setText(i, dOpm, QString());
    }
}

std::optional<db::Error> FieldAttempts::LoadAttempts(int entryRow)
{
    if (!isFieldItem())
        return std::nullopt;
    clearRows();
    m_athlete = 0;
    const WorkGrid &entries = m_session.flxInvoer;
    if (entryRow <= 0 || entryRow >= entries.rows())
        return std::nullopt;
    lblAtl = entries.text(entryRow, eAtleet);
    fraDetShown = true;
    const ItemListRow *item = m_session.currentItem();
    if (!item)
        return std::nullopt;
    m_item = item->Verw;
    m_level = item->UVlak;
    m_session.CurrentItemLevel = m_level;
    m_athlete = static_cast<long long>(entries.number(entryRow, eAverw));
    try {
        // Rowid order within one attempt number: a later duplicate overwrites an earlier one.
        db::Recordset rs(m_session.data.meeting(), db::Query("AtlD31")
                                                      .whereEq(u"Tnom"_qs, m_item)
                                                      .whereEq(u"Vlak"_qs, m_level)
                                                      .whereEq(u"Nommer"_qs, m_athlete));
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.isNull(u"Poging"_qs))
                continue;
            const long long attempt = rs.integer(u"Poging"_qs);
            if (attempt < 1 || attempt > kAttemptCount)
                continue;
            const int r = int(attempt);
            flxDet.setText(r, dPres, rs.text(u"Pres"_qs));
            flxDet.setText(r, dWind, storedNumber(rs.value(u"Wind"_qs)));
            flxDet.setText(r, dOpm, rs.text(u"Opm"_qs));
            flxDet.setText(r, dTab, storedNumber(rs.value(u"Tnom"_qs)));
            flxDet.setText(r, dVlak, storedNumber(rs.value(u"Vlak"_qs)));
            flxDet.setText(r, dANom, storedNumber(rs.value(u"Nommer"_qs)));
        }
    } catch (const db::Error &e) {
        clearRows();
        return e;
    }
    return std::nullopt;
}

WriteResult FieldAttempts::SaveAttempts()
{
    if (!fraDetShown || m_athlete <= 0)
        return {WriteResult::Status::NothingLoaded};
    m_session.CurrentItemLevel = m_level;
    db::Database &db = m_session.data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query("AtlD31")
                                 .whereEq(u"Tnom"_qs, m_item)
                                 .whereEq(u"Vlak"_qs, m_level)
                                 .whereEq(u"Nommer"_qs, m_athlete));
        for (int i = 1; i <= kAttemptCount; ++i) {
            bool found = false;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (!rs.isNull(u"Poging"_qs) && rs.integer(u"Poging"_qs) == i) {
                    found = true;
                    break;
                }
            }
            if (found) {
                rs.edit();
            } else {
                rs.addNew();
                rs.setValue(u"Poging"_qs, i);
                rs.setValue(u"Tnom"_qs, m_item);
                rs.setValue(u"Vlak"_qs, m_level);
                rs.setValue(u"Nommer"_qs, m_athlete);
            }
            rs.setValue(u"Pres"_qs, flxDet.text(i, dPres).left(kAttemptMarkWidth));
            rs.setValue(u"Wind"_qs, leadingNumber(flxDet.text(i, dWind)));
            rs.setValue(u"Opm"_qs, flxDet.text(i, dOpm).left(kAttemptRemarkWidth));
            rs.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    fraDetShown = false;
    return {};
}

} // namespace dovrin::meeting
