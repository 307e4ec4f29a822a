#pragma once

#include "common/core/eventkinds.h"
#include "common/db/recordset.h"

#include <QString>

#include <array>
#include <optional>

namespace dovrin::meet {

/// One event definition of the official (AtlD10) or own (AtlD19) catalogue.
struct EventDefinition {
    int Nommer = 0;
    int Tipe = 0;
    QString SM;
    int Oud = 0;
    int Besk = 0; ///< Nom of the event type
    QString Nota;
    QString Amp;
    bool OnProgramme = false;

    EventKind kind() const { return eventKind(Tipe); }
    bool isRelay() const { return isRelayKind(kind()); }
};

/// One event type of AtlD11 or AtlD18.
struct EventType {
    int Nom = 0; ///< stored as its digits
    QString Ita, Bska, Ite, Bske;
    double Reg = 0; ///< seconds added to a hand-timed performance; 0 where the file has no such field
    /// The official catalogue's (AtlD11) alone: the event kind, and the seconds added at 1000 m to
    /// 2000 m above sea level (H1000m .. H2000m), none where blank.
    int Tipe = 0;
    std::array<std::optional<double>, 11> altitudeSeconds;
    EventKind kind() const { return eventKind(Tipe); }
    EventNames names() const { return {Ita, Ite, Bska, Bske}; }
};

/// The definition the recordset stands on.
EventDefinition readEventDefinition(const db::Recordset &rs);
/// The event type the recordset stands on.
EventType readEventType(const db::Recordset &rs);

} // namespace dovrin::meet
