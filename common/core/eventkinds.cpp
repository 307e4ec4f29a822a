/*
 * Recognises a field event from its kind and whatever names the caller holds. One table carries
 * the spellings of both languages, and two passes go over it: whole short names first, then the
 * beginnings of the full names. A row counts only when its kind equals the caller's, so a short
 * name under the wrong kind finds nothing.
 */
#include "common/core/eventkinds.h"

namespace dovrin {

namespace {

struct Spelling {
    FieldEvent event;
    EventKind kind;
    const char16_t *shortAfrikaans, *shortEnglish;
    const char16_t *nameAfrikaans, *nameEnglish; ///< how the names begin
};

// Short names come first: two events may share the start of a name ("Hoog" of "Hoogspring" only
// among the jumps), never a short name.
constexpr Spelling kSpellings[] = {
    {FieldEvent::HighJump, EventKind::Jumps, u"HS", u"HJ", u"Hoog", u"High"},
    {FieldEvent::LongJump, EventKind::Jumps, u"VS", u"LJ", u"Ver", u"Long"},
    {FieldEvent::TripleJump, EventKind::Jumps, u"DS", u"TJ", u"Drie", u"Triple"},
    {FieldEvent::PoleVault, EventKind::VaultAndThrows, u"PS", u"PV", u"Paal", u"Pole"},
    {FieldEvent::Discus, EventKind::VaultAndThrows, u"DG", u"DT", u"Disk", u"Disc"},
    {FieldEvent::Javelin, EventKind::VaultAndThrows, u"SG", u"JT", u"Spies", u"Javelin"},
    {FieldEvent::ShotPut, EventKind::VaultAndThrows, u"GS", u"SP", u"Gewig", u"Shot"},
    {FieldEvent::Hammer, EventKind::VaultAndThrows, u"HG", u"HT", u"Hamer", u"Hammer"},
};

// The whole trimmed name has to match, so an empty one never does.
bool isShortName(const QString &name, const char16_t *a, const char16_t *e)
{
    const QString n = name.trimmed();
    return n.compare(QStringView(a), Qt::CaseInsensitive) == 0 || n.compare(QStringView(e), Qt::CaseInsensitive) == 0;
}

bool beginsWith(const QString &name, const char16_t *a, const char16_t *e)
{
    const QString n = name.trimmed();
    return n.startsWith(QStringView(a), Qt::CaseInsensitive) || n.startsWith(QStringView(e), Qt::CaseInsensitive);
}

} // namespace

FieldEvent fieldEvent(EventKind kind, const EventNames &names)
{
    // Each short name is tried in both languages, so "HJ" in the Afrikaans field still gives
    // HighJump.
    for (const Spelling &s : kSpellings)
        if (s.kind == kind
            && (isShortName(names.shortAfrikaans, s.shortAfrikaans, s.shortEnglish)
                || isShortName(names.shortEnglish, s.shortAfrikaans, s.shortEnglish)))
            return s.event;
    // Reached only when no short name matched: under kind 8, "Diskus" begins with "Disk" and gives
    // Discus.
    for (const Spelling &s : kSpellings)
        if (s.kind == kind
            && (beginsWith(names.afrikaans, s.nameAfrikaans, s.nameEnglish)
                || beginsWith(names.english, s.nameAfrikaans, s.nameEnglish)))
            return s.event;
    // Timed kinds have no row in the table and always end here.
    return FieldEvent::None;
}

} // namespace dovrin
