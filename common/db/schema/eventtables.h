#pragma once

// Layouts shared by the official catalogue (Kvd11.mdb) and the own catalogue (Kvd06.mdb).
#include "common/db/schema/schema.h"

namespace dovrin::schema {

/// Event definitions: AtlD10 (official) and AtlD19 (own).
inline std::vector<Field> eventDefinitionFields()
{
    return {
        {"Nommer", Type::Integer}, // what programme items, entries and records refer to
        {"Besk", Type::Text}, // Nom of the event type
        {"Oud", Type::Integer},
        {"SM", Type::Text}, // "S" male, "M" female
        {"Std", Type::Text}, // coded: the performance worth 900 points
        {"Reg", Type::Real}, // divisor of the points curve at or better than Std
        {"Tipe", Type::Integer}, // kind of event
        {"Nota", Type::Text},
        {"Amp", Type::Text}, // "J" official event
        // coded curve coefficients: shape, constants above and below Std, divisor below Std
        {"KA", Type::Text},
        {"KB", Type::Text},
        {"KC", Type::Text},
        {"KD", Type::Text},
    };
}

/// Event types: AtlD11 (official, with kind and altitude adjustments) and AtlD18 (own, without).
inline std::vector<Field> eventTypeFields(bool official)
{
    std::vector<Field> fields{
        {"Nom", Type::Text}, // the type's key, its number written as digits
        {"Bska", Type::Text}, // short names
        {"Bske", Type::Text}, {"Ita", Type::Text}, // full names
        {"Ite", Type::Text},  {"Reg", Type::Real}, // seconds added to a hand-timed performance
    };
    if (official) {
        fields.push_back({"Tipe", Type::Integer});
        // seconds of adjustment at 1000 m to 2000 m above sea level
        for (const char *name : {"H1000m", "H1100m", "H1200m", "H1300m", "H1400m", "H1500m", "H1600m", "H1700m",
                                 "H1800m", "H1900m", "H2000m"})
            fields.push_back({name, Type::Real});
    }
    return fields;
}

} // namespace dovrin::schema
