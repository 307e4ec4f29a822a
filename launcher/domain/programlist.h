#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace dovrin::db {
class Database;
}

namespace dovrin::launcher {

/// The seven module buttons start the programs of Prog places 0..6.
constexpr int kModuleCount = 7;
/// The twelve other-sport buttons: 0..10 start ZAV8..ZAV18, 11 leads back to the modules.
constexpr int kSportButtons = 12;
constexpr int kSportPrograms = 11;
/// Places of Prog that the launcher reads: 0..15 (12 is the meeting-file pointer) and 16..27.
constexpr int kPointerPlace = 12;
constexpr int kFirstSportPlace = 16;
constexpr int kLastPlace = kFirstSportPlace + kSportButtons - 1;

/// One row of Prog as the launcher keeps it.
struct ProgramRow {
    QString afr, afrT, afrP, eng, engT, engP;
    QVariant aktief;
    int orde = 0;
};

/// Caption and tool tip of an other-sport button in both languages.
struct SportCaption {
    QString afr, afrT, eng, engT;
};

/// The rows of Prog in the order of Orde, by place.
struct ProgramList {
    std::array<std::optional<ProgramRow>, kFirstSportPlace> rows; ///< place 12 stays empty
    std::array<std::optional<SportCaption>, kSportButtons> sports;

    /// AfrP of a module row (place 0..6); empty when the table has no such row.
    QString moduleProgram(int place) const;
};

/// Reads Prog of an open Kvd03.mdb. Rows past the last other-sport button are ignored.
ProgramList readProgramList(db::Database &programs);

/// The program file of other-sport button `index` (0..10), as the list names it: "ZAV8.exe" .. "ZAV18.exe".
QString otherSportProgram(int index);

/// The path of a program file named in the list, in the program folder: a stored name ending in
/// ".exe" is the executable's name on this platform. Empty when the stored text is not a plain file
/// name (empty, or holding a separator or "..").
QString programFile(const QString &programFolder, const QString &storedName);

/// True when the program file is an ordinary file (not hidden, not a folder).
bool programPresent(const QString &programFolder, const QString &storedName);

} // namespace dovrin::launcher
