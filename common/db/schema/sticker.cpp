// Kvd10.mdb: the layout of the athlete sticker sheet, shared by the entries and race programs.
#include "common/db/schema/schema.h"

namespace dovrin::schema {

const FileDef &stickerFile()
{
    static const FileDef def{
        "Kvd10.mdb",
        {
            {"Measure",
             {
                 {"Aantal", Type::Real}, // stickers side by side, 1..3
                 {"Links", Type::Real}, // cm left of the first sticker
                 {"Wydte", Type::Real}, // cm, width of a sticker
                 {"Regs", Type::Real}, // cm between stickers of a row
                 {"Bo", Type::Real}, // space above the first row
                 {"Hoog", Type::Real}, // text lines per sticker, 5..15
                 {"Onder", Type::Real}, // blank lines between rows of stickers
                 {"Bladsy", Type::Real}, // stickers per page
                 {"Font", Type::Real}, // points
             }},
        },
        {
            // Three columns of 6 cm across an A4 page, eight rows of 7 lines in 8 points.
            {"Measure",
             {{"Aantal", 3.0},
              {"Links", 0.5},
              {"Wydte", 6.0},
              {"Regs", 0.5},
              {"Bo", 1.0},
              {"Hoog", 7.0},
              {"Onder", 1.0},
              {"Bladsy", 24.0},
              {"Font", 8.0}}},
        },
    };
    return def;
}

} // namespace dovrin::schema
