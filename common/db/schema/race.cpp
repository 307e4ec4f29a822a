// Kvd14.mdb: the data of one cross-country or road race, used by the race program alone.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

const FileDef &raceFile()
{
    static const FileDef def{
        "Kvd14.mdb",
        {
            {"ZAV00", // race header, one row
             {
                 {"Datum", Type::Text}, // as typed
                 {"Baan", Type::Text}, // name of the meeting
                 {"Plek", Type::Text}, // venue
                 {"Groepe", Type::Integer}, // number of age groups
                 {"Word", Type::Text}, // full path of the word processor; empty for the desktop's opener
             }},
            {"ZAV01", // age groups
             {
                 {"Min", Type::Integer}, // ages
                 {"Maks", Type::Integer},
                 {"Ges", Type::Text}, // "M" male, "V" female
                 {"Punte", Type::Integer}, // points of the first place; each later place one fewer
                 {"Nom", Type::Integer}, // group number, 1 upward; also its clock slot
                 {"Afstand", Type::Text}, // distance as typed
             }},
            {"ZAV02", // teams
             {
                 {"Naam", Type::Text},
                 {"Afkort", Type::Text},
                 {"Nommer", Type::Integer},
             }},
            {"ZAV03", // athletes with their finish
             {
                 {"Nommer", Type::Integer}, // bib number as typed; numeric so that it sorts by value
                 {"Naam", Type::Text},
                 {"Van", Type::Text},
                 {"Oud", Type::Integer},
                 {"Ges", Type::Text},
                 {"Span", Type::Integer}, // ZAV02.Nommer
                 {"Klaar", Type::Text}, // master clock "hh:mm:ss" at the finish; empty = not finished
                 {"Tyd", Type::Text}, // "hh:mm:ss" since the group's start
                 {"Groep", Type::Integer}, // ZAV01.Nom
                 {"Begin", Type::Text}, // start time of the group as shown
             }},
            {"ZAV04", // finishing places in order of arrival
             {
                 {"Plek", Type::Integer},
                 {"Tyd", Type::Text}, // master clock "hh:mm:ss"
                 {"Opm", Type::Text},
                 {"Nommer", Type::Text}, // bib number linked to the place, empty until linked
                 {"Secs", Type::Real}, // Tyd in seconds
             }},
            {"ZAV05", // clock starts, at most one row per slot
             {
                 {"Groep", Type::Integer}, // 0 the master clock, 1..20 the age group
                 {"Secs", Type::Real}, // start in seconds since midnight
                 {"Begin", Type::Text},
             }},
        },
        {
            {"ZAV00",
             {{"Datum", QString()}, {"Baan", QString()}, {"Plek", QString()}, {"Groepe", 0}, {"Word", QString()}}},
        },
    };
    return def;
}

} // namespace dovrin::schema
